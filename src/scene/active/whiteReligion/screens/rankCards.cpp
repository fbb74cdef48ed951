/*
 * Turns award tiers and enemies' rewards into the options of the shared boss cards. Heights are
 * computed here from the number of rewards, five to a line, while the look tells the card how tall
 * a line is. The two are written separately, so a changed `lineHeight` needs the same change in
 * the height function.
 */
#include "scene/active/whiteReligion/screens/rankCards.hpp"

#include "platform/display/image.hpp"
#include "scene/shared/details/awardTiers.hpp"
#include "util/text.hpp"

namespace whiteReligion {
namespace {

constexpr int killScoreID = 19, killPointsID = 20, perLine = 5;
constexpr const char* cards = "active.whiteReligionView.rankPagesFabs";

// Rounds up: 0 rewards take 0 lines, 5 take 1 and 6 take 2.
size_t lines(size_t rewards) { return (rewards + perLine - 1) / perLine; }

}  // namespace

// The base height already holds the first line, so 6 rewards give 265 + 142 = 407. The `max` keeps
// an empty tier at 265; without it the unsigned 0 - 1 would wrap.
double rankCardHeight(size_t rewards) { return 265 + double(std::max<size_t>(lines(rewards), 1) - 1) * 142; }

double killCardHeight(size_t killRewards, size_t randomRewards) {
  // Each section is rounded up by itself: 2 kill and 6 random rewards make 1 + 2 = 3 lines, so 380
  // + 2 * 145 = 670.
  const size_t all = lines(killRewards) + lines(randomRewards);
  return 380 + double(std::max<size_t>(all, 1) - 1) * 145;
}

boss::TierCardOptions rankCard(const AwardTier& tier) {
  return {
      .title = [tier] { return details::createRankTitle(tier.min, tier.max, details::RankRule::byFirst); },
      .lists = {{"", tier.rewardFormat}},
      .look = {.module = cards,
               .headHeight = 100,
               .lineHeight = 142,
               .icons = {.rowStep = 140, .gap = std::nullopt, .fillsLastRow = true, .hasGlow = true}},
      .height = rankCardHeight(tier.rewardFormat.size())};
}

boss::TierCardOptions killCard(const NpcConfig& npc, bool isArea) {
  Awards kill;
  if (npc.killAward > 0)
    kill = {Award::player(killScoreID, npc.killAward), Award::player(killPointsID, npc.killAward)};
  const std::string title = concat("assets/image/scene2/whiteReligion/title/", isArea ? "npcArea/" : "npc/",
                                   "cn_", npc.npcID, ".png");
  // Counted before `kill` is moved into the lists; the height is initialised after them and would
  // find it moved from.
  const size_t killCount = kill.size();
  return {.title = [title] { return Node(newImage(title)); },
          .lists = {{"assets/image/scene/imperial/tip/award1.png", std::move(kill)},
                    {"assets/image/scene/imperial/tip/award2.png", npc.randomAward}},
          .look = {.module = cards,
                   .headHeight = 90,
                   .labelHeight = 55,
                   .lineHeight = 145,
                   .icons = {.rowStep = 140, .gap = std::nullopt, .fillsLastRow = true, .hasGlow = true}},
          .height = killCardHeight(killCount, npc.randomAward.size())};
}

}  // namespace whiteReligion
