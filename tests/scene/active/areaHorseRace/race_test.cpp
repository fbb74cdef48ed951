/*
 * Runs a horse race frame by frame, without a screen, and checks its score, obstacles, jumps and
 * speed props. Each test builds a setup, steps the race until a condition holds, and reads the
 * events returned by step() together with the race's state. The order is countdown, running,
 * ending, finished, with sixty frames to a second; props work only while it runs. In the outcomes
 * 1 stands for an obstacle that was hit and 2 for one that was not.
 */
#include "scene/active/areaHorseRace/race.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "util/context.hpp"

namespace areaHorseRace {
namespace {

// The obstacles' pictures come from the client's chance, which lives in a context.
class RaceRun : public ::testing::Test {
  const Context context_;
};

bool has(const std::vector<RaceEvent>& events, RaceEvent event) {
  return std::ranges::count(events, event) > 0;
}

RaceSetup setup(std::vector<int> times, int length = 10) {
  RaceSetup setup{.length = length, .penalty = 30, .initialSpeed = 5.5, .held = {2, 0, 1, 1}};
  // A prop is its id, the speed it adds, its cooldown and its effect time in seconds: 488 adds 2
  // for 3 seconds and is ready again after 5. Of 489 none is held.
  setup.props = {SpeedProp{488, 2, 5, 3}, {489, 3, 4, 2}, {490, 4, 6, 4}, {491, 6, 10, 5}};
  setup.barrierTimes = std::move(times);
  return setup;
}

// Steps until `until` holds; the events seen on the way.
template <class Until>
std::vector<RaceEvent> runUntil(Race& race, Until until, int limit = 60 * 120) {
  // The condition is tested before each step, so the events of the step that made it true are
  // included. The limit of 120 seconds of frames ends a race that never gets there.
  std::vector<RaceEvent> seen;
  for (int frame = 0; frame < limit && !until(); ++frame) {
    const auto events = race.step();
    seen.insert(seen.end(), events.begin(), events.end());
  }
  return seen;
}

std::vector<RaceEvent> runFrames(Race& race, int frames) {
  int done = 0;
  // The counter grows once per test of the condition, which gives exactly `frames` steps as long
  // as that is within runUntil's limit.
  return runUntil(race, [&] { return done++ == frames; });
}

TEST_F(RaceRun, CountsDownThreeSecondsThenScoresEachSecondRoundedUp) {
  Race race(setup({}, 3));
  EXPECT_EQ(race.countdownDigit(), 3);
  EXPECT_FALSE(race.fireProp(0)) << "no prop before the race runs";
  runFrames(race, 60);
  EXPECT_EQ(race.countdownDigit(), 2);
  runFrames(race, 60);
  EXPECT_EQ(race.countdownDigit(), 1);
  EXPECT_TRUE(has(runFrames(race, 60), RaceEvent::started));
  EXPECT_EQ(race.phase(), Race::Phase::running);

  // A second adds 5.5 and rounds the sum up, so a whole score grows by 6: ceil(5.5) = 6,
  // ceil(11.5) = 12, ceil(17.5) = 18.
  for (const double expected : {6.0, 12.0}) {
    EXPECT_TRUE(has(runFrames(race, 60), RaceEvent::clockTick));
    EXPECT_EQ(race.score(), expected);
  }
  const auto last = runFrames(race, 60);
  EXPECT_TRUE(has(last, RaceEvent::ended));
  EXPECT_EQ(race.score(), 18);
  EXPECT_EQ(race.secondsLeft(), 0);
  EXPECT_EQ(race.secondsRun(), 3);
  EXPECT_EQ(race.phase(), Race::Phase::ending);
  // 1300 ms are 78 frames, so the 77th must still be silent.
  EXPECT_FALSE(has(runFrames(race, 77), RaceEvent::finished)) << "the clean-up waits 1300 ms";
  EXPECT_TRUE(has(runFrames(race, 1), RaceEvent::finished));
}

TEST_F(RaceRun, AnObstacleOnTheGroundCostsItsPenaltyOnceAndPausesTheTrack) {
  Race race(setup({1}), [] { return 2; });
  runUntil(race, [&] { return race.isObstacleRolling(); });
  EXPECT_EQ(race.obstacleIndex(), 1);
  const auto seen = runUntil(race, [&] { return race.isPaused(); });
  EXPECT_TRUE(has(seen, RaceEvent::hitOnGround));
  EXPECT_EQ(race.outcomes(), (std::vector{1}));
  const double afterHit = race.score();
  const double x = race.obstacleX();
  const auto track = race.trackX();
  // The pause lasts 60 frames and holds the track, not the clock: the final score below still
  // counts all ten seconds.
  const auto pause = runFrames(race, 59);
  EXPECT_EQ(race.obstacleX(), x) << "track and obstacle stand still";
  EXPECT_EQ(race.trackX(), track);
  EXPECT_FALSE(has(pause, RaceEvent::pauseOver));
  EXPECT_TRUE(has(runFrames(race, 1), RaceEvent::pauseOver));
  runUntil(race, [&] { return race.phase() == Race::Phase::finished; });
  EXPECT_EQ(race.outcomes(), (std::vector{1})) << "each obstacle costs at most once";
  EXPECT_GT(race.score(), afterHit);
  // 10 seconds of ceil(score + 5.5) on a whole score, less 30 once.
  EXPECT_EQ(race.score(), 10 * 6 - 30);
}

TEST_F(RaceRun, AnObstacleThatHasLeftGivesWayToAFreshPictureAtTheStart) {
  int picks = 0;
  // The counter makes pictures tell their turn: the first is picked before the race starts, the
  // second when the first obstacle has left.
  Race race(setup({1, 5}), [&] { return ++picks; });
  EXPECT_EQ(race.picture(), 1);
  runUntil(race, [&] { return race.isObstacleRolling(); });
  const auto seen = runUntil(race, [&] { return !race.isObstacleRolling(); });
  EXPECT_TRUE(has(seen, RaceEvent::obstaclePlaced)) << "the screen must learn of the new picture";
  EXPECT_EQ(race.picture(), 2);
  EXPECT_EQ(race.obstacleX(), Race::obstacleStartX);
}

TEST_F(RaceRun, AJumpClearsTheObstacleAndOpensAgainAfterASecond) {
  Race race(setup({1}));
  runUntil(race, [&] { return race.isObstacleRolling(); });
  // The track moves 8 a frame without props, so this is 80 frames after the obstacle set off, late
  // enough for the jump to carry the horse over it.
  runUntil(race, [&] { return race.obstacleX() <= Race::obstacleStartX - 8 * 80; });
  EXPECT_TRUE(race.swipeUp());
  EXPECT_TRUE(race.isJumping());
  EXPECT_FALSE(race.swipeUp()) << "one jump at a time";
  // The jump is at its top after 36 frames and back on the ground after 54, but a new swipe counts
  // only from frame 60.
  runFrames(race, 36);
  EXPECT_EQ(race.colliderY(), Race::topY);
  runFrames(race, 18);
  EXPECT_FALSE(race.isJumping());
  EXPECT_EQ(race.colliderY(), Race::groundY);
  EXPECT_FALSE(race.swipeUp());
  EXPECT_TRUE(has(runFrames(race, 6), RaceEvent::jumpReady));
  EXPECT_TRUE(race.swipeUp());
  runUntil(race, [&] { return race.phase() == Race::Phase::finished; });
  EXPECT_EQ(race.outcomes(), (std::vector{2}));
  EXPECT_EQ(race.score(), 10 * 6);
}

TEST_F(RaceRun, ATouchWhileLandingCostsTheSamePenalty) {
  Race race(setup({1}));
  runUntil(race, [&] { return race.isObstacleRolling(); });
  // After 39 frames the jump comes too early: the horse is on its way down when the obstacle
  // arrives.
  runUntil(race, [&] { return race.obstacleX() <= Race::obstacleStartX - 8 * 39; });
  race.swipeUp();
  const auto seen = runUntil(race, [&] { return race.isPaused(); }, 120);
  EXPECT_TRUE(has(seen, RaceEvent::hitInAir));
  EXPECT_EQ(race.outcomes(), (std::vector{1}));
}

TEST_F(RaceRun, OutcomesFollowTheObstacleIndex) {
  struct Case {
    std::vector<int> times;
    int length;
    std::vector<int> outcomes;
  };
  const Case cases[] = {
      {{1, 2}, 10, {2, 1}},  // the second time came while the first rolled: its touch counts for the second
      {{3}, 3, {2}},         // a time equal to the length starts nothing
      {{}, 3, {}},
      {{8, 9}, 9, {2, 2}},  // the first obstacle never reaches the horse
  };
  for (const auto& [times, length, outcomes] : cases) {
    Race race(setup(times, length));
    runUntil(race, [&] { return race.phase() == Race::Phase::finished; });
    EXPECT_EQ(race.outcomes(), outcomes) << times.size() << " " << length;
    // The index ends at the number of times given, even where a time started no obstacle.
    EXPECT_EQ(race.obstacleIndex(), static_cast<int>(times.size()));
  }
}

TEST_F(RaceRun, ConfiguredSecondsAtTheTopOfIntStillCountDown) {
  RaceSetup longProps = setup({}, 8);
  // Such a number of seconds times 60 does not fit an int, so the time is capped; what remains
  // reads as 35791394 seconds.
  longProps.props[0].cd = longProps.props[0].validSecond = std::numeric_limits<int>::max();
  Race race(longProps);
  runUntil(race, [&] { return race.phase() == Race::Phase::running; });
  ASSERT_TRUE(race.fireProp(0));
  // Held a second short of the top of int in frames, so that their seconds are whole.
  const int seconds = (std::numeric_limits<int>::max() - 1) / framesPerSecond;
  EXPECT_EQ(race.coolLeft(0), seconds);
  EXPECT_EQ(race.effectLeft(0), seconds);
  runFrames(race, 60);
  EXPECT_EQ(race.coolLeft(0), seconds - 1);
  EXPECT_FALSE(race.fireProp(0));
}

TEST_F(RaceRun, PropsAddSpeedForTheirTimeAndCoolDown) {
  Race race(setup({}, 8));
  runUntil(race, [&] { return race.phase() == Race::Phase::running; });
  EXPECT_FALSE(race.fireProp(1)) << "none held";
  EXPECT_TRUE(race.fireProp(0));
  // Speeds of running props add up: 5.5 + 2, then + 6. The scroll gains half the added speed on
  // its base of 8, so 2 gives 9, 8 gives 12 and 6 gives 11.
  EXPECT_EQ(race.presentSpeed(), 7.5);
  EXPECT_EQ(race.scroll(), 9);
  EXPECT_EQ(race.count(0), 1);
  EXPECT_FALSE(race.isReady(0));
  EXPECT_FALSE(race.fireProp(0)) << "cooling down";
  EXPECT_TRUE(race.fireProp(3));
  EXPECT_EQ(race.presentSpeed(), 13.5);
  EXPECT_EQ(race.scroll(), 12);
  EXPECT_EQ(race.effectLeft(0), 3);
  EXPECT_EQ(race.coolLeft(3), 10);

  runFrames(race, 180);
  EXPECT_EQ(race.score(), 42) << "ceil(13.5), ceil(27.5), ceil(41.5): the third second still has both props";
  EXPECT_EQ(race.presentSpeed(), 11.5);
  EXPECT_EQ(race.scroll(), 11);
  // With the 180 frames before, this makes 300, the five seconds of the first prop's cooldown. Its
  // effect had ended after three.
  runFrames(race, 120);
  EXPECT_TRUE(race.isReady(0));
  EXPECT_TRUE(race.fireProp(0));
  EXPECT_EQ(race.count(0), 0);
  EXPECT_FALSE(race.fireProp(0));
  runUntil(race, [&] { return race.phase() == Race::Phase::finished; });
  EXPECT_EQ(race.propSpeed(), 0);
  EXPECT_EQ(race.scroll(), 8);
  EXPECT_EQ(race.uses(),
            (std::array<std::pair<int, int>, propCount>{{{488, 2}, {489, 0}, {490, 0}, {491, 1}}}));
}

TEST_F(RaceRun, TheTrialShowsNinetyNineAndClearsItsUses) {
  RaceSetup trial = setup({1}, 4);
  trial.isTrial = true;
  trial.held = {};
  trial.penalty = 100;
  Race race(trial);
  runUntil(race, [&] { return race.phase() == Race::Phase::running; });
  EXPECT_EQ(race.count(2), 99);
  EXPECT_TRUE(race.fireProp(2));
  EXPECT_EQ(race.count(2), 99);
  EXPECT_EQ(race.uses()[2].second, 1);
  runUntil(race, [&] { return race.phase() == Race::Phase::finished; });
  EXPECT_EQ(race.uses()[2].second, 0);
  // The prop adds 4 for all four seconds, so each gives ceil(9.5) = 10. The score itself goes down
  // to -60, while the shown one stops at 0.
  EXPECT_EQ(race.score(), 4 * 10 - 100) << "hit once";
  EXPECT_EQ(race.shownScore(), 0);
}

}  // namespace
}  // namespace areaHorseRace
