/*
 * Builds the entries of the award lists: alliance awards in pairs and personal tiers with their
 * progress and claim button. Each builder places its item at the given top, stacks the parts
 * downwards while carrying a running y, and fits the background to the result. The returned height
 * lets the caller place the next item.
 */
#include "scene/active/navigateTrade/screens/awardItems.hpp"

#include <algorithm>
#include <cmath>

#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/dialogs/commonButton.hpp"
#include "model/userModel.hpp"
#include "scene/shared/details/awardTiers.hpp"
#include "scene/shared/phaseStrip/phaseStrip.hpp"
#include "util/mathlib.hpp"

namespace navigateTrade {
namespace {

constexpr int stripButtonType = 153;

PrefabModule layout() { return gFabsMgr("active.tradeView.tradeAwardFabs"); }
double named(std::string_view name) { return layout().number(name); }

Prefab createItem(ScrollView list, double top) {
  // The item stands on the list's middle, so parts added at x 0 are centred.
  return list.add(gFabsMgr("common.activeDetailViewFabs").create("createAwardItem_1"))
      .at(list.width() / 2, top);
}

// The icons with the middle of their first row at `y`; gives where the last row ends.
double addIcons(Node item, const Awards& awards, double y) {
  // The table's own origin lies off the middle of its first row.
  item.add(gUI::createAwardIconTable(awards)).at(Point{0, y} - layout().point("iconTableOrigin"));
  // Only the gaps between rows count, then half a row: three rows end two gaps and one half row
  // below y.
  return y + (gUI::awardRowCount(awards) - 1) * named("iconRowGap") + named("iconHalfRow");
}

enum class Label { first, second };

std::string labelPicture(Label label) {
  const bool hasMvp = userModel::data().isOpenMvpVote.isOn();
  const char* name = label == Label::first ? (hasMvp ? "firstLabelWithMvp" : "firstLabel")
                                           : (hasMvp ? "secondLabelWithMvp" : "secondLabel");
  return layout().picture(name);
}

// A spectator counts as having 0; a participant without known total funds falls back to the
// current funds.
double ownFunds(const NavigateTradeViewModel& model) {
  return model.isParticipant() ? model.perRank.totalFunds.value_or(model.perRank.funds) : 0;
}

}  // namespace

double addAlliancePair(ScrollView list, const AwardTiers& rows, size_t first, double top,
                       const std::optional<std::string>& claimer) {
  const AwardTier& row = rows[first];
  // A last row without a successor is its own partner, so both labels then show the same awards.
  // `first` itself must be a valid index.
  const AwardTier& partner = first + 1 < rows.size() ? rows[first + 1] : row;
  // The row with positionId 1 goes under the first label whichever of the two comes first in the
  // table.
  const Awards& firstAwards = (row.positionId == 1 ? row : partner).rewardFormat;
  const Awards& secondAwards = (row.positionId == 1 ? partner : row).rewardFormat;
  const Prefab item = createItem(list, top);
  item["_gRank"].add(details::createRankTitle(row.min, row.max, details::RankRule::byUpper));
  double y = named("firstLabelY");
  item.add(newImage(labelPicture(Label::first))).at(0, y);
  y = addIcons(item, firstAwards, y + named("labelToRow"));
  if (claimer) {
    item.add(layout().create("createClaimer", {{"claimer", *claimer}})).at(0, y + named("claimerHeight") / 2);
    y += named("claimerHeight");
  }
  y += named("labelGap");
  item.add(newImage(labelPicture(Label::second))).at(0, y);
  y = addIcons(item, secondAwards, y + named("labelToRow")) + named("pairFoot");
  return item["_imgBg"].setHeight(y).height();
}

bool hasReached(const NavigateTradeViewModel& model, const AwardTier& tier) {
  // Funds equal to the tier's minimum already reach it.
  return model.isParticipant() && tier.min <= ownFunds(model);
}

bool isClaimed(const NavigateTradeViewModel& model, const AwardTier& tier) {
  // Claimed tiers are recorded by their minimum, not by their index.
  return std::ranges::find(model.isGetGrade, tier.min) != model.isGetGrade.end();
}

double addPersonalTier(ScrollView list, const NavigateTradeViewModel& model, int index, double top,
                       const TierClaim& claim) {
  const AwardTier& tier = model.multiPerRankAward[index - 1];
  const Prefab item = createItem(list, top);
  item["_gRank"].add(details::createRankTitle(index, tier.min, details::RankRule::tier, details::tierArt));
  item["_gRank"].setY(named("titleY"));
  const double end = addIcons(item, tier.rewardFormat, named("firstTierRowY"));
  const double lineY = end + named("lineGap");

  const bool reached = hasReached(model, tier);
  const Prefab line = item.add(layout().create("createTierLine")).as<Prefab>();
  line.at(0, lineY);
  // The bindings hold values taken now, so a later redraw of the line does not follow new funds;
  // the item has to be built again. Rounding down keeps 999.7 from showing as 1000 while that goal
  // is still unreached.
  line.bind({{"reachInk", [reached] { return reached ? "6cff00" : "DF320A"; }},
             {"funds", [funds = mathlib::wholeOf(std::floor(ownFunds(model)))] { return funds; }},
             {"goal", [goal = tier.min] { return goal; }}});

  const Node stamp = line["_gStamp"];
  if (isClaimed(model, tier)) {
    stamp.add(phaseStrip::createStamp()).setScale(named("stampScale"));
  } else {
    // Grey while out of reach, yet a press still says why.
    const CommonButton button =
        gUI::createCommonButton({.text = "领取奖励", .size = 24, .parent = item, .btnType = stripButtonType});
    // The button hangs on the item but the stamp's place is relative to the line, so both offsets
    // are added.
    button.at(line.position() + stamp.position());
    gColor::setGray(button, !reached);
    // The claim is captured by copy, since the parameter is a reference that may be gone by the
    // time of the press.
    button.onRelease([claim, index, button, stamp] { claim(index, button, stamp); });
  }
  return item["_imgBg"].setHeight(lineY + named("tierFoot")).height();
}

}  // namespace navigateTrade
