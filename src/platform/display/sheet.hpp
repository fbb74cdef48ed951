#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/geometry.hpp"
#include "platform/storage/resources.hpp"

class Value;

namespace display {
struct Picture;
}

// Frames cut from one picture, counted from 1. Copies share them.
class Sheet {
 public:
  struct Frame {
    Bounds packed;  // in the picture
    Point offset;   // of the packed part inside the untrimmed frame
    Size size;      // untrimmed
    std::string name;
  };

  Sheet() = default;
  // A missing picture is logged and gives a sheet without frames.
  Sheet(const Resource& picture, std::vector<Frame> frames);
  // From {"sheet": {"frames": [...]} or {"numFrames", "width", "height"}, "frameIndex": {name: position}}.
  static Sheet fromDescriptor(const Resource& picture, const Value& descriptor);

  int frameCount() const;
  // Null outside the sheet.
  const Frame* frame(int position) const;
  std::optional<int> getFrameIndex(std::string_view name) const;
  const display::Picture* picture() const { return picture_; }

 private:
  const display::Picture* picture_ = nullptr;
  std::shared_ptr<const std::vector<Frame>> frames_;
};
