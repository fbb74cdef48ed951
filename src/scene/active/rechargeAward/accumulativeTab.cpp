// Tiers of the days on which the player has recharged.
#include "cUI/cui.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "platform/scroll/tableView.hpp"
#include "platform/time/sequence.hpp"
#include "scene/active/rechargeAward/rows.hpp"
#include "scene/active/rechargeAward/tabs.hpp"
#include "scene/shared/claimStamp/claimStamp.hpp"
#include "tools/layout.hpp"

namespace rechargeAward {
namespace {

constexpr Millis scrollTime = 800ms, glowTime = 500ms;

// The table gets a height for each tier up front, and fillRow builds the row when the table asks
// for an index. A claim keeps the index beside the row, because the ladder is addressed by index
// and the server by day.
class AccumulativeTab {
 public:
  explicit AccumulativeTab(const TabHost& host) : host_(host), ladder_(host.model.accumulative) {
    addEventHeader(host.page, "createAccumulativeHeader", Event::accumulative);
    table_ = host.page.add(createPiece("createTable")).list("_list").view().as<TableView>();
    table_.onRowRender([this](Node slot, int index) { fillRow(slot, index); });
    for (const Tier& tier : ladder_.tiers) table_.insertRows(1, rowHeight(tier.awards));
    host.afterHiddenGift(host.page.whileAlive([this] { table_.scrollToIndex(takeFirstRow(), 400ms); }));
  }

 private:
  void fillRow(Node slot, int index) {
    const Tier& tier = ladder_.at(index);
    // Progress and threshold count days here, so they skip the price conversion that the other
    // tabs apply.
    const Prefab row = slot.add(createTierRow(tier, ladder_.progress, tier.threshold, glowTime)).at(_MW, 0);
    showState(row, ladder_.state(index));
    wireButtons(row, [this, row, day = tier.threshold, index] {
      host_.model.reqAccumulativeRechargeAward(day,
                                               host_.page.whileAlive([=, this] { showClaim(row, index); }));
    });
  }

  // A notice link is used up here: gotoTab is cleared, so the next call falls back to
  // getScrollLayer.
  int takeFirstRow() const {
    if (memory().gotoTab != accumulativeTab) return host_.model.getScrollLayer();
    memory().gotoTab = 0;
    // Searches from the last tier down and stops at 1 without comparing it. With days 1, 3 and 7,
    // a link to 3 gives index 2, and a link to 5 gives 1.
    int index = ladder_.size();
    while (index > 1 && ladder_.at(index).threshold != memory().gotoNumItem) --index;
    return index;
  }

  void showClaim(Prefab row, int index) const {
    const Node shield = cui::newMaskLayer(host_.screen);
    Sequence(host_.page)
        .await([this, row](Callback next) {
          // A row that is dead by now has no stamp to strike, but next must still be called, or
          // the later steps, with the removal of the shield, would not follow.
          if (!row) return next();
          row["_gFooter/btnClaim"].hide();
          claimStamp::strike(host_.screen, row.image("_gFooter/imgStamp"), next);
        })
        .call([this, row, index] {
          claimStamp::floatAwards(host_.screen, ladder_.at(index).awards, {_MW, _MH - number("awardRise")});
          showState(row, TierState::claimed);
        })
        .wait(300ms)
        .call([this] {
          gUI::toast("领取成功");
          host_.model.showClaimed();
          // The claim is already recorded in the ladder, so this moves on to the next tier to
          // claim or to reach.
          table_.scrollToIndex(host_.model.getScrollLayer(), scrollTime);
        })
        .wait(scrollTime)
        .play([shield] { shield.removeSelf(); });
  }

  const TabHost host_;
  const Ladder& ladder_;
  TableView table_;
};

}  // namespace

void showAccumulativeTab(const TabHost& host) { host.page.own<AccumulativeTab>(host); }

}  // namespace rechargeAward
