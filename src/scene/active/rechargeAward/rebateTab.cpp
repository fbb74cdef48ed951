// Tiers of all that was recharged during the event, paid in gold or in award lists.
#include <numeric>

#include "cUI/gColor.hpp"
#include "gamelib/dialogs/numberImage.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "scene/active/rechargeAward/rows.hpp"
#include "scene/active/rechargeAward/tabs.hpp"
#include "scene/shared/claimStamp/claimStamp.hpp"
#include "tools/layout.hpp"

namespace rechargeAward {
namespace {

constexpr int thresholdDigits = 12, goldDigits = 16;

// A tier without awards counts as 0 gold; otherwise the first award alone gives the amount.
int64_t goldOf(const Tier& tier) { return tier.awards.empty() ? 0 : tier.awards.front().amount; }

// The ladder is drawn in one of two ways, chosen once by hasLists_: award grids when the tiers
// hold more than gold, or one gold figure per row. Item news and notice links are handled for the
// grids alone.
class RebateTab {
 public:
  explicit RebateTab(const TabHost& host) : host_(host), ladder_(host.model.rebate), stack_(host.page) {
    // Clears the account's news flag only. The tier index that havePropShowRed has put in memory
    // stays until markPropNewsSeen, and scrollToNews still needs it.
    if (hasLists_) rebateItemsNews.set(0);
    addEventHeader(host.page, "createRebateHeader", Event::rebate);
    std::vector<int> indices(ladder_.tiers.size());
    // Tier indices start at 1, so three tiers give 1, 2, 3. Every tier is listed, and those not
    // yet unlocked are hidden in createRow.
    std::iota(indices.begin(), indices.end(), 1);
    stack_.build(
        indices, [this](int index) { return createRow(index); },
        [this] { host_.afterHiddenGift(host_.page.whileAlive([this] { scrollToNews(); })); });
  }

 private:
  Prefab createRow(int index) {
    const Tier& tier = ladder_.at(index);
    const int64_t paid = price_.shown(ladder_.progress), goal = price_.shown(tier.threshold);
    const Prefab row = hasLists_ ? createTierRow(tier, paid, goal) : createGoldRow(tier);
    const Prefab heading = row.add(createPiece("createRebateHeading"));
    const Node amount = heading.add(createThreshold(tier.threshold)).setY(heading["_txtLead"].y());
    layout::rightInX(heading["_txtLead"].x(), number("pieceGap"),
                     {heading["_txtLead"], amount, heading["_txtTail"]});
    heading.bind({{"paid", [this] { return price_.rebate(ladder_.progress); }},
                  {"goal", [goal] { return goal; }},
                  {"paidShade", [paid, goal] { return goal <= paid ? "reached" : "short"; }}});
    // A tier above the paid amount is shown as ahead whatever the ladder says. With 60 paid, a
    // threshold of 100 is ahead; with 100 paid, the ladder decides.
    showState(row, tier.threshold > ladder_.progress ? TierState::ahead : ladder_.state(index));
    wireButtons(row, [this, index] { claim(index); });
    return row.setVisible(host_.model.isRebateShown(index));
  }

  static Prefab createGoldRow(const Tier& tier) {
    const Prefab row = createPiece("createGoldRow");
    gUI::createNumImg({.num = concat("x", goldOf(tier)), .imgType = goldDigits, .parent = row["_gAwards"]});
    return row;
  }

  // Local prices are drawn as text; yuan amounts use digit images, so 98 becomes "¥98".
  Node createThreshold(int64_t yuan) const {
    if (price_.isLocal) return newText(price_.rebate(yuan), {.size = 24, .color = gColor::deepYellow});
    return gUI::createNumImg({.num = concat("¥", yuan), .imgType = thresholdDigits})
        .setScale(number("thresholdScale"));
  }

  // A claimable tier comes before a new item. The news is marked as seen only when the scroll to
  // the item completes, so its dot stays if a claimable tier took precedence.
  void scrollToNews() const {
    const int claimable =
        stack_.find([this](int index) { return ladder_.state(index) == TierState::claimable; });
    if (claimable != 0) {
      stack_.scrollIntoView(claimable);
    } else if (hasLists_) {
      stack_.scrollIntoView(memory().showPropIndex, [this] { host_.model.markPropNewsSeen(); });
    }
    if (hasLists_) stack_.followLink(rebateTab, ladder_);
  }

  void claim(int index) {
    // Hidden before the request goes out, so the claim cannot be pressed again while the answer is
    // awaited.
    stack_.row(index)["_gFooter/btnClaim"].hide();
    stack_.stop();
    host_.model.reqRechargeRebateGetAward(ladder_.at(index).threshold,
                                          host_.page.whileAlive([this, index] { showClaim(index); }));
  }

  void showClaim(int index) {
    const Prefab row = stack_.row(index);
    const Image stamp = row.image("_gFooter/imgStamp");
    // Unlike the other tabs, the dots follow the answer here, before the stamp.
    host_.model.showClaimed();
    claimStamp::strike(host_.screen, stamp, host_.page.whileAlive([this, row, stamp, index] {
      const Tier& tier = ladder_.at(index);
      // A gold ladder floats a single gold award with the figure the row shows, not the tier's own
      // list.
      claimStamp::floatAwards(host_.screen, hasLists_ ? tier.awards : Awards{Award::gold(goldOf(tier))},
                              stamp.localToContent({0, hasLists_ ? 0 : -number("goldRise")}));
      showState(row, TierState::claimed);
      unlock(index + 1);
    }));
  }

  void unlock(int index) const {
    // The row test must come first: after the last tier the index is past the end, and isFollowOn
    // would look it up in the ladder.
    if (!stack_.row(index) || !host_.model.isFollowOn(index)) return;
    stack_.reveal(index);
    stack_.scrollIntoView(index, [] { gUI::toast("恭喜你解锁新的档次"); });
  }

  const TabHost host_;
  const Ladder& ladder_;
  // Reads host_, so it must stay declared after it; members are initialized in order of
  // declaration.
  const bool hasLists_ = host_.model.getIsNewTotalRecharge();
  const PriceDisplay price_ = PriceDisplay::current();
  TierStack stack_;
};

}  // namespace

void showRebateTab(const TabHost& host) { host.page.own<RebateTab>(host); }

}  // namespace rechargeAward
