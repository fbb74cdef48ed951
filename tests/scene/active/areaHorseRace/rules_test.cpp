/*
 * Checks the race's rules as plain functions of the times, rows and settings handed to them,
 * without login, screen or server. The clock tests pass in both the present second and the coming
 * midnight, so each boundary can be tried one second to either side. The others cover the rule
 * texts, the limits on settings read from JSON, the order of the tiers, who may claim, and the
 * warehouse's shelves.
 */
#include "scene/active/areaHorseRace/rules.hpp"
#include "scene/active/areaHorseRace/rows.hpp"

#include <gtest/gtest.h>

namespace areaHorseRace {
namespace {

constexpr int64_t day = 86400, hour = 3600;
constexpr int64_t midnight = 20 * day;                                      // the coming one
// The day's hours are counted back from the midnight that ends it, 24 - 14 = 10 and 24 - 2 = 22,
// and must agree with pStart and pEnd in raceTime().
constexpr int64_t start = midnight - 14 * hour, end = midnight - 2 * hour;  // 10 to 22 o'clock

ActivityTime raceTime() {
  ActivityTime time;
  // The race began two days ago and runs for three more, so today is a full race day and neither
  // end cuts into its hours.
  time.aStart = midnight - 2 * day;
  time.aEnd = midnight + 3 * day;
  time.pStart = 10;
  time.pEnd = 22;
  return time;
}

TEST(HorseRules, DailyWindow) {
  using boss::Window;
  // An open window counts down to midnight, not to pEnd: 14 hours at 10 o'clock, and still 2 hours
  // and 1 second just before 22. Before the hours the seconds run to the opening. At aEnd the
  // state is over, which takes precedence over the hours of the day.
  const std::tuple<int64_t, Window, int64_t> cases[] = {
      {start - 1, Window::beforeHours, 1},   {start, Window::open, 14 * hour},
      {end - 1, Window::open, 2 * hour + 1}, {end, Window::afterHours, 0},  // shut at pEnd o'clock itself
      {raceTime().aEnd, Window::over, 0},    {raceTime().aEnd - 1, Window::afterHours, 0},
  };
  for (const auto& [now, status, seconds] : cases) {
    const boss::WindowStatus got = dailyStatus(raceTime(), now, midnight);
    EXPECT_EQ(got.status, status) << now;
    EXPECT_EQ(got.seconds, seconds) << now;
  }
}

TEST(HorseRules, FormingWindow) {
  const ActivityTime time = raceTime();
  // Forming lasts one day here and so ends well before today's hours. Its last second, with 0
  // left, still belongs to it.
  const int64_t formed = time.aStart + day;
  // Racing counts down to the end of the whole activity, not of the day: at 22 o'clock today 3
  // days and 2 hours are left.
  const std::pair<int64_t, Timed<Forming>> cases[] = {
      {time.aStart, {Forming::racing, time.aEnd - time.aStart}},  // the window opens after its first second
      {time.aStart + 1, {Forming::forming, day - 1}},
      {formed, {Forming::forming, 0}},
      {start - 1, {Forming::racing, time.aEnd - start + 1}},  // before today's hours on a race day
      {end, {Forming::racing, time.aEnd - end}},              // a second longer than the daily window
      {end + 1, {Forming::closedToday, 0}},
      {time.aEnd - 1, {Forming::closedToday, 0}},  // play's last second
      {time.aEnd, {Forming::over, 0}},
  };
  for (const auto& [now, expected] : cases)
    EXPECT_EQ(formingStatus(time, day, now, midnight), expected) << now;
}

// Open from aStart through iEnd, both seconds included; the settlement counts down from aEnd, its last second
// not, and the reward waits for the second after it.
TEST(HorseRules, OpenSpanAndSettlement) {
  const ActivityTime time{.iStart = 1000, .aStart = 2000, .aEnd = 5000, .computeTime = 300, .iEnd = 9000};
  // The settlement ends at 5000 + 300 = 5300: 5299 still settles, 5300 does neither, and 5301 is
  // settled. Settled has no end of its own and stays true at 9001, when the race is shut.
  const std::tuple<int64_t, bool, bool, bool> cases[] = {
      {1999, false, false, false}, {2000, true, false, false}, {4999, true, false, false},
      {5000, true, true, false},   {5299, true, true, false},  {5300, true, false, false},
      {5301, true, false, true},   {9000, true, false, true},  {9001, false, false, true},
  };
  for (const auto& [now, isOpen, settling, settled] : cases) {
    EXPECT_EQ(isRaceOpen(time, now), isOpen) << now;
    EXPECT_EQ(isSettling(time, now), settling) << now;
    EXPECT_EQ(isSettled(time, now), settled) << now;
  }
  // A settlement that outlasts the claiming leaves the race shut after iEnd all the same, and still counts
  // down to its own end.
  const ActivityTime late{.aStart = 2000, .aEnd = 5000, .computeTime = 5000, .iEnd = 9000};
  // The settlement ends at 5000 + 5000 = 10000, past iEnd, so from 9001 through 9999 a race that
  // is shut is still settling.
  for (const auto& [now, isOpen, settling, settled] : {std::tuple{9000, true, true, false},
                                                       {9001, false, true, false},
                                                       {9999, false, true, false},
                                                       {10000, false, false, false},
                                                       {10001, false, false, true}}) {
    EXPECT_EQ(isRaceOpen(late, now), isOpen) << now;
    EXPECT_EQ(isSettling(late, now), settling) << now;
    EXPECT_EQ(isSettled(late, now), settled) << now;
  }
}

TEST(HorseRules, RulesQuoteTheServersFiguresButAlwaysThreeRaces) {
  // The rest is given in hours and quoted in minutes, 2 × 60 = 120. The number of races is not
  // passed at all, because the text fixes it at three.
  const RuleTexts rules = horseRules({.penalty = 30, .raceSeconds = 60, .restHours = 2});
  ASSERT_EQ(rules.size(), 6u);
  // The label is blank but not empty: it holds five full-width spaces.
  EXPECT_EQ(rules[2].label, "\u3000\u3000\u3000\u3000\u3000");
  EXPECT_EQ(rules[3].text,
            "3、比赛中道路上会随机出现障碍物，玩家向上滑动屏幕控制马匹跳起躲避，每次躲避失败扣除30米成绩");
  EXPECT_EQ(rules[5].text, "玩家每日有三次比赛机会，每次比赛时间60秒，冷却时间120分钟");
  // The rest comes in hours, and half of one is half an hour.
  for (const auto& [hours, minutes] : {std::pair{"0.5", "30"}, {"1.25", "75"}, {"0.01", "0.6"}}) {
    // The rest is the fifth figure of the settings. Its fraction must survive the reading, since
    // 0.01 hours become 0.6 minutes in the text.
    const Settings settings =
        Settings::from(Value::fromJson(concat("[0, 5, 100, 3, ", hours, ", 60, 30, 24, 0]")));
    // Only the rest is set, so the length of a race reads 0 seconds here.
    EXPECT_EQ(horseRules({.restHours = settings.restHours})[5].text,
              concat("玩家每日有三次比赛机会，每次比赛时间0秒，冷却时间", minutes, "分钟"));
  }
}

TEST(HorseRules, TheRestEndHoldsWithinTheActivitysTimes) {
  // A time below zero is held at 0 and one past the clock's range at latestSecond; a time in
  // between is kept as sent.
  for (const auto& [sent, held] : {std::pair{"-9223372036854775807", int64_t{0}},
                                   {"9223372036854775807", ActivityTime::latestSecond},
                                   {"1700000000", int64_t{1'700'000'000}}})
    EXPECT_EQ(Settings::from(Value::fromJson(concat("[", sent, ", 5, 100, 3, 2, 60, 30, 24, 0]"))).restedAt,
              held)
        << sent;
}

TEST(HorseRules, TiersSortByFirstRankThenKind) {
  // Each row holds the first rank, the last rank, the kind and the awards. A and B share their
  // ranks, so only the kind puts B first.
  std::vector<TierRow> tiers = {{1, 1, 2, "A"}, {2, 5, 1, "C"}, {1, 1, 1, "B"}, {2, 5, 2, "D"}};
  sortTiers(tiers);
  EXPECT_EQ(tiers, (std::vector<TierRow>{{1, 1, 1, "B"}, {1, 1, 2, "A"}, {2, 5, 1, "C"}, {2, 5, 2, "D"}}));
}

TEST(HorseRules, OnlyAPlacedUnclaimedTeamWithinTheTiersMayClaim) {
  const std::vector<TierRow> tiers = {{1, 1, 1, {}}, {2, 50, 1, {}}};
  // The tiers reach to place 50, so 50 may claim and 51 may not. Neither -1 nor 0 is a place, a
  // number sent as text counts like a number, and other text is no rank. An award already claimed
  // rules out even the first place.
  const std::tuple<bool, Value, bool> cases[] = {
      {false, 50, true}, {false, 51, false}, {false, -1, false},         {false, 0, false},
      {true, 1, false},  {false, "7", true}, {false, "暂无排名", false},
  };
  for (const auto& [claimed, rank, expected] : cases) {
    EXPECT_EQ(mayClaim(claimed, Rank::from(rank), tiers), expected) << rank.toJson();
  }
  // Without tiers no place can be claimed, the first included.
  EXPECT_FALSE(mayClaim(false, Rank(1), {}));
}

TEST(HorseRules, WarehouseShowsEachPropOnce) {
  // A prop is shelved under the first row that holds it: 488 under 1, 489 under 2 and 490 under 4.
  // Rows 3 and 5 add nothing new and row 6 is empty, so none of them gets a shelf.
  const std::vector<std::pair<int, std::vector<int>>> rows = {{1, {488}}, {2, {488, 489}},      {3, {489}},
                                                              {4, {490}}, {5, {488, 489, 490}}, {6, {}}};
  EXPECT_EQ(warehouseShelves(rows), (std::vector<Shelf>{{1, 488}, {2, 489}, {4, 490}}));
}

}  // namespace
}  // namespace areaHorseRace
