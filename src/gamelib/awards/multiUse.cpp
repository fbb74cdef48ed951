#include "gamelib/awards/multiUse.hpp"

#include "cUI/prefab.hpp"
#include "gamelib/dialogs/boxDialog.hpp"
#include "gamelib/dialogs/commonButton.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/portraits/propIcons.hpp"
#include "gamelib/widgets/slider.hpp"
#include "model/userModel.hpp"
#include "tools/gMusic.hpp"

namespace {

class MultiUse {
 public:
  MultiUse(const MultiUseOptions& options, const BoxDialog& dialog)
      : options_(options),
        popup_(dialog.popup),
        page_(dialog.box.add(gFabsMgr("gamelib.awardFabs").create("createMultiUse"))),
        most_(std::max<int64_t>(0, std::min(held(), options.maxValue.value_or(held())))) {
    page_["_gIcon"].add(propModel::createIconWithNum(options.propID));
    page_["_txtName"].setText(propModel::getPropName(options.propID));
    page_.fill("_txtEffect", propModel::getPropEffect(options.propID));
    page_.fill("_txtMax", most_);
    addControls();
    step(0);
  }

 private:
  int64_t held() const { return userModel::propNumber(options_.propID); }

  void addControls() {
    slider_ = gUI::newSlider({.progressBgPath = "assets/newImage/common/progress/10_bg.png",
                              .progressPath = "assets/newImage/common/progress/10.png",
                              .circlePath = "assets/newImage/scene/prop/point.png",
                              .isMove = most_ > 1,
                              .listener = [this](double share) { setCount(gUI::countAt(share, most_)); }});
    page_["_gSlider"].add(slider_).at(0, 0);
    gUI::onClick(page_["_btnMinus"], [this] { step(-1); });
    gUI::onClick(page_["_btnPlus"], [this] { step(1); });
    page_["_gUse"].add(gUI::createCommonButton({.text = "使用",
                                                .width = 190,
                                                .height = 80,
                                                .size = 30,
                                                .onRelease = [this] { use(); },
                                                .color = Color::white(),
                                                .strokeColor = Color::hex(0x663333),
                                                .btnNewType = 2}));
  }

  void setCount(int64_t count) {
    count_ = std::min(std::max<int64_t>(count, 1), most_);
    const Node shown = page_["_txtCount"].setText(count_);
    page_["_txtMax"].setX(shown.x() + shown.width());
  }

  void step(int by) {
    setCount(count_ + by);
    slider_.setValue(most_ > 0 ? static_cast<double>(count_) / most_ : 0);
  }

  void use() const {
    gMusic::playEffect("button");
    if (held() > 0 && count_ <= held()) {
      options_.listener(count_);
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
  cui::Slider slider_;
  int64_t most_, count_ = 0;
};

}  // namespace

Popup gNewUI::multiUse(const MultiUseOptions& options) {
  const BoxDialog dialog = openBox({.size = 2,
                                    .title = "assets/newImage/scene/prop/title3.png",
                                    .popup = {.parent = options.parent, .backIndex = backIndex::none}});
  dialog.box.setBaseHeight(340).imgBase().setY(50);
  if (dialog.popup) dialog.popup.own<MultiUse>(options, dialog);
  return dialog.popup;
}
