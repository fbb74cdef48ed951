/*
 * Checks the rules that need no server: packing point ids, the phases and countdown of the
 * campaign, the route map's measures, and the servants' fights, buffs and order. Times and answers
 * are passed in as plain values, so each edge can be hit to the second. The servant tests feed one
 * book with an answer and then change it step by step, so the order of their calls matters.
 */
#include <gtest/gtest.h>

#include "scene/active/whiteReligion/model/routeMap.hpp"
#include "scene/active/whiteReligion/model/servants.hpp"
#include "scene/active/whiteReligion/model/texts.hpp"
#include "scene/active/whiteReligion/rules/phases.hpp"
#include "tools/timelib.hpp"

namespace whiteReligion {
namespace {

TEST(WhiteReligionRules, PointIDsPackRoutePlateLevelAndNumber) {
  // The id is route × 100,000,000 + plate × 100,000 + level × 100 + number: 100,000,000 + 200,000
  // + 500 + 11 gives 100200511.
  EXPECT_EQ(PointID::split(100200511), (PointID{1, 2, 5, 11}));
  for (int route = 1; route <= 8; ++route) {
    // Plate and level have three digits each and the number two, so 999 and 99 are the largest
    // that do not spill into the next field.
    for (const int plate : {1, 2, 57, 999}) {
      for (const int level : {1, 4, 100, 999}) {
        for (const int pointNo : {0, 11, 42, 99}) {
          const PointID id{route, plate, level, pointNo};
          EXPECT_EQ(PointID::split(getPointID(route, plate, level, pointNo)), id) << id.id();
        }
      }
    }
  }
  // The first plate holds four levels and later ones three, so plate 3, level 2 is 4 + 3 + 2 = 9.
  EXPECT_EQ(computeLevel(1, 4), 4);
  EXPECT_EQ(computeLevel(2, 1), 5);
  EXPECT_EQ(computeLevel(3, 2), 9);
  // The hundreds decide the kind: 399 is still 3, a boss. Zero, negative values and 12 hundreds
  // have no kind.
  for (const auto& [value, type] : {std::pair{0, PointType::none},
                                    {-300, PointType::none},
                                    {101, PointType::soldier},
                                    {399, PointType::boss},
                                    {901, PointType::pack},
                                    {1201, PointType::none}}) {
    EXPECT_EQ(getPointType(value), type) << value;
  }
}

TEST(WhiteReligionRules, TheDayRunsThroughItsPhasesAtTheirEdges) {
  // This is the midnight that ends the day, so the hours are counted back from it and the wait
  // after closing runs to it.
  const int64_t midnight = 1'000'000'000;
  const DailyHours hours{midnight - 12 * 3600, midnight - 2 * 3600};  // 12 to 22
  const ActivityTime time{.iStart = midnight - 86400 * 3,
                          .aStart = midnight - 86400 * 2,
                          .aEnd = midnight + 86400,
                          .computeTime = 3600,
                          .iEnd = midnight + 86400 * 2};
  struct Case {
    int64_t now;
    Phase phase;
    const char* text;
    int64_t bound;
  };
  // Each phase still holds at its closing second and the next begins one second later: at
  // hours.open the day has not started, at hours.close it is still running.
  const Case cases[] = {
      {time.iStart - 1, Phase::before, "活动未开始", time.iStart},
      {time.iStart, Phase::preview, "活动未开始", time.aStart},
      {time.aStart, Phase::preview, "活动未开始", time.aStart},
      {time.aStart + 1, Phase::beforeHours, "当天活动未开始", hours.open},
      {midnight - 14 * 3600, Phase::beforeHours, "当天活动未开始", hours.open},
      {hours.open, Phase::beforeHours, "当天活动未开始", hours.open},
      {hours.open + 1, Phase::open, "", hours.close},
      {hours.close, Phase::open, "", hours.close},
      {hours.close + 1, Phase::afterHours, "当天活动已结束", midnight},
      {time.aEnd, Phase::afterHours, "当天活动已结束", midnight},
      {time.aEnd + 1, Phase::settling, "活动已结束", time.aEnd + 3600},
      {time.aEnd + 3600, Phase::settling, "活动已结束", time.aEnd + 3600},
      {time.aEnd + 3601, Phase::claiming, "活动已结束", time.iEnd},
      {time.iEnd, Phase::claiming, "活动已结束", time.iEnd},
      {time.iEnd + 1, Phase::over, "活动已结束", time.iEnd},
  };
  for (const Case& c : cases) {
    const TimeStatus status = timeStatus(time, c.now, hours, midnight);
    EXPECT_EQ(status.phase, c.phase) << c.now - midnight;
    EXPECT_EQ(status.text, c.text) << c.now - midnight;
    EXPECT_EQ(status.bound, c.bound) << c.now - midnight;
  }
  // The settlement counts as done at its last second already, while the phase above still reads
  // settling there.
  EXPECT_FALSE(isSettled(time, time.aEnd + 3599));
  EXPECT_TRUE(isSettled(time, time.aEnd + 3600));
}

// A settlement that outlasts the end of claiming still runs to its own end, and no claiming follows it.
TEST(WhiteReligionRules, ASettlementThatOutlastsTheClaimsRunsToItsOwnEnd) {
  // The settlement ends at 300 + 500 = 800, long after the claims end at 400.
  const ActivityTime time{.iStart = 100, .aStart = 200, .aEnd = 300, .computeTime = 500, .iEnd = 400};
  const DailyHours hours{.open = 0, .close = 1000};
  for (const int64_t now : {301, 399, 400, 401, 799, 800}) {
    const TimeStatus status = timeStatus(time, now, hours, 1000);
    EXPECT_EQ(status.phase, Phase::settling) << now;
    EXPECT_EQ(status.bound, 800) << now;
  }
  // Once over, the bound is the end of the claims again, even though it lies before the
  // settlement's end.
  const TimeStatus after = timeStatus(time, 801, hours, 1000);
  EXPECT_EQ(after.phase, Phase::over);
  EXPECT_EQ(after.bound, 400);
  EXPECT_EQ(countdownAt(time, 401), (Countdown{"结算倒计时：", timelib::format(399)}));
  EXPECT_EQ(countdownAt(time, 799), (Countdown{"结算倒计时：", timelib::format(1)}));
  EXPECT_EQ(countdownAt(time, 800), (Countdown{"活动已结束", ""}));
}

TEST(WhiteReligionRules, TheCountdownTurnsOnTheFirstSecondOfEachPhase) {
  const ActivityTime time{
      .iStart = 1000, .aStart = 2000, .aEnd = 90'000, .computeTime = 3600, .iEnd = 200'000};
  // Unlike the phases, the label changes on the boundary second itself: at 2000 it already counts
  // the 90,000 − 2000 = 88,000 seconds to the end.
  const std::tuple<int64_t, const char*, int64_t> cases[] = {
      {999, "活动开始倒计时：", 1001}, {1999, "活动开始倒计时：", 1},  {2000, "活动倒计时：", 88'000},
      {89'999, "活动倒计时：", 1},     {90'000, "结算倒计时：", 3600}, {93'599, "结算倒计时：", 1}};
  for (const auto& [now, label, left] : cases) {
    EXPECT_EQ(countdownAt(time, now), (Countdown{label, timelib::format(left)})) << now;
  }
  for (const int64_t now : {93'600, 200'000, 200'001})
    EXPECT_EQ(countdownAt(time, now), (Countdown{"活动已结束", ""})) << now;
}

TEST(WhiteReligionRules, TheRouteMapDrawsPlatesAndMovesItsBackground) {
  // One level beyond the player's is shown, held to the last one, and 0 stays 0.
  EXPECT_EQ(showLevel(0, 34), 0);
  EXPECT_EQ(showLevel(1, 34), 2);
  EXPECT_EQ(showLevel(1, 1), 1);
  EXPECT_EQ(showLevel(5, 34), 6);
  EXPECT_EQ(showLevel(34, 34), 34);
  // From level 5 the figures fall by 200 a level: 18,560 − 85 × 200 = 1560 at level 90, and 360 at
  // 96. Level 97 gives 0 and not 160.
  for (const auto& [level, offset] : {std::pair{1, 16 * 1200.0 + 200},
                                      {5, 560 + 15 * 1200.0},
                                      {90, 1560.0},
                                      {96, 360.0},
                                      {97, 0.0},
                                      {100, 0.0}}) {
    EXPECT_DOUBLE_EQ(backgroundOffset(level, 100, 34), offset) << level;
  }
  // Going from 34 to 35 adds half of 1200, so the halving must not be done in whole numbers.
  EXPECT_DOUBLE_EQ(backgroundOffset(1, 100, 35), 16.5 * 1200 + 200) << "a half plate";

  // Each row holds a route, its members and its progress, which is divided by 100 here: 25 gives
  // 0.25.
  const auto shares = lineData({{1, 10, 50}, {2, 20, 100}, {1, 11, 25}}, 100);
  EXPECT_EQ(shares.size(), 2u);
  EXPECT_DOUBLE_EQ(shares.at(1).progress, 0.25) << "the later row holds";
  EXPECT_EQ(shares.at(1).members, 11);
  EXPECT_DOUBLE_EQ(shares.at(2).progress, 1);
  // Progress far outside an int's range is held to a share between 0 and 1.
  const auto damaged = lineData({{1, 10, -5'000'000'000'000}, {2, 20, 5'000'000'000'000}}, 100);
  EXPECT_DOUBLE_EQ(damaged.at(1).progress, 0);
  EXPECT_DOUBLE_EQ(damaged.at(2).progress, 1);
}

TEST(WhiteReligionRules, AServantIsUsedUpAtTwoFightsAndHisBoughtRestores) {
  using enum boss::ServantState;
  ServantBook book;
  // A fight row holds the servant, whether he is spent, and his number of fights; the last list
  // holds extra restores. A spent servant can be restored while his fights are below 2 plus his
  // extras: servant 4 has 2 of 3 and can, servant 5 has 3 of 3 and cannot. Servant 6 is not spent,
  // so his count does not matter.
  book.handleFight(
      Value::fromJson("[[[2, 1, 1], [3, 1, 2], [4, 1, 2], [5, 1, 3], [6, 0, 2]], [], [[4, 1], [5, 1]]]"));
  const std::pair<int, boss::ServantState> cases[] = {{1, free},       {2, restorable}, {3, usedUp},
                                                      {4, restorable}, {5, usedUp},     {6, free}};
  for (const auto& [servantID, state] : cases) EXPECT_EQ(book.state(servantID), state) << servantID;

  book.spend(1);
  EXPECT_EQ(book.state(1), restorable) << "a first fight makes a row {id, 1, 1}";
  // A restore clears the spent mark only. His one fight stays counted, so the next makes two and
  // uses him up.
  book.restore(2);
  EXPECT_EQ(book.state(2), free);
  book.spend(2);
  EXPECT_EQ(book.state(2), usedUp) << "the restore kept his count";

  // Counts at the top of an answer's range: fights past any limit, and restores past any fights.
  ServantBook damaged;
  // Adding a fight to the first count, or the limit of two to the second servant's restores, would
  // overflow if the numbers were taken as sent.
  damaged.handleFight(Value::fromJson("[[[7, 1, 9223372036854775807], [8, 0, 0]], [], [[8, 2147483647]]]"));
  damaged.spend(7);
  EXPECT_EQ(damaged.state(7), usedUp);
  damaged.spend(8);
  EXPECT_EQ(damaged.state(8), restorable);
}

TEST(WhiteReligionRules, BuffsChangeThePowerAndTheOrder) {
  ServantBook book;
  // A buff row holds the servant, his gain and his loss in percent. Servant 1 has 20 − 30 = −10,
  // so 1000 becomes 900, and a loss of 150 stops at zero power.
  book.handleFight(Value::fromJson("[[[3, 1, 1]], [[1, 20, -30], [2, 0, -150]], [[9, 2]]]"));
  EXPECT_DOUBLE_EQ(book.fight(1, 1000), 900);
  EXPECT_DOUBLE_EQ(book.fight(2, 1000), 0);
  EXPECT_DOUBLE_EQ(book.fight(4, 1000), 1000);
  EXPECT_EQ(book.buff(9)->extraRestores, 2) << "an extra restore without a buff row makes one";

  // Kind 1 changes power, with gains and losses kept in separate fields, so the later +15 leaves
  // the −10 standing. Kind 2 adds restores.
  book.setServantAdd(7, 1, -10);
  EXPECT_EQ(*book.buff(7), (ServantBuff{7, 0, -10, 0}));
  book.setServantAdd(7, 2, 1);
  EXPECT_EQ(*book.buff(7), (ServantBuff{7, 0, -10, 1}));
  book.setServantAdd(7, 1, 15);
  EXPECT_EQ(*book.buff(7), (ServantBuff{7, 15, -10, 1}));
  // Restores from a damaged answer hold at the top of their count.
  ServantBook damaged;
  // A double this large has no int equivalent, so it has to be limited before it is converted, and
  // the further 5 must not push the count past its top.
  damaged.setServantAdd(8, 2, 1e300);
  damaged.setServantAdd(8, 2, 5);
  EXPECT_EQ(damaged.buff(8)->extraRestores, std::numeric_limits<int>::max());
  std::vector<int> ids;
  for (const ServantBuff& row : book.getFightList()) ids.push_back(row.servantID);
  // The list goes by servant id and not by the order of adding, and includes servant 9, who has
  // restores but no power change.
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 7, 9}));

  using enum boss::ServantState;
  const std::vector<boss::ServantPower> servants{{5, 20}, {6, 10}, {3, 5}, {1, 15}};
  // True puts the weakest first and false the strongest, by buffed power: 15 × 0.9 = 13.5 lies
  // between 10 and 20. The spent servant 3 comes last both ways, although his power of 5 is the
  // smallest.
  EXPECT_EQ(book.order(servants, true),
            (std::vector<boss::ServantTurn>{{6, free}, {1, free}, {5, free}, {3, restorable}}));
  EXPECT_EQ(book.order(servants, false),
            (std::vector<boss::ServantTurn>{{5, free}, {1, free}, {6, free}, {3, restorable}}))
      << "servant 1 fights with 15 × 0.9";
}

TEST(WhiteReligionRules, ChestRewardsGoHeaviestFirst) {
  const std::vector<WeightedProp> sorted = getBoxAward({{11, 5}, {12, 9}, {10, 5}, {3, 1}});
  EXPECT_EQ(sorted, (std::vector<WeightedProp>{{12, 9}, {10, 5}, {11, 5}, {3, 1}}));
  EXPECT_EQ(powerChange(-10), "战力-10%");
  EXPECT_EQ(powerChange(0), "战力+0%");
  // An enemy without a line of his own gets an empty text.
  EXPECT_EQ(npcChat(4001), "");
  for (const int npcID : {1001, 1002, 1003, 2001, 2002, 2003, 3001}) EXPECT_NE(npcChat(npcID), "") << npcID;
  EXPECT_EQ(ruleTexts().size(), 7u);
}

}  // namespace
}  // namespace whiteReligion
