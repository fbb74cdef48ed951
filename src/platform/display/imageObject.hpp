/*
 * The object behind an `Image` handle: a box that remembers its picture, the part to read from it
 * and optional nine-slice edges.
 */
#pragma once

#include "platform/display/image.hpp"
#include "platform/display/object.hpp"

namespace display {

class ImageObject : public Box {
 public:
  ImageObject() : Box({}) {}

  const Picture* picture() const { return picture_; }
  void show(const Picture* picture);
  void show(const Picture* picture, const Sheet::Frame& frame);
  void setEdges(Edges edges);
  void setSize(Size size) override;
  void draw(render::Canvas& canvas, const render::State& state) const override;

 private:
  void drawSlices(render::Canvas& canvas, const render::State& state) const;

  const Picture* picture_ = nullptr;
  // The part to read, in the picture's own pixels.
  Bounds packed_;
  Bounds placed_;  // the packed part's share of the whole
  std::optional<Edges> edges_;
  // Set by `setSize` and not cleared again, so later pictures fill the given size.
  bool isSized_ = false;
};

}  // namespace display
