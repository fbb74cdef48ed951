#include "cUI/prefab.hpp"
#include "gamelib/awards/awardEffect.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/dialogs/numberImage.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "gamelib/navigation/phaseCountdown.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "platform/scroll/tableView.hpp"
#include "scene/active/flashSale/limitSecondsKillViewModel.hpp"
#include "tools/animations.hpp"

namespace flashSale {
namespace {

Prefab build(std::string_view builder, const Value& with = {}) {
  return gFabsMgr("active.limitSecondsKillView.limitSecondsKillViewFabs").create(builder, with);
}

double rowHeight(const FlashPack& pack) { return 270 + 130 * gUI::awardRowCount(pack.contents); }

void refreshCountdown(Prefab row, const FlashPack& pack, int64_t now) {
  const Node text = row["_txtTime"];
  gUI::showPhaseCountdown(text, pack.start, pack.end, now, {"开启倒计时：", "礼包秒杀中：", "秒杀已结束"});
  row["_imgTime"].setWidth(text.width() + 50);
}

class LimitSecondsKillView : public ModelScene<LimitSecondsKillViewModel> {
  void create(const SceneParams&) override {
    const Prefab root = view().add(build("createMainView"));
    root["_txtDays"].setText(model_->getDateStr());
    leaveWith(root["_btnClose"]);
    const TableView table = root.add(newTableView({.width = _W, .height = 950})).at(_MW, 850);
    table.onRowRender([this](Node row, int index) { fillRow(row, index); });
    for (const FlashPack& pack : model_->giftBagConfig) table.insertRows(1, rowHeight(pack));
  }

  void fillRow(Node holder, int index) {
    const FlashPack& pack = model_->giftBagConfig[index - 1];
    const double height = rowHeight(pack);
    const Prefab row =
        holder.add(build("createPackRow", {{"height", height}, {"footY", height - 80}})).at(_MW, 0);
    row["_txtTitle"].setText(pack.title);
    row.fill("_txtStock", pack.stock);
    gUI::createNumImg({.num = pack.gold, .imgType = 16, .parent = row["_gPrice"]});
    row["_gAward"].add(gUI::createAwardRows(
        pack.contents, {.step = 130, .scale = 1, .fillsLastRow = true, .hasGlow = true, .glowTime = 500ms}));
    gFunc::everySecond(row, [row, pack](int64_t now) { refreshCountdown(row, pack, now); });
    row["_imgStamp"].setVisible(model_->getIsBuy(index));
    gUI::onClick(row["_btnBuy"].setVisible(!model_->getIsBuy(index)), [this, row, index] {
      model_->reqBuyAward(index, row.whileAlive([this, row, index] { celebrate(row, index); }));
    });
  }

  void celebrate(Prefab row, int index) {
    row["_btnBuy"].hide();
    const Node shield = view().add(gFabsMgr("shared.packFabs").create("createShield"));
    animations::sealEffect(
        {shield, "assets/image/tip/tip160.png", row["_imgStamp"], [this, row, index, shield] {
           view()
               .add(gUI::createAwardFullEffect(model_->giftBagConfig[index - 1].contents))
               .at(_MW, _MH - 60);
           if (row) row["_imgStamp"].show();
           after(300ms, [shield] {
             gUI::toast("购买成功");
             shield.removeSelf();
           });
         }});
  }
};

const RegisteredScreen<LimitSecondsKillView, LimitSecondsKillViewModel> registration{
    "active.limitSecondsKillView"};

}  // namespace
}  // namespace flashSale
