/*
 * Plays the wall-defence event at two levels. Literal move rows are applied to a small City built
 * from a literal Config, which pins the arithmetic of levels, events and achievements; a
 * DefendCityViewModel, partly behind a logged-in game, covers the clock, the entry dot, a whole
 * run of patrols and the entry conditions. Moves change the fixture's city as they are made, so
 * the order of make calls within a test matters.
 */
#include "gamelib/player/redPoint.hpp"
#include "model/userModel.hpp"
#include "scene/active/defendCity/achievementTrack.hpp"
#include "scene/active/defendCity/defendCityViewModel.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

namespace defendCity {
namespace {

class DefendCity : public GameTest {
 protected:
  // Applies one server row to the shared city and returns the Step, which keeps the state after
  // the landing apart from the state after the event.
  Step make(const char* row) { return city.make(Move::from(Value::fromJson(row)), config); }

  // Must stay declared before city: members are initialised in declaration order, and City::from
  // reads this config.
  const Config config = Config::from(Value::fromJson(R"({
    "level": [[0, 0], [1, 10], [2, 30]], "config": [0, 3, 10, 600],
    "event": [[1, 1], [2, 2], [3, 3]], "achieve": [[1, 100], [2, 300]], "reward": [[1, 3], [4, 10]]})"));
  City city = City::from(Value::fromJson("[5, 0, [0, 1, 2], 1]"), config);
  const std::shared_ptr<DefendCityViewModel> model = std::make_shared<DefendCityViewModel>();
};

TEST_F(DefendCity, LandingRaisesAWallUpToTheTop) {
  // Walls are numbered from 1 and stand at levels 0, 1 and 2, worth 0 + 10 + 30 = 40.
  EXPECT_EQ(city.defence, 40);
  const Step first = make("[1, 2, [1], 0, 0, [], 61, 0]");
  EXPECT_EQ(first.from, 1);
  // Wall 2 goes from level 1 to 2, a gain of 30 - 10 = 20, so the landing itself brings the city
  // to 60. The row's own total, 61, then replaces that sum.
  EXPECT_EQ(first.landing, (WallChange{2, 2, 1, 20}));
  EXPECT_EQ(first.afterLanding.defence, 60);
  EXPECT_EQ(city.defence, 61) << "the server's total holds";

  const Step second = make("[6, 2, [], 0, 0, [2], 61, 0]");
  // Wall 2 already stands at the top level, so landing there again changes neither level nor
  // defence.
  EXPECT_EQ(second.landing, (WallChange{2, 2, 0, 0}));
  // The third field of a row lists achievements reached by the landing, the sixth those reached by
  // the event, so number 2 is counted only in afterEvent.
  EXPECT_EQ(second.afterLanding.achievementCount, 1);
  EXPECT_EQ(second.afterEvent.achievementCount, 2);
  EXPECT_EQ(city.stamina, 3);
}

TEST_F(DefendCity, NoMoreAchievementsAreReachedThanThereAre) {
  // Each stored count is followed by one newly reached achievement. The largest int is held to the
  // 2 configured instead of overflowing, and -5 counts as 0 before the 1 is added.
  for (const auto& [count, reached] : {std::pair{"2147483647", 2}, {"-5", 1}}) {
    city = City::from(Value::fromJson(concat("[5, ", count, ", [], 1]")), config);
    EXPECT_EQ(make("[1, 2, [1], 0, 0, [], 61, 0]").afterLanding.achievementCount, reached) << count;
  }
  // An id past int names no achievement, where cut to its low bits it named the first.
  city = City::from(Value::fromJson("[5, 0, [0, 1, 2], 1]"), config);
  // 4294967297 is 2^32 + 1, whose low 32 bits are 1.
  EXPECT_TRUE(make("[1, 2, [4294967297], 0, 0, [], 61, 0]").afterLanding.reached.empty());
}

TEST_F(DefendCity, EventsMoveAWallWithinItsLevels) {
  // The fourth field is the event and the fifth its wall; event 1 raises by a level and event 2
  // lowers by one. Wall 3 drops from level 2 to 1 and loses 30 - 10 = 20. Walls 9 and 5, beyond
  // the three listed, change from level 1. Event 3 and the unconfigured 77 give an empty change.
  const std::pair<const char*, WallChange> cases[] = {{"[1, 9, [], 2, 3]", {3, 1, -1, -20}},
                                                      {"[1, 9, [], 1, 1]", {1, 1, 1, 10}},
                                                      {"[1, 9, [], 1, 9]", {9, 2, 1, 20}},
                                                      {"[1, 9, [], 2, 5]", {5, 0, -1, -10}},
                                                      {"[1, 9, [], 3, 0]", {}},
                                                      {"[1, 9, [], 77, 2]", {}}};
  for (const auto& [row, change] : cases) EXPECT_EQ(make(row).eventChange, change) << row;
  // The last row named wall 2 with an unknown event; its level must be untouched.
  EXPECT_EQ(city.levelOf(2), 1);
}

TEST_F(DefendCity, ThresholdsSetTheTrackAndTheRaid) {
  // Each stretch between thresholds is one unit long: 250 lies 150 of 200 past the first, so 1 +
  // 0.75 = 1.75. Past the last threshold the track stays at 2.
  for (const auto& [defence, position] : {std::pair{50, 0.5}, {100, 1}, {250, 1.75}, {900, 2}})
    EXPECT_EQ(trackPosition(config.achievements, defence), position);
  // Both ends of the middle kind are inclusive: 4000 and 10000 are still kind 2.
  for (const auto& [threshold, kind] : {std::pair{3999, 1}, {4000, 2}, {10000, 2}, {10001, 3}})
    EXPECT_EQ(Achievement{.threshold = threshold}.raidKind(), kind);
}

TEST_F(DefendCity, StatesFollowTheClock) {
  const int64_t midnight = timelib::timeOf({2024, 5, 1}), hour = timelib::hour;
  model->config = config;
  model->time = {.iStart = midnight,
                 .aStart = midnight + 24 * hour,
                 .aEnd = midnight + 70 * hour,
                 .iEnd = midnight + 96 * hour,
                 .pStart = 10,
                 .pEnd = 22};
  using enum ActiveState;
  // Hours count from the first midnight, so 33 is 9:00 on the second day, an hour before pStart.
  // Opening is inclusive and closing exclusive: 34 runs, 46 does not. Hour 70 is also 22:00, but
  // there the end of play outranks the daily hours.
  for (const auto& [hours, state] : {std::pair{1, preview},
                                     {33, beforeHours},
                                     {34, running},
                                     {46, afterHours},
                                     {70, awarding},
                                     {96, over}}) {
    timelib::setCurTime(midnight + hours * hour);
    EXPECT_EQ(model->getActiveState(), state) << hours;
  }
  timelib::setCurTime(model->time.aEnd - 3601);
  EXPECT_FALSE(model->isOneKeyClosed());
  timelib::setCurTime(model->time.aEnd - 3600);
  EXPECT_TRUE(model->isOneKeyClosed());
}

TEST_F(DefendCity, AnUnclaimedRankAwardRaisesTheEntryDot) {
  walk("login\nphase claiming");
  const RedPoint dot("defendCityView");
  model->config = config;
  for (const auto& [rank, isRed] : {std::pair{Rank::outside(), false}, {Rank(11), false}, {Rank(10), true}}) {
    // Cleared before each case, so that a raised dot can come only from the rank under test. The
    // configured award ranges end at rank 10.
    dot.replace(Value::list({0, 0, 0, 0}));
    model->ownRank = rank;
    model->remindOfRankAward();
    EXPECT_EQ(dot.isRaised(), isRed) << rank.text();
  }
  model->reqGetAward({});
  walk("wait 100");
  EXPECT_FALSE(dot.isRaised());
  EXPECT_EQ(model->checkInRankByRankType(), 2);
}

// The board is left before the first answer, so every award must arrive without its screen.
TEST_F(DefendCity, AWholeGameAgreesWithTheServer) {
  walk("login\ngrant [[2, 3027, 0, 1000]]");
  model->reqEnter({}, [] {});
  walk("wait 20");
  model->owed.release();
  model->reqUseRecoverProp(991);
  // Read after the recovery prop is used, so the difference below covers the patrols alone.
  const int64_t gold = userModel::data().gold;
  for (int patrol = 0; patrol < 201; ++patrol) {
    walk("wait 20");
    model->reqForward(true, [](const std::vector<Step>& steps) {
      for (const Step& step : steps) {
        if (!step.event) EXPECT_EQ(step.afterLanding.defence, step.afterEvent.defence);
      }
    });
  }
  walk("wait 20");
  walk(R"(expect sent 093307 {"num": 3})");
  EXPECT_EQ(model->city.stamina, 0);
  EXPECT_EQ(model->city.defence, 30 * 850);
  EXPECT_EQ(userModel::data().gold - gold, 50 + 80 + 120 + 200 + 300 + 500);
}

TEST_F(DefendCity, TheStoryShowsOnceInEachRun) {
  walk("login");
  // The showing is remembered against aStart, so the cases build on each other: a repeated start
  // shows nothing, a new one shows the story again.
  for (const auto& [start, isShown] : {std::pair{100, true}, {100, false}, {200, true}, {200, false}}) {
    model->time.aStart = start;
    EXPECT_EQ(model->takeIntroStory(), isShown) << start;
  }
}

TEST_F(DefendCity, ARankLimitTakesThePlaceOfTheOfficeCondition) {
  walk("login");
  PlayerData& player = userModel::data();
  player.officeLV = 1;
  EXPECT_TRUE(model->getIsNoticeGoto(0).reason.starts_with("解锁条件：官品达到"));
  // The office level is still 1 here, so entry is allowed by the met rank limit alone. Once isMet
  // is false, the refusal names the limit's 50 and no longer the office.
  player.rankLimit[4] = {50, true};
  EXPECT_TRUE(model->getIsNoticeGoto(0).isAllowed);
  player.rankLimit[4].isMet = false;
  player.rankLimitVip = 0;
  EXPECT_EQ(model->getIsNoticeGoto(0).reason, "活动图标开启前达到势力榜前50名玩家可参与");
}

}  // namespace
}  // namespace defendCity
