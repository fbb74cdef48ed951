/*
 * Checks how lists of awards change the player's household, which ceremonies they set off, how
 * entries are named and summed, and how a rank is read. An entry is a row of kind, ID, sub ID and
 * amount, and award or reduce applies a list from front to back. The fixture replaces the
 * ceremonies with functions that append to shown, so their order can be compared as one string.
 */
#include "model/modelTest.hpp"
#include "model/rank.hpp"
#include "util/text.hpp"

namespace {

using namespace userModel;

class AwardTest : public ModelTest {
 protected:
  AwardTest() {
    state<Ceremonies>() = {
        .honor = [this](int id) { shown += concat("honor", id, " "); },
        .fashion = [this](int id) { shown += concat("fashion", id, " "); },
        .skin = [this](int id) { shown += concat("skin", id, " "); },
        .badge = [this](const Award& badge) { shown += concat("badge", badge.badgeMode, " "); }};
  }
  std::string shown;
};

TEST_F(AwardTest, OneListChangesTheWholeHousehold) {
  // Order matters: the 5 levels for servant 1 come before its unlock and are lost, and the 9 after
  // it raise level 1 to 10. The wife's 9 favour also precede her unlock, so she stays at 1.
  award(awards("[[1,4,0,30],[2,7,0,2],[3,1,9,5],[3,1,17,1],[3,1,9,9],[4,1,1,9],[4,1,4,1],[6,2,0,1]]"));
  EXPECT_EQ(player.gold, 30);
  EXPECT_EQ(propNumber(7), 2);
  EXPECT_EQ(servant(1)->lv, 10) << "levels before the unlock do not count";
  EXPECT_EQ(wife(1)->favor, 1);
  EXPECT_EQ(player.foodLV, 2);
  // Force 54 * 20 * 0.2 + 200, and 100 from the wife; brains 54 * 3 * 0.2 + 30.
  EXPECT_EQ(getInfluence(), 516 + 62);
  EXPECT_EQ(servant(1)->getFightValue(), 1'000'516);
  award(awards("[[4,1,1,49],[3,1,17,1]]"));
  // The 2 percent falls on the servant's own 416 and not on the wife's 100: 516 + 8.32 shows as
  // 524, where 2 percent of 516 would give 526.
  EXPECT_EQ(getForce(), 524) << "her second skill adds 2 %";
  EXPECT_EQ(player.unLockServantList, std::vector{1});
}

TEST_F(AwardTest, StocksStopAtZeroButExperienceDoesNot) {
  award(awards("[[1,2,0,300],[1,5,0,300],[1,12,0,5]]"));
  reduce(awards("[[1,2,0,500],[1,5,0,500]]"));
  EXPECT_EQ(player.money, 0);
  EXPECT_EQ(player.exp, -200);
  EXPECT_EQ(player.alliance.contributionAll, 5);
}

TEST_F(AwardTest, WhatIsUnknownOrWildSpoilsNothingElse) {
  // The empty row is passed over, but null ends the list: gold is 5 and the 100 behind it never
  // arrives. Two amounts of 9e18 exceed the int64 range, so food stops at its top.
  award(
      awards("[[77,1,0,1],[1,99,0,1],[2,404,0,1],[3,404,17,1],[4,404,4,1],[11,404,1,1],[],"
             "[1,3,0,9e18],[1,3,0,9e18],[1,4,0,5],null,[1,4,0,100]]"));
  EXPECT_EQ(player.gold, 5);
  EXPECT_EQ(player.food, INT64_MAX);
}

TEST_F(AwardTest, OnlyGainsHaveCeremonies) {
  const Awards list = awards("[[2,62,0,1],[2,84,0,1],[2,7,0,1],[8,5,0,1],[10,1,0,1,2,99],[2,63,0,1]]");
  award(list);
  EXPECT_EQ(std::exchange(shown, ""), "honor62 fashion84 skin5 badge2 honor63 ");
  reduce(list);
  // Skin 5 is a gain but isShowSkin silences it; the other two entries are losses. Skin counts
  // have no floor at zero, so skin 6 ends at -1.
  award(awards("[[8,5,0,1],[8,6,0,-1],[2,62,0,-1]]"), {.isShowSkin = false});
  EXPECT_EQ(shown, "");
  EXPECT_EQ(propNumber(84), 0);
  EXPECT_EQ(player.skinProps[5].number, 1);
  EXPECT_EQ(player.skinProps[6].number, -1);
}

TEST_F(AwardTest, OneVipCompanionReplacesAnother) {
  award(awards("[[1,33,0,1406],[1,32,0,637],[1,33,0,1407]]"));
  // 1407 takes the place of 1406, while 637, which came under another ID, stays.
  EXPECT_EQ(player.hasVipProp, (std::map<int, int>{{637, 637}, {1406, 0}, {1407, 1407}, {1408, 0}}));
}

TEST_F(AwardTest, AChildGainsQuartersAndKeepsAtLeastOne) {
  Child& son = player.childs[1];
  son.base = {10, 200, 10, 10};
  award(awards("[[11,1,1,10]]"));
  EXPECT_EQ(son.propAddValue.force, 2.5);
  award(awards("[[11,1,1,-400],[11,1,2,100]]"));
  // A quarter of -400 takes 100 from each attribute. The second goes from 2.5 to -97.5; the others
  // stop at -9, which leaves 1 of their base 10. Sub ID 2 then adds 100 percent, so 102.5 becomes
  // 205 and 1 becomes 2.
  EXPECT_EQ(son.propAddValue, (Attributes{-9, -97.5, -9, -9}));
  EXPECT_EQ(son.attributes, (Attributes{2, 205, 2, 2}));
}

TEST_F(AwardTest, NamesEveryKind) {
  const std::pair<const char*, const char*> cases[] = {
      {"[1,2,0,1]", "银两"},      {"[2,7,0,1]", "丹"},   {"[3,1,2,3]", "智力属性+300"},
      {"[3,1,11,1]", "书籍经验"}, {"[3,1,17,1]", "甲"},  {"[4,1,2,1]", "魅力值"},
      {"[4,1,4,1]", "丙"},        {"[8,5,0,1]", "霓裳"}, {"[11,1,2,1]", "总属性"},
      {"[11,1,3,1]", ""},         {"[2,404,0,1]", ""}};
  for (const auto& [entry, name] : cases) EXPECT_EQ(getFormatName(Award::from(Value::fromJson(entry))), name);
}

TEST(AwardList, SumsEntriesOfOneKindIdAndSubIdWhereTheFirstStood) {
  const Awards merged = Award::summed(Award::listFrom(
      Value::fromJson("[[13, 3, 0, 1], [2, 3198, 0, 2], [13, 3, 0, 2], [2, 3198, 1, 5], [2, 3198, 0, 1]]")));
  // Prop 3198 with sub ID 0 sums to 2 + 1 = 3 in its first place, and the row with sub ID 1 stays
  // apart.
  EXPECT_EQ(
      merged,
      (Awards{{Award::Kind::cardDraw, 3, 0, 3}, Award::prop(3198, 3), {Award::Kind::prop, 3198, 1, 5}}));
  // Amounts from a damaged answer hold at the top of the range.
  EXPECT_EQ(Award::summed(Award::listFrom(Value::fromJson("[[2, 1, 0, 9223372036854775807], [2, 1, 0, 5]]")))
                .at(0)
                .amount,
            std::numeric_limits<int64_t>::max());
}

TEST(Rank, IsAPlaceOrAText) {
  EXPECT_EQ(Rank::from("12"), Rank(12));
  EXPECT_TRUE(Rank(3).isWithin(1, 3));
  const Rank outside = Rank::from("10000+");
  // A text is never within a range, however wide, and numberOr gives the fallback for it while
  // text still returns it.
  EXPECT_FALSE(outside.isPlaced() || outside.isWithin(1, 20000));
  EXPECT_EQ(outside.text("无"), "10000+");
  EXPECT_EQ(outside.numberOr("未上榜"), "未上榜");
  EXPECT_EQ(Rank::from({}).text("无"), "无");
}

}  // namespace
