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

constexpr double titleY = 26, rowGap = 110, halfRow = 55, labelToRow = 65, claimerHeight = 40;
// Where an icon table has the middle of its first row.
constexpr Point tableOrigin{375, 180};
constexpr int stripButtonType = 153;

Prefab createItem(ScrollView list, double top) {
  return list.add(gFabsMgr("common.activeDetailViewFabs").create("createAwardItem_1"))
      .at(list.width() / 2, top);
}

// The icons with the middle of their first row at `y`; gives where the last row ends.
double addIcons(Node item, const Awards& awards, double y) {
  item.add(gUI::createAwardIconTable(awards)).at(Point{0, y} - tableOrigin);
  return y + (gUI::awardRowCount(awards) - 1) * rowGap + halfRow;
}

std::string labelPicture(int part) {
  const bool hasMvp = userModel::data().isOpenMvpVote.isOn();
  return hasMvp ? concat("assets/image/scene/allianceRank/tip/", part, "_", part, ".png")
                : concat("assets/image/scene/allianceRank/tip/", part, ".png");
}

double ownFunds(const NavigateTradeViewModel& model) {
  return model.isParticipant() ? model.perRank.totalFunds.value_or(model.perRank.funds) : 0;
}

}  // namespace

double addAlliancePair(ScrollView list, const AwardTiers& rows, size_t first, double top,
                       const std::optional<std::string>& claimer) {
  const AwardTier& row = rows[first];
  const AwardTier& partner = first + 1 < rows.size() ? rows[first + 1] : row;
  const Awards& firstAwards = (row.positionId == 1 ? row : partner).rewardFormat;
  const Awards& secondAwards = (row.positionId == 1 ? partner : row).rewardFormat;
  const Prefab item = createItem(list, top);
  item["_gRank"].add(details::createRankTitle(row.min, row.max, details::RankRule::byUpper));
  double y = 80;
  item.add(newImage(labelPicture(1))).at(0, y);
  y = addIcons(item, firstAwards, y + labelToRow);
  if (claimer) {
    item.add(newText(concat(*claimer, "领取了该奖励"), {.size = 22, .color = Color::hex(0xDF320A)}))
        .at(0, y + claimerHeight / 2);
    y += claimerHeight;
  }
  y += 40;
  item.add(newImage(labelPicture(2))).at(0, y);
  y = addIcons(item, secondAwards, y + labelToRow) + 30;
  return item["_imgBg"].setHeight(y).height();
}

bool hasReached(const NavigateTradeViewModel& model, const AwardTier& tier) {
  return model.isParticipant() && tier.min <= ownFunds(model);
}

bool isClaimed(const NavigateTradeViewModel& model, const AwardTier& tier) {
  return std::ranges::find(model.isGetGrade, tier.min) != model.isGetGrade.end();
}

double addPersonalTier(ScrollView list, const NavigateTradeViewModel& model, int index, double top,
                       const TierClaim& claim) {
  const AwardTier& tier = model.multiPerRankAward[index - 1];
  const Prefab item = createItem(list, top);
  item["_gRank"].add(details::createRankTitle(index, tier.min, details::RankRule::tier, details::tierArt));
  item["_gRank"].setY(titleY);
  const double end = addIcons(item, tier.rewardFormat, 123.5);
  const double lineY = end + 40;

  const bool reached = hasReached(model, tier);
  const std::string funds = concat(mathlib::wholeOf(std::floor(ownFunds(model))));
  const auto line =
      item.add(cui::newRichText(markup::format("总资金达到:<text color = '{1}'>({2}/{3})</text>",
                                               reached ? "6cff00" : "DF320A", funds, tier.min),
                                {.size = 24, .color = gColor::lightWhite}));
  line.setAnchor(0, 0.5).at(-300, lineY);

  const Node stamp = item.add(newGroup()).at(220, lineY);
  if (isClaimed(model, tier)) {
    stamp.add(phaseStrip::createStamp()).setScale(0.9);
  } else {
    // Grey while out of reach, yet a press still says why.
    const CommonButton button =
        gUI::createCommonButton({.text = "领取奖励", .size = 24, .parent = item, .btnType = stripButtonType});
    button.at(220, lineY);
    gColor::setGray(button, !reached);
    button.onRelease([claim, index, button, stamp] { claim(index, button, stamp); });
  }
  return item["_imgBg"].setHeight(lineY + 50).height();
}

}  // namespace navigateTrade
