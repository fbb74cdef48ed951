// The alliance's morale: three kinds raised with alliance wealth, for the whole alliance and this round only.
#include "cUI/cui.hpp"
#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/navigation/bound.hpp"
#include "platform/scroll/scrollView.hpp"
#include "scene/active/refute/rules/viewRules.hpp"
#include "scene/active/refute/screens/scene.hpp"
#include "scene/active/refute/screens/warMap.hpp"
#include "tools/animations.hpp"
#include "util/numlib.hpp"
#include "util/stringUtil.hpp"

namespace refute {
namespace {

PrefabModule fabs() { return gFabsMgr("active.refuteView.refuteViewMapFabs"); }

// The cast is for numlib::Y, which is handed a double here; the wealth itself stays a whole number
// elsewhere.
std::string wealthText(int64_t wealth) { return numlib::Y(static_cast<double>(wealth)); }

class Morale {
 public:
  Morale(StagePtr scene, Prefab root) : scene_(std::move(scene)), root_(root) {}

  void build() {
    const RefuteViewModel& model = *scene_->model;
    const PrefabModule module = fabs();
    const ScrollView list = root_.scroll("_scrollViewList");
    const double width = list.width(), height = module.number("moraleRowHeight");
    const double step = module.number("moraleLevelStep");
    const Point levelAt = module.point("moraleLevelAt");
    // The top edge of the next row. With a top of 10, a height of 100 and a gap of 5, the rows'
    // centres are 60 and 165, and y ends at 220, which becomes the scroll height with the gap
    // after the last row included.
    double y = module.number("moraleRowTop");
    for (const MoraleStep& kind : model.refuteViewInfo.buffConfig) {
      const double index = static_cast<double>(rows_.size());
      // This reference holds for the current pass alone: the next emplace_back() may move the
      // rows. For that reason the bindings and the handler below take the index and look the row
      // up in rows_ when they run.
      const Row& row = rows_.emplace_back(
          kind,
          list.add(module.create("createBuffItemView", {{"kind", kind.kind}}))
              .at(width / 2, y + height / 2)
              .as<Prefab>(),
          root_.add(module.create("createMoraleLevel")).at(levelAt.x + step * index, levelAt.y).as<Prefab>());
      y += height + module.number("moraleRowGap");
      const size_t at = rows_.size() - 1;
      bindToModel(*scene_->model, row.item, rowBindings(at));
      bindToModel(*scene_->model, row.level, levelBindings(at));
      // Needs the row already in rows_, because offerOf() looks its kind up by index.
      rows_[at].isAffordable = offerOf(at).isAffordable;
      gUI::onClick(row.item["_btnUp"], [this, at] { upgrade(at); });
    }
    list.setScrollHeight(y);
    bindToModel(*scene_->model, root_,
                {{"wealth", [this] { return wealthText(scene_->model->allianceList[0].wealth); }}});
  }

 private:
  // A row is affordable as its last refresh found it, on building and after its own upgrade: the others keep
  // theirs, and the server has the last word on the price.
  struct Row {
    MoraleStep kind;
    // The item lies in the scrolled list and carries the button; the level is the plate on the
    // root that upgrade() animates.
    Prefab item, level;
    bool isAffordable = false;
  };

  double percentOf(size_t index) const { return scene_->model->moralePercent(rows_[index].kind.kind); }

  // Works the offer out afresh from the model: the kind's present percent, the percent one
  // purchase adds, buyBuffIndex and the own alliance's wealth. An offer without a price means the
  // kind is full, which isFull and canRaise rely on.
  MoraleOffer offerOf(size_t index) const {
    const RefuteViewModel& model = *scene_->model;
    return moraleOffer(percentOf(index), rows_[index].kind.percent, model.refuteViewInfo.buyBuffIndex,
                       model.allianceList[0].wealth);
  }

  cui::Bindings rowBindings(size_t index) const {
    const auto isFull = [this, index] { return !offerOf(index).price; };
    return {{"name", [this, index] { return moraleName(rows_[index].kind.kind); }},
            {"gain", [this, index] { return rows_[index].kind.percent; }},
            {"purchases",
             [this, index] {
               const int64_t purchases = offerOf(index).purchases;
               // The count turns green from the first purchase on and is pale at 0.
               return stringUtil::format("已购买次数：<text color = '{1}'>{2}</text>",
                                         purchases > 0 ? "6dfe01" : "fff1df", purchases);
             }},
            {"price", [this, index] { return wealthText(offerOf(index).price.value_or(0)); }},
            {"canRaise", [isFull] { return !isFull(); }},
            {"isFull", isFull}};
  }

  cui::Bindings levelBindings(size_t index) const {
    return {{"name", [this, index] { return moraleName(rows_[index].kind.kind); }},
            {"percent", [this, index] { return percentOf(index); }}};
  }

  void upgrade(size_t index) {
    // Goes by the stored flag, not by a new offer, so the answer matches the row's last refresh.
    // An unaffordable row gets a message and sends nothing.
    if (!rows_[index].isAffordable) {
      gUI::showTextOption({.texts = {"联盟财富不足，无法升级"}, .showType = ShowType::okOnly});
      return;
    }
    // On the answer the row's flag is worked out again from the model's new percent and wealth.
    // The callback uses `this`, which the root owns, so it is tied to the root and dropped if the
    // dialog was closed meanwhile.
    scene_->model->reqAliBuff(rows_[index].kind.kind, root_.whileAlive([this, index] {
      rows_[index].isAffordable = offerOf(index).isAffordable;
      const Text level = rows_[index].level.label("_txtLevel");
      // Nothing here sets the colour back, so a raised level stays green while the dialog is open.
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
  // The caller's onClose travels with the popup; the preparation screen uses it to write its
  // morale lines again.
  const Popup popup = gUI::openPopup({.parent = host, .maskAlpha = 0.7, .onClose = std::move(onClose)});
  const Prefab root = popup.add(fabs().create("createBuffListView")).as<Prefab>();
  popup.closeWith(root["_btnClose"]);
  // The root owns the Morale, so its rows and the handlers that use them end with the popup's
  // content.
  root.own<Morale>(scene, root).build();
}

}  // namespace refute
