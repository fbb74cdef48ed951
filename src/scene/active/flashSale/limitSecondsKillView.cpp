/*
 * Lists the packs of a flash sale in a table, each row with its price, awards, stock, countdown
 * and buy button. Rows bind to the view model through packBindings and update once a second. A
 * purchase goes from the button to reqBuyAward and on to celebrate, which plays the seal and the
 * award effect; until the seal lands, sealing_ holds the row's stamp back. Table rows count from
 * 1, while giftBagConfig counts from 0.
 */
#include <set>

#include "cUI/prefab.hpp"
#include "gamelib/awards/awardEffect.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/dialogs/numberImage.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "gamelib/navigation/phaseCountdown.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "platform/scroll/tableView.hpp"
#include "scene/active/flashSale/limitSecondsKillViewModel.hpp"
#include "tools/animations.hpp"
#include "tools/timelib.hpp"

namespace flashSale {
namespace {

const PrefabModule& layout() {
  static const PrefabModule fabs{"active.limitSecondsKillView.limitSecondsKillViewFabs"};
  return fabs;
}

// Used both to reserve the table row and to draw it, so that the two stay equal. With a rowBase of
// 100 and an awardStep of 80, two rows of awards make 260.
double rowHeight(const FlashPack& pack) {
  return layout().number("rowBase") + layout().number("awardStep") * gUI::awardRowCount(pack.contents);
}

const gUI::CountdownTexts countdownTexts{"开启倒计时：", "礼包秒杀中：", "秒杀已结束"};

class LimitSecondsKillView : public ModelScene<LimitSecondsKillViewModel> {
  void create(const SceneParams&) override {
    const Prefab root = view().add(layout().create("createMainView"));
    bindToModel(*model_, root, {{"days", [this] { return model_->getDateStr(); }}});
    leaveWith(root["_btnClose"]);
    const TableView table = root.add(newTableView({.width = _W, .height = layout().number("listHeight")}))
                                .at(_MW, layout().number("listY"));
    table.onRowRender([this](Node row, int index) { fillRow(row, index); });
    // Inserted one at a time, because the height differs with the number of award rows. The order
    // is that of giftBagConfig, on which the index in fillRow relies.
    for (const FlashPack& pack : model_->giftBagConfig) table.insertRows(1, rowHeight(pack));
  }

  void fillRow(Node holder, int index) {
    const FlashPack& pack = model_->giftBagConfig[index - 1];
    const double height = rowHeight(pack);
    const Prefab row =
        holder
            .add(layout().create("createPackRow",
                                 {{"height", height}, {"footY", height - layout().number("footRise")}}))
            .at(_MW, 0);
    gUI::createNumImg({.num = pack.gold, .imgType = 16, .parent = row["_gPrice"]});
    row["_gAward"].add(gUI::createAwardRows(pack.contents, {.step = layout().number("awardStep"),
                                                            .scale = 1,
                                                            .fillsLastRow = true,
                                                            .hasGlow = true,
                                                            .glowTime = 500ms}));
    // _imgTime takes its width from the text as it stands, so this has to run after the text is
    // written, not before.
    const auto fitTime = [row] {
      row["_imgTime"].setWidth(row["_txtTime"].width() + layout().number("timePadding"));
    };
    bindToModel(*model_, row, packBindings(pack, index), {.onWritten = fitTime});
    // The width is set again only if update reports a change.
    gFunc::everySecond(row, [row, fitTime](int64_t) {
      if (row.update()) fitTime();
    });
    gUI::onClick(row["_btnBuy"], [this, row, index] {
      // The stamp waits for its seal to land.
      sealing_.insert(index);
      // The mark goes in before the request, because the model may count the pack as bought before
      // celebrate runs, and isStamped would then turn true ahead of the seal.
      model_->reqBuyAward(index, row.whileAlive([this, row, index] { celebrate(row, index); }));
    });
  }

  // pack is captured by value, so these closures hold no reference into giftBagConfig, while the
  // purchase is asked of the model each time.
  cui::Bindings packBindings(const FlashPack& pack, int index) {
    const auto countdown = [pack] {
      return gUI::phaseCountdownAt(pack.start, pack.end, timelib::getCurTime(), countdownTexts);
    };
    return {{"title", [pack] { return pack.title; }},
            {"stock", [pack] { return pack.stock; }},
            {"countdown", [countdown] { return countdown().text; }},
            // Before the start, the text's own colour.
            {"countdownInk", [countdown] { return countdown().ink.empty() ? "plainInk" : countdown().ink; }},
            {"canBuy", [this, index] { return !model_->getIsBuy(index); }},
            {"isStamped", [this, index] { return model_->getIsBuy(index) && !sealing_.contains(index); }}};
  }

  // The shield goes up before the seal starts and comes down 300 ms after it has landed, together
  // with the toast.
  void celebrate(Prefab row, int index) {
    const Node shield = view().add(gFabsMgr("shared.packFabs").create("createShield"));
    animations::sealEffect({shield, layout().picture("stamp"), row["_imgStamp"], [this, row, index, shield] {
                              view()
                                  .add(gUI::createAwardFullEffect(model_->giftBagConfig[index - 1].contents))
                                  .at(_MW, _MH - layout().number("effectRise"));
                              // Erased before the update, so that isStamped is true when the row
                              // is written and the row's own stamp takes over from the seal.
                              sealing_.erase(index);
                              row.update();
                              after(300ms, [shield] {
                                gUI::toast("购买成功");
                                shield.removeSelf();
                              });
                            }});
  }

  std::set<int> sealing_;
};

const RegisteredScreen<LimitSecondsKillView, LimitSecondsKillViewModel> registration{
    "active.limitSecondsKillView"};

}  // namespace
}  // namespace flashSale
