/*
 * Draws a round progress picture as two halves, each behind a turning mask whose one half is
 * white. A value becomes an angle, and the angle is shared out so that one half is uncovered
 * before the other starts. `newCircleProgress` looks up both pictures first, because their sizes
 * decide the frames and the mask's scale.
 */
#include <cmath>

#include "cUI/progress.hpp"
#include "platform/display/object.hpp"
#include "platform/display/picture.hpp"

namespace cui {
namespace {

// Its left half is white.
constexpr const char* halfPlane = "cUI/assets/mask.jpg";

class CircleObject final : public display::Object {
 public:
  // The mask's shorter side becomes twice the picture's longer one, to cover a half at every
  // angle: a 100 by 80 picture with a 50 by 50 mask gives a scale of 4, so 200 points.
  CircleObject(const CircleProgress::Options& options, Size size, Size maskSize)
      : maskScale_(2 * std::max(size.width, size.height) / std::min(maskSize.width, maskSize.height)),
        isReversed_(options.isReversed) {
    // Rounded down to whole points: a width of 101 gives two halves of 50.
    const Size half{std::floor(size.width / 2), size.height};
    const auto frame = [half](double x) {
      return Sheet::Frame{Bounds::at(x, 0, half.width, half.height), {}, half};
    };
    const Sheet sheet(options.path, {frame(0), frame(half.width)});
    left_ = handle().add(newImage(sheet, 1)).at(-half.width / 2, 0).setMask(halfPlane);
    right_ = handle().add(newImage(sheet, 2)).at(half.width / 2, 0).setMask(halfPlane);
    show(options.value);
  }

  void show(double wanted) {
    value = within(wanted, 0.01, 100);
    const double sweep = 3.6 * value;
    // At 25 the sweep is 90, so the first half's mask stands at 90 and the other's waits at 180.
    // At 75 the sweep is 270: the first stays at 180 and the other reaches 270.
    turnMask(isReversed_ ? right_ : left_, std::min(sweep, 180.0));
    turnMask(isReversed_ ? left_ : right_, std::max(sweep, 180.0));
  }

  double value = 0;

 private:
  // The mask turns a point past the seam, so that none of a hidden half shows along it.
  void turnMask(Node piece, double degrees) const {
    // Measured from the piece's own centre: a left half at -25 puts its mask at 26, a right half
    // at 25 puts it at -26.
    piece.setMaskPose({.x = -piece.x() - std::copysign(1, piece.x()),
                       .xScale = isReversed_ ? maskScale_ : -maskScale_,
                       .yScale = maskScale_,
                       .rotation = degrees});
  }

  Node left_, right_;
  double maskScale_;
  bool isReversed_;
};

CircleObject* circleOf(Node node) { return display::objectOf<CircleObject>(node); }

}  // namespace

CircleProgress newCircleProgress(const CircleProgress::Options& options) {
  const display::Picture *picture = display::requirePicture(options.path),
                         *mask = display::requirePicture(halfPlane);
  if (!picture || !mask) return {};
  return display::make<CircleObject>(options, picture->size, mask->size).as<CircleProgress>();
}

double CircleProgress::value() const { return circleOf(*this) ? circleOf(*this)->value : 0; }

CircleProgress CircleProgress::setValue(double value) const {
  if (auto* circle = circleOf(*this)) circle->show(value);
  return *this;
}

}  // namespace cui
