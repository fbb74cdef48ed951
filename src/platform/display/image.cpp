/*
 * Shows a picture, or one frame of a sheet, in a resizable box, either stretched whole or cut into
 * nine slices. `show` stores which part of the picture to read and what share of the box it
 * covers, and `draw` turns that share into local coordinates. The functions at the end wrap this
 * in handles, and the setters do nothing on a handle without an `ImageObject`.
 */
#include <algorithm>
#include <array>

#include "platform/display/imageObject.hpp"
#include "platform/display/picture.hpp"
#include "platform/render/canvas.hpp"

namespace display {
namespace {

// The four cuts across a span with fixed ends.
std::array<double, 4> cuts(double from, double to, double head, double tail) {
  // Ends that don't fit shrink by one factor: 20 and 40 in a span from 0 to 30 are halved, giving
  // cuts at 0, 10, 10 and 30. Otherwise the factor stays 1, which also avoids dividing by zero
  // ends.
  const double fit = head + tail > to - from ? (to - from) / (head + tail) : 1;
  return {from, from + head * fit, to - tail * fit, to};
}

// Without a picture no object is made, and the handle returned is dead.
Image imageOf(const Picture* picture) {
  if (!picture) return {};
  const Image image = newBlankImage();
  objectOf<ImageObject>(image)->show(picture);
  return image;
}

}  // namespace

void ImageObject::show(const Picture* picture) {
  const Size size = picture ? picture->size : Size{};
  // A whole picture is treated as a frame that fills itself, with no offset.
  show(picture, {Bounds::at(0, 0, size.width, size.height), {}, size});
}

void ImageObject::show(const Picture* picture, const Sheet::Frame& frame) {
  if (picture_ == picture && packed_ == frame.packed) return;
  changing(Change::place);
  // At least 1, since a null picture comes with a size of zero and is divided by below.
  const double width = std::max(frame.size.width, 1.0), height = std::max(frame.size.height, 1.0);
  picture_ = picture;
  packed_ = frame.packed;
  // Kept as fractions so that the trimmed margins scale with the box. A part of 80 by 40 at offset
  // (10, 5) in a frame of 100 by 50 covers 0.1 to 0.9 both ways.
  placed_ = Bounds::at(frame.offset.x / width, frame.offset.y / height, packed_.width() / width,
                       packed_.height() / height);
  // Calls the base directly, as the override would set `isSized_` and stop later pictures from
  // bringing their own size.
  if (!isSized_) Box::setSize(frame.size);
}

void ImageObject::setEdges(Edges edges) {
  changing();
  edges_ = edges;
}

void ImageObject::setSize(Size size) {
  isSized_ = true;
  Box::setSize(size);
}

void ImageObject::draw(render::Canvas& canvas, const render::State& state) const {
  if (!picture_) return;
  if (edges_) return drawSlices(canvas, state);
  const Point from = localBounds().pointAt({placed_.xMin, placed_.yMin});
  const Point to = localBounds().pointAt({placed_.xMax, placed_.yMax});
  canvas.drawPicture(state, *picture_, packed_, {from.x, from.y, to.x, to.y}, fill);
}

void ImageObject::drawSlices(render::Canvas& canvas, const render::State& state) const {
  const Bounds& box = localBounds();
  const auto us = cuts(packed_.xMin, packed_.xMax, edges_->left, edges_->right);
  const auto vs = cuts(packed_.yMin, packed_.yMax, edges_->top, edges_->bottom);
  // The box uses the edge widths as already fitted to the picture. Edges of 10 keep corners of 10
  // in a box 200 wide, and the middle stretches to 180; in a box 10 wide each corner shrinks to 5.
  const auto xs = cuts(box.xMin, box.xMax, us[1] - us[0], us[3] - us[2]);
  const auto ys = cuts(box.yMin, box.yMax, vs[1] - vs[0], vs[3] - vs[2]);
  std::array<render::Canvas::Piece, 9> pieces;
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      pieces[row * 3 + column] = {{us[column], vs[row], us[column + 1], vs[row + 1]},
                                  {xs[column], ys[row], xs[column + 1], ys[row + 1]}};
    }
  }
  canvas.drawPieces(state, *picture_, pieces, fill);
}

}  // namespace display

using namespace display;

std::string Image::filePath() const {
  const auto* image = objectOf<ImageObject>(*this);
  return image && image->picture() ? image->picture()->name : "";
}

// An empty name passes null on to `show`, which takes the picture away but keeps the object and
// any size set by hand.
Image Image::setPicture(const Resource& picture) const {
  if (auto* image = objectOf<ImageObject>(*this))
    image->show(picture.name.empty() ? nullptr : requirePicture(picture));
  return *this;
}

Image Image::setEdges(Edges edges) const {
  if (auto* image = objectOf<ImageObject>(*this)) image->setEdges(edges);
  return *this;
}

bool hasPicture(const Resource& picture) { return findPicture(picture) != nullptr; }
Image newImage(const Resource& picture) { return imageOf(requirePicture(picture)); }
Image tryImage(const Resource& picture) { return imageOf(findPicture(picture)); }
Image newBlankImage() { return make<ImageObject>().as<Image>(); }

// The size counts as given by hand, so a later `setPicture` keeps it. On a dead handle `setSize`
// does nothing.
Image newImageRect(const Resource& picture, double width, double height) {
  return newImage(picture).setSize(width, height);
}

Image newImage(const Sheet& sheet, int frame) {
  if (!sheet.frame(frame)) return {};
  const Image image = newBlankImage();
  objectOf<ImageObject>(image)->show(sheet.picture(), *sheet.frame(frame));
  return image;
}
