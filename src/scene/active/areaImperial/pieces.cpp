// The field's cave-in and its layer picker.
#include "gamelib/dialogs/backKey.hpp"
#include "gamelib/media/skeletalRole.hpp"
#include "gamelib/widgets/slider.hpp"
#include "scene/active/areaImperial/fieldWindow.hpp"
#include "scene/active/areaImperial/screens.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"

namespace areaImperial {
namespace {

constexpr int pickerIndex = 12;
constexpr Millis collapseTime = 800ms, fadeTime = 2000ms, jitterStep = 50ms;

}  // namespace

// Each move is relative and lasts as long as the interval, so the moves follow on without a pause,
// and two steps (+5, then -5) bring the target back to its place. The direction sits behind a
// shared pointer because the lambda captures by value and could not otherwise change it.
Task jitter(Node target) {
  auto forth = std::make_shared<bool>(true);
  return target.every(jitterStep, [target, forth] {
    const double step = *forth ? 5 : -5;
    *forth = !*forth;
    target.to({.time = jitterStep, .x = step, .y = step, .isRelative = true});
  });
}

// The shaking figure shows for 800 ms, then smoke takes its place and the whole group fades for
// 2000 ms, so `onDone` comes about 2800 ms after the call.
Node createCollapseView(Node screen, Callback onDone) {
  const Prefab group = screen.add(createPiece("createCollapse")).as<Prefab>();
  const Node figure = group["_gFigure"].add(gUI::newSkeletalRole({.sprineName = "imperial/collapse"}));
  Task shake = jitter(group);
  group.after(collapseTime, [group, figure, shake, onDone]() mutable {
    if (figure) figure.removeSelf();
    group["_gFigure"].add(gUI::newSkeletalRole({.sprineName = "imperial/smoke"}));
    shake.cancel();
    group.to({.time = fadeTime, .alpha = 0, .onComplete = [group, onDone] {
                // The group goes first, so `onDone` finds the screen without it.
                group.removeSelf();
                if (onDone) onDone();
              }});
  });
  return group;
}

// The chosen layer lives in one shared int that the slider, both step buttons and the confirm
// button use. Each change is followed by `show`, which updates the panel so that its bound texts
// follow the value. `layers` is fixed when the picker opens.
Node createJumpView(Node screen, int layers, Fn<void(int)> onChosen) {
  const Node group = screen.add(newGroup());
  group.add(createPiece("createPickerDim"));
  const Prefab panel = group.add(createPiece("createJumpView")).as<Prefab>();
  animations::popIn(panel);
  const auto value = std::make_shared<int>(1);
  panel.bind({{"value", [value] { return *value; }}, {"layers", [layers] { return layers; }}});
  const auto show = [panel] { panel.update(); };
  const cui::Slider slider = gUI::newSlider({.width = fabs().number("sliderWidth"),
                                             .listener =
                                                 [value, layers, show](double share) {
                                                   *value = pickedLayer(share, layers);
                                                   show();
                                                 },
                                             .value = layers > 0 ? 1.0 / layers : 1});
  // A new slider stands at the screen's centre; it belongs on the layout's anchor.
  panel["_gSlider"].add(slider).at(Point{});
  const auto step = [slider, value, layers, show](int by) {
    gMusic::playEffect("button");
    // A step past either end leaves the value alone; with no layers it stays 1. The slider is then
    // set from the value, so 3 of 12 layers puts it at 0.25.
    if ((by < 0 && *value > 1) || (by > 0 && *value < layers)) *value += by;
    slider.setValue(layers > 0 ? double(*value) / layers : 1);
    show();
  };
  gUI::onClick(panel["_btnSub"], [step] { step(-1); });
  gUI::onClick(panel["_btnAdd"], [step] { step(1); });
  gUI::onClick(panel["_btnOk"], [group, value, onChosen] {
    // The value is read out before the picker is removed, and `onChosen` runs last, when the
    // picker no longer covers the field.
    const int chosen = *value;
    group.removeSelf();
    onChosen(chosen);
  });
  // Closing only removes the picker. `onChosen` is not called, so the caller hears of no choice.
  const auto close = [group] { group.removeSelf(); };
  gUI::onClick(panel["_btnClose"], close);
  gUI::sceneJump(group, pickerIndex, close);
  return group;
}

}  // namespace areaImperial
