/*
 * Turns the dig's configuration and the rank model's tiers into card descriptions and looks for
 * the shared boss panels. For the kill preview, `killPreviewTab` hands over `buildPreview`, which
 * makes a `killCard` for each configured content and stacks the results in the scroll. For the
 * rank rewards, `tierCards` passes the tiers of one kind through `tierCard`. Sizes and pictures
 * come from the layout module through `fabs()`, and `rankLook` ties the shared rank panel to the
 * model without owning it.
 */
#include "gamelib/awards/awardGrid.hpp"
#include "platform/scroll/scrollView.hpp"
#include "scene/active/areaImperial/config.hpp"
#include "scene/active/areaImperial/screens.hpp"
#include "scene/shared/details/awardTiers.hpp"

namespace areaImperial {
namespace {

constexpr int scoreValueID = 19, pointsValueID = 20;

// `y` is the top of the next card. With a gap of 10 and cards 200 and 300 high, they stand at 10
// and 220, and the scroll height becomes 530, which leaves one gap under the last card.
void buildPreview(ScrollView scroll) {
  const double x = fabs().number("cardX"), gap = fabs().number("cardGap");
  double y = gap;
  for (const auto& [id, content] : tables().contents) {
    const boss::TierCard card = boss::createTierCard(killCard(id, content));
    scroll.add(card.node).at(x, y);
    y += card.height + gap;
  }
  scroll.setScrollHeight(y);
}

}  // namespace

// The base height already covers one line, so only further lines add to it: three lines give
// `tierHeight` plus two `tierLine`. An empty reward list still counts as one line. The title
// function holds its own copy of the tier, so it does not depend on the caller's one living on.
boss::TierCardOptions tierCard(const AwardTier& tier) {
  const double lines = double(std::max(gUI::awardRowCount(tier.rewardFormat), 1));
  const double line = fabs().number("tierLine");
  return {
      .title = [tier] { return details::createRankTitle(tier.min, tier.max, details::RankRule::byFirst); },
      .lists = {{"", tier.rewardFormat}},
      .look = {.module = "active.areaImperialView.areaImperialViewFabs",
               .lineHeight = line,
               .icons = {.rowStep = line, .gap = std::nullopt, .fillsLastRow = true, .hasGlow = true}},
      .height = fabs().number("tierHeight") + (lines - 1) * line};
}

boss::TierCards tierCards(const boss::RankModel& model, boss::RankKind kind) {
  const double gap = fabs().number("cardGap");
  boss::TierCards cards{.top = gap, .gap = gap};
  for (const AwardTier& tier : model.tiers(kind)) cards.cards.push_back(tierCard(tier));
  return cards;
}

// One configured number, `struckScore`, is shown twice, as score and as points. A score of 0 drops
// that list and an empty award drops the other, so a card may have no list at all.
boss::TierCardOptions killCard(int id, const Content& content) {
  std::vector<boss::CardAwards> lists;
  if (content.struckScore != 0) {
    lists.push_back({fabs().picture("scoreAwards"),
                     {Award::player(scoreValueID, content.struckScore),
                      Award::player(pointsValueID, content.struckScore)}});
  }
  if (!content.struckAward.empty()) lists.push_back({fabs().picture("ownAwards"), content.struckAward});
  // Measured before `lists` is moved into the result, after which its contents can't be relied on.
  const double height = boss::listedCardHeight(lists);
  return {.titleArt = fabs().picture("guardianTitle", {{"id", id}}),
          .lists = std::move(lists),
          .look = boss::listedCardLook(),
          .height = height};
}

boss::RewardsTab killPreviewTab() { return {"击杀预览", buildPreview}; }

boss::RankLook rankLook(Model model) {
  return {.serverListTitle = fabs().picture("serverListTitle"),
          .personalListTitle = fabs().picture("personalListTitle"),
          .stripMark = ":",
          .stripBarred = "未参与",
          .stripMarksByPlace = true,
          .serverTiersName = "区服排行",
          .serverStripName = "区服排行",
          .personalStripName = "个人排行",
          .rewardsIndex = 5,
          .listIndex = 6,
          .noName = "无",
          .congratulate = boss::showFramedCongratulation,
          .list = {.maskAlpha = 0.5,
                   .frame = frameSize(),
                   .listHeight = fabs().number("rankListHeight"),
                   .nameTitle = "昵称",
                   .namesOwnServer = true,
                   .isSpectator = [model = std::weak_ptr(model)] {
                     // The look holds the model weakly, so a panel that outlasts the scene does
                     // not keep it alive. Once the model is gone the answer is "not a spectator".
                     const Model held = model.lock();
                     return held && held->isSpectator();
                   }}};
}

}  // namespace areaImperial
