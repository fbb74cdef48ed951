/*
 * Parses small JSON records into a Config and checks both the fields read and what is derived from
 * them: rule texts, owed awards and the split of a support into notices. The functions work on
 * plain values, so no login or stage is needed. One record with several places serves most tests,
 * and shorter ones cover a single place and missing fields.
 */
#include <gtest/gtest.h>

#include "scene/active/show/model/config.hpp"

namespace show {
namespace {

Config configOf(const char* json) { return Config::from(Value::fromJson(json)); }

// The support rows are out of order on purpose. The parsed list starts with 3001, and the highest
// prop is 3002 because its 50 beats the 20 of 3003, although 3003 has the larger id. Place 2 has a
// chosen count of 0 and row 6 is no place, which leaves places 1 and 3.
const char* const manyPlaces = R"({
  "info": [12, 100, 0, 6],
  "reward": [[1, 1, [[[2, 1, 0, 5]], [], []]], [2, 0, [[], [], []]], [3, 2, [[], [[2, 3, 0, 1]], []]],
             [6, 0, [[], [], [[2, 9, 0, 1]]]]],
  "support": [[3002, 50, [[[2, 30, 0, 1]]]], [3001, 10, [[[2, 31, 0, 1]]]], [3003, 20, []]],
  "totalReward": [[1, 1, [[1, 4, 0, 100]]], [2, 50, [[1, 4, 0, 10]]]]})";

TEST(ShowConfig, ReadsPlacesPropsAndTiers) {
  const Config config = configOf(manyPlaces);
  EXPECT_EQ(config.officeLimit, 12);
  EXPECT_EQ(config.rankLimit, 100);
  EXPECT_EQ(config.vipLimit, 6);
  ASSERT_EQ(config.places.size(), 2u) << "closed places are dropped";
  EXPECT_EQ(config.places[0].placeID, 1);
  EXPECT_EQ(config.places[1].drawn, (Awards{Award::prop(3)}));
  EXPECT_EQ(config.open.singleID, 0);
  EXPECT_EQ(config.props.front().propID, 3001);
  EXPECT_EQ(config.hightPropID, 3002);
  EXPECT_EQ(config.tiers.back().max, 50);
}

TEST(ShowConfig, AnEmptyRecordHasNothingToOffer) {
  const Config config = configOf("{}");
  EXPECT_TRUE(config.places.empty());
  EXPECT_TRUE(config.open.open.empty());
  EXPECT_EQ(config.hightPropID, 0);
  EXPECT_EQ(config.prop(3001), nullptr);
  EXPECT_FALSE(isChanceRankClaimable(config, 1));
}

std::vector<std::string> texts(const RuleTexts& rules) {
  std::vector<std::string> read;
  // A label that starts with an ideographic space is mere indentation, so the words are taken from
  // the row's text instead.
  for (const RuleRow& row : rules) read.push_back(row.label.starts_with("\u3000") ? row.text : row.label);
  return read;
}

TEST(ShowConfig, RulesFollowTheModeAndTheSupportCondition) {
  const Config many = configOf(manyPlaces);
  const std::vector<std::string> rules =
      texts(ruleTexts(many, {.kind = sons, .supportFlag = 3, .openHour = 10, .officeName = "正三品"}));
  ASSERT_EQ(rules.size(), 19u);
  EXPECT_EQ(rules[1], "1.活动首日10点开放参选");
  EXPECT_EQ(rules[2], "2.大人只能选择1个宫殿且只能派遣1名男子嗣参选");
  EXPECT_EQ(rules[3], "3.子嗣参选驸马后，无论中选与否都将无法进行联姻");
  EXPECT_EQ(rules[5], "1.大人官品达到正三品，子嗣可参选");
  EXPECT_EQ(rules[10], "3.基础概率=（参选子嗣总属性/参选宫殿所有子嗣总属性）/2");
  EXPECT_EQ(rules[15], "1.大人在本区势力排名100名以内或VIP等级≥6时可使用声援道具声援参选子嗣");
  EXPECT_EQ(rules[17], "概率排名规则：");

  // Place 1 is closed and row 6 is no place, so 4 is the single open place and the rule drops the
  // choice among palaces. The second info number, 0, is the rank limit quoted further down.
  const Config single = configOf(R"({"info": [1, 0], "reward": [[1, 0, []], [4, 3, []], [6, 0, []]]})");
  const RuleTexts one = ruleTexts(single, {.kind = daughters, .supportFlag = 1});
  ASSERT_EQ(one.size(), 15u) << "one support row, no chance-rank rows";
  EXPECT_EQ(one[2].text, "2.大人只能派遣1名女子嗣前往秀场参选");
  EXPECT_EQ(one[2].label, "\u3000\u3000\u3000\u3000\u3000");
  EXPECT_EQ(one[14].label, "声援规则：");
  EXPECT_EQ(one[14].text, "使用声援道具声援参选子嗣可提升参选子嗣声援分数，并获得随机道具奖励");

  // Flag 2 puts a numbered condition at index 15, which pushes the support text to index 16 as
  // item 2; flag 1 has just that text, unnumbered, at index 14.
  const RuleTexts ranked = ruleTexts(single, {.kind = daughters, .supportFlag = 2});
  EXPECT_EQ(ranked[15].text, "1.大人在本区势力排名0名以内时可使用声援道具声援参选子嗣");
  EXPECT_EQ(ranked[16].text, "2.使用声援道具声援参选子嗣可提升参选子嗣声援分数，并获得随机道具奖励");
}

TEST(ShowConfig, WhichAwardsAreOwed) {
  const Config config = configOf(manyPlaces);
  EXPECT_TRUE(isSelectionClaimable(config, 3, 3));
  EXPECT_FALSE(isSelectionClaimable(config, 3, 0)) << "before settlement";
  EXPECT_FALSE(isSelectionClaimable(config, 3, 6)) << "place 3 has no not-chosen awards, row 6 is closed";
  // Here place 2 is open and its third award list, the one for those not chosen, has an entry, so
  // outcome 6 is owed.
  const Config consoled = configOf(R"({"reward": [[2, 1, [[], [], [[2, 9, 0, 1]]]]]})");
  EXPECT_TRUE(isSelectionClaimable(consoled, 2, 6));
  EXPECT_FALSE(isSelectionClaimable(consoled, 2, 0));

  // The tiers cover ranks 1 to 1 and 2 to 50, both ends included.
  for (const auto& [rank, owed] : {std::pair{0, false}, {1, true}, {50, true}, {51, false}, {-1, false}})
    EXPECT_EQ(isChanceRankClaimable(config, rank), owed) << rank;
}

TEST(ShowConfig, AFiveFoldSupportNoticesEachPropSpent) {
  const OwnNotice whole{.userID = 7, .nickname = "我", .server = 2, .supportedName = "他", .score = 300};
  // The score is divided among the notices, 300 / 3 = 100 each. The count is held to five, so a
  // huge number cannot build a huge list.
  const std::vector<OwnNotice> three = ownNotices(whole, 3);
  ASSERT_EQ(three.size(), 3u) << "three props held of a five-fold support";
  EXPECT_EQ(three[0].score, 100);
  EXPECT_EQ(ownNotices(whole, 1).at(0).score, 300);
  EXPECT_TRUE(ownNotices(whole, 0).empty());
  EXPECT_EQ(ownNotices(whole, 1'000'000'000).size(), 5u);
}

}  // namespace
}  // namespace show
