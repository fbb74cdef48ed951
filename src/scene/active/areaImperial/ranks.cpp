#include "gamelib/awards/awardGrid.hpp"
#include "platform/scroll/scrollView.hpp"
#include "scene/active/areaImperial/config.hpp"
#include "scene/active/areaImperial/screens.hpp"
#include "scene/shared/details/awardTiers.hpp"

namespace areaImperial {
namespace {

constexpr double cardX = 345, cardGap = 20;
constexpr int scoreValueID = 19, pointsValueID = 20;
const std::string art = "assets/image/scene/imperial/";

void buildPreview(ScrollView scroll) {
  double y = cardGap;
  for (const auto& [id, content] : tables().contents) {
    const boss::TierCard card = boss::createTierCard(killCard(id, content));
    scroll.add(card.node).at(cardX, y);
    y += card.height + cardGap;
  }
  scroll.setScrollHeight(y);
}

}  // namespace

boss::TierCardOptions tierCard(const AwardTier& tier) {
  const double lines = double(std::max(gUI::awardRowCount(tier.rewardFormat), 1));
  return {
      .title = [tier] { return details::createRankTitle(tier.min, tier.max, details::RankRule::byFirst); },
      .lists = {{"", tier.rewardFormat}},
      .look = {.module = "active.areaImperialView.areaImperialViewFabs",
               .lineHeight = 142,
               .icons = {.rowStep = 142, .gap = std::nullopt, .fillsLastRow = true, .hasGlow = true}},
      .height = 265 + (lines - 1) * 142};
}

boss::TierCards tierCards(const boss::RankModel& model, boss::RankKind kind) {
  boss::TierCards cards{.top = cardGap, .gap = cardGap};
  for (const AwardTier& tier : model.tiers(kind)) cards.cards.push_back(tierCard(tier));
  return cards;
}

boss::TierCardOptions killCard(int id, const Content& content) {
  std::vector<boss::CardAwards> lists;
  if (content.struckScore != 0) {
    lists.push_back({art + "tip/award1.png",
                     {Award::player(scoreValueID, content.struckScore),
                      Award::player(pointsValueID, content.struckScore)}});
  }
  if (!content.struckAward.empty()) lists.push_back({art + "tip/award2.png", content.struckAward});
  const double height = boss::listedCardHeight(lists);
  return {.titleArt = art + "title/real/boss" + std::to_string(id) + ".png",
          .lists = std::move(lists),
          .look = boss::listedCardLook(),
          .height = height};
}

boss::RewardsTab killPreviewTab() { return {"击杀预览", buildPreview}; }

boss::RankLook rankLook(Model model) {
  return {.serverListTitle = "assets/image/scene/multiListRank/title/1.png",
          .personalListTitle = "assets/image/title/title125.png",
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
                   .frame = Size{700, 1100},
                   .listHeight = 710,
                   .nameTitle = "昵称",
                   .namesOwnServer = true,
                   .isSpectator = [model = std::weak_ptr(model)] {
                     const Model held = model.lock();
                     return held && held->isSpectator();
                   }}};
}

}  // namespace areaImperial
