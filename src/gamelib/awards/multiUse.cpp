/*
 * Opens a box in which the player sets a count with a slider and two buttons and then uses that
 * many of a prop. The upper bound is worked out once, on opening; the number held is read again
 * when the use button is tapped. The pop-up owns the MultiUse object, whose controls call back
 * into it through `this`.
 */
#include "gamelib/awards/multiUse.hpp"

#include "cUI/prefab.hpp"
#include "gamelib/dialogs/boxDialog.hpp"
#include "gamelib/dialogs/commonButton.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/portraits/propIcons.hpp"
#include "gamelib/widgets/countControl.hpp"
#include "model/userModel.hpp"
#include "tools/gMusic.hpp"

namespace {

// The lower of the number held and maxValue, but not below 0, and then the prop's own limit if
// asked for. Holding 12 with a maxValue of 20 offers 12, and a multiUse of 10 lowers that to 10.
int64_t mostOf(const MultiUseOptions& options) {
  const int64_t held = userModel::propNumber(options.propID);
  const int64_t most = std::max<int64_t>(0, std::min(held, options.maxValue.value_or(held)));
  return options.capsByMultiUse ? gNewUI::capByMultiUse(most, Prop::of(options.propID).multiUse) : most;
}

// Copies the options, because the listeners are needed long after the call that passed them has
// returned.
class MultiUse {
 public:
  MultiUse(const MultiUseOptions& options, const BoxDialog& dialog)
      : options_(options),
        popup_(dialog.popup),
        page_(dialog.box.add(gFabsMgr("gamelib.awardFabs").create("createMultiUse"))),
        most_(mostOf(options)) {
    page_["_gIcon"].add(propModel::createIconWithNum(options.propID));
    page_["_txtName"].setText(propModel::getPropName(options.propID));
    page_.fill("_txtEffect", propModel::getPropEffect(options.propID));
    page_.fill("_txtMax", most_);
    addControls();
  }

 private:
  int64_t held() const { return userModel::propNumber(options_.propID); }

  void addControls() {
    // most_ must be set before this runs. The page owns the control and counter_ only points to
    // it; the pointer is still null while the control is being built, so showCount takes the count
    // as an argument.
    counter_ = &page_.own<gUI::CountControl>(
        gUI::CountControlOptions{.sliderHolder = page_["_gSlider"],
                                 .minus = page_["_btnMinus"],
                                 .plus = page_["_btnPlus"],
                                 .most = most_,
                                 .slider = {.progressBgPath = "assets/newImage/common/progress/10_bg.png",
                                            .progressPath = "assets/newImage/common/progress/10.png",
                                            .circlePath = "assets/newImage/scene/prop/point.png"},
                                 .onChange = [this](int64_t count) { showCount(count); }});
    page_["_gUse"].add(gUI::createCommonButton({.text = "使用",
                                                .width = 190,
                                                .height = 80,
                                                .size = 30,
                                                .onRelease = [this] { use(); },
                                                .color = Color::white(),
                                                .strokeColor = Color::hex(0x663333),
                                                .btnNewType = 2}));
  }

  void showCount(int64_t count) const {
    const Node shown = page_["_txtCount"].setText(count);
    // Places the maximum straight after the count, so it moves along as the count gains or loses
    // digits.
    page_["_txtMax"].setX(shown.x() + shown.width());
  }

  void use() const {
    gMusic::playEffect("button");
    const int64_t count = counter_->count();
    // The holding may have shrunk since the box opened, so the count is checked against the
    // present number and not against most_. A count above it is treated like holding none.
    if (held() > 0 && count <= held()) {
      options_.listener(count);
      popup_.removeSelf();
    } else if (options_.listenerNoProps) {
      popup_.removeSelf();
      options_.listenerNoProps();
    } else {
      gUI::toast("道具不足");
    }
  }

  MultiUseOptions options_;
  Popup popup_;
  Prefab page_;
  int64_t most_;
  const gUI::CountControl* counter_ = nullptr;
};

}  // namespace

int64_t gNewUI::capByMultiUse(int64_t most, int64_t multiUse) {
  // With an offer of 12, a limit of 10 gives 10, while limits of 5 and 20 both leave 12.
  return multiUse > 5 && multiUse < most ? multiUse : most;
}

Popup gNewUI::multiUse(const MultiUseOptions& options) {
  const BoxDialog dialog = openBox({.size = 2,
                                    .title = "assets/newImage/scene/prop/title3.png",
                                    .popup = {.parent = options.parent, .backIndex = options.backIndex}});
  dialog.box.setBaseHeight(340).imgBase().setY(50);
  // Without a live pop-up there is nothing to own the page, so none is built and the dead handle
  // is returned.
  if (dialog.popup) dialog.popup.own<MultiUse>(options, dialog);
  return dialog.popup;
}
