// The alliance's morale: three kinds raised with alliance wealth, for the whole alliance and this round only.
#include "cUI/cui.hpp"
#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "platform/scroll/scrollView.hpp"
#include "scene/active/refute/rules/viewRules.hpp"
#include "scene/active/refute/screens/scene.hpp"
#include "scene/active/refute/screens/warMap.hpp"
#include "tools/animations.hpp"
#include "util/numlib.hpp"
#include "util/stringUtil.hpp"

namespace refute {
namespace {

// The current levels stand in a row under "当前状态".
constexpr double rowTop = 30, rowHeight = 150, rowGap = 20, levelX = -200, levelStep = 210, levelY = 375;

PrefabModule fabs() { return gFabsMgr("active.refuteView.refuteViewMapFabs"); }

class Morale {
 public:
  Morale(StagePtr scene, Prefab root) : scene_(std::move(scene)), root_(root) {}

  void build() {
    const RefuteViewModel& model = *scene_->model;
    const ScrollView list = root_.scroll("_scrollViewList");
    const double width = list.width();
    double y = rowTop;
    for (const MoraleStep& kind : model.refuteViewInfo.buffConfig) {
      Row row{kind, list.add(fabs().create("createBuffItemView", {{"kind", kind.kind}}))
                        .at(width / 2, y + rowHeight / 2)
                        .as<Prefab>()};
      row.level = root_.add(newText("", {.size = 24, .color = Color::hex(0xFFF1DF)}))
                      .at(levelX + levelStep * static_cast<double>(rows_.size()), levelY)
                      .as<Text>();
      rows_.push_back(row);
      y += rowHeight + rowGap;
    }
    list.setScrollHeight(y);
    for (size_t i = 0; i < rows_.size(); ++i) {
      refreshRow(i);
      gUI::onClick(rows_[i].item["_btnUp"], [this, i] { upgrade(i); });
    }
  }

 private:
  struct Row {
    MoraleStep kind;
    Prefab item;
    Text level;
    bool isAffordable = false;
  };

  void refreshRow(size_t index) {
    const RefuteViewModel& model = *scene_->model;
    Row& row = rows_[index];
    root_["_txtWealth"].setText(numlib::Y(static_cast<double>(model.allianceList[0].wealth)));
    double percent = 0;
    for (const MoraleStep& step : model.buffData.rows)
      if (step.kind == row.kind.kind) percent = step.percent;
    const MoraleOffer offer = moraleOffer(percent, row.kind.percent, model.refuteViewInfo.buyBuffIndex,
                                          model.allianceList[0].wealth);
    const std::string name = moraleName(row.kind.kind);
    row.item["_txtName"].setText(name);
    row.item.fill("_txtInfo", name, row.kind.percent);
    row.item.rich("_richTxtTimes")
        .format("已购买次数：<text color = '{1}'>{2}</text>", offer.purchases > 0 ? "6dfe01" : "fff1df",
                offer.purchases);
    row.level.setText(stringUtil::format("{1}+{2}%", name, percent));
    row.isAffordable = offer.isAffordable;
    const bool isFull = !offer.price;
    row.item["_btnUp"].setVisible(!isFull);
    row.item["_txtPrice"].setVisible(!isFull);
    row.item["_txtFull"].setVisible(isFull);
    if (offer.price) row.item.fill("_txtPrice", numlib::Y(static_cast<double>(*offer.price)));
  }

  void upgrade(size_t index) {
    if (!rows_[index].isAffordable) {
      gUI::showTextOption({.texts = {"联盟财富不足，无法升级"}, .showType = ShowType::okOnly});
      return;
    }
    scene_->model->reqAliBuff(rows_[index].kind.kind, root_.whileAlive([this, index] {
      refreshRow(index);
      const Text level = rows_[index].level;
      level.setFillColor(gColor::green);
      animations::zoomObject(level, {.bigScale = 1.2, .time = 300ms});
    }));
  }

  StagePtr scene_;
  Prefab root_;
  std::vector<Row> rows_;
};

}  // namespace

void openMorale(const StagePtr& scene, Node host, Callback onClose) {
  const Popup popup = gUI::openPopup({.parent = host, .maskAlpha = 0.7, .onClose = std::move(onClose)});
  const Prefab root = popup.add(fabs().create("createBuffListView")).as<Prefab>();
  popup.closeWith(root["_btnClose"]);
  root.own<Morale>(scene, root).build();
}

}  // namespace refute
