/*
 * Turns a picture and a descriptor into a list of frames, addressed by positions from 1. Frames
 * listed one by one win; without them a uniform grid is laid out from the picture's width. The
 * finished list is immutable and shared between copies of a Sheet. It is kept only if the picture
 * was found; otherwise the count is 0 and lookups find nothing.
 */
#include "platform/display/sheet.hpp"

#include <algorithm>
#include <cmath>

#include "platform/display/picture.hpp"
#include "util/value.hpp"

namespace {

Sheet::Frame listedFrame(const Value& frame) {
  const double width = frame["width"].number(), height = frame["height"].number();
  return {Bounds::at(frame["x"].number(), frame["y"].number(), width, height),
          {frame["sourceX"].number(), frame["sourceY"].number()},
          {frame["sourceWidth"].number(width), frame["sourceHeight"].number(height)}};
}

std::vector<Sheet::Frame> uniformFrames(const Value& sheet, Size whole) {
  constexpr int maxFrames = 4096;
  const Size size{std::max(sheet["width"].number(), 1.0), std::max(sheet["height"].number(), 1.0)};
  // A picture 100 wide with frames 32 wide has 3 columns, so the fourth frame (at = 3) starts row
  // 1 at column 0. The minimum of one column keeps the divisions below valid.
  const int columns = std::max(1, static_cast<int>(whole.width / size.width));
  std::vector<Sheet::Frame> frames;
  for (int at = 0; at < std::min(sheet["numFrames"].asInt(), maxFrames); ++at) {
    const int column = at % columns, row = at / columns;
    frames.push_back({Bounds::at(column * size.width, row * size.height, size.width, size.height), {}, size});
  }
  return frames;
}

}  // namespace

Sheet::Sheet(const Resource& picture, std::vector<Frame> frames)
    : picture_(display::requirePicture(picture)) {
  if (picture_) frames_ = std::make_shared<const std::vector<Frame>>(std::move(frames));
}

Sheet Sheet::fromDescriptor(const Resource& picture, const Value& descriptor) {
  const Value& sheet = descriptor["sheet"];
  std::vector<Frame> frames;
  for (const Value& frame : sheet["frames"]) frames.push_back(listedFrame(frame));
  if (const auto* whole = frames.empty() ? display::findPicture(picture) : nullptr) {
    frames = uniformFrames(sheet, whole->size);
  }
  for (const auto& [name, position] : descriptor["frameIndex"].fields()) {
    const int64_t at = position.integer();
    // Positions outside the list are ignored; position 1 names frames[0].
    if (at >= 1 && at <= std::ssize(frames)) frames[at - 1].name = name.text();
  }
  return {picture, std::move(frames)};
}

int Sheet::frameCount() const { return frames_ ? static_cast<int>(frames_->size()) : 0; }

const Sheet::Frame* Sheet::frame(int position) const {
  return position >= 1 && position <= frameCount() ? &(*frames_)[position - 1] : nullptr;
}

std::optional<int> Sheet::getFrameIndex(std::string_view name) const {
  // If names repeat, the lowest position wins.
  for (int position = 1; position <= frameCount(); ++position) {
    if (frame(position)->name == name) return position;
  }
  return std::nullopt;
}
