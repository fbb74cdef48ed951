#include "cUI/progress.hpp"
#include "platform/display/object.hpp"
#include "platform/input/input.hpp"

namespace cui {
namespace {

class SliderObject final : public display::Object {
 public:
  explicit SliderObject(const Slider::Options& options)
      : listeners{options.listener}, isMove(options.isMove) {
    const Image back =
        handle().add(newSprite9Image({.path = options.progressBgPath, .width = options.width}));
    bar = handle().add(newFillBar(newSprite9Image({.path = options.progressPath,
                                                   .width = back.width() - 2 * options.fillInset,
                                                   .edge = options.fillEdge})));
    dot = handle().add(newImage(options.circlePath));
    travel_ = back.width() - 2 * options.dotInset;
    dot.onTouch([this](const Touch& touch) { return isMove && drag(touch); });
    show(options.value);
  }

  void show(double value) const { dot.setX((bar.setShare(value).share() - 0.5) * travel_); }

  FillBar bar;
  Image dot;
  std::vector<Fn<void(double)>> listeners;
  bool isMove;

 private:
  bool drag(const Touch& touch) {
    const double x = handle().contentToLocal(touch.position).x;
    if (touch.phase == Touch::Phase::began) {
      grip_ = dot.x() - x;
      input::setFocus(dot);
    } else if (touch.phase == Touch::Phase::moved && input::focus() == dot) {
      show((x + grip_) / travel_ + 0.5);
      for (const auto& listener : std::vector(listeners)) listener(bar.share());
    }
    return true;
  }

  double travel_ = 0, grip_ = 0;
};

SliderObject* sliderOf(Node node) { return display::objectOf<SliderObject>(node); }

}  // namespace

Slider newSlider(const Slider::Options& options) {
  return display::make<SliderObject>(options).as<Slider>().at(_MW, _MH);
}
double Slider::value() const { return sliderOf(*this) ? sliderOf(*this)->bar.share() : 0; }
Image Slider::dot() const { return sliderOf(*this) ? sliderOf(*this)->dot : Image(); }

Slider Slider::setValue(double value) const {
  if (auto* slider = sliderOf(*this)) slider->show(value);
  return *this;
}

Slider Slider::setMovable(bool isMove) const {
  if (auto* slider = sliderOf(*this)) slider->isMove = isMove;
  return *this;
}

Slider Slider::setListener(Fn<void(double)> listener) const {
  if (auto* slider = sliderOf(*this)) slider->listeners.push_back(listener);
  return *this;
}

}  // namespace cui
