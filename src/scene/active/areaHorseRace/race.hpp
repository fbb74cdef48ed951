#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/physics/world.hpp"

namespace areaHorseRace {

constexpr int framesPerSecond = 60;
constexpr int propCount = 4;

struct SpeedProp {
  int propID = 0;
  double speed = 0;  // metres per second while it works
  int cd = 0, validSecond = 0;
};

struct RaceSetup {
  int length = 0;   // seconds on the clock
  int penalty = 0;  // metres taken off for each hit
  double initialSpeed = 0;
  std::array<SpeedProp, propCount> props{};
  std::array<int, propCount> held{};  // ignored in the trial, which shows 99 of each
  std::vector<int> barrierTimes;      // race seconds at which an obstacle starts to roll
  bool isTrial = false;
  double obstacleWidth = 120;
};

// What a frame brought, for the screen to draw or play.
enum class RaceEvent {
  countdown,       // the digit shown changed
  started,         // the count-down is over: the horse runs
  clockTick,       // the clock and the score changed
  obstacleRolls,   // the waiting obstacle starts
  obstaclePlaced,  // a fresh obstacle waits at the start, `picture` says which
  jumped,
  jumpReady,    // the horse may jump again and runs on
  hitInAir,     // "hit"
  hitOnGround,  // "hit1"
  pauseOver,
  speedChanged,
  ended,     // the last second: the track stops
  finished,  // everything has stopped; the outcome may go out
};

// One race, or the trial, stepped 60 times a second from the first digit of its count-down.
class Race {
 public:
  enum class Phase { countdown, running, ending, finished };
  enum Outcome { hit = 1, cleared = 2 };

  static constexpr double horseX = 160, groundY = 920, topY = 750, obstacleStartX = 900, obstacleY = 1000;
  static constexpr double radius = 45, trackWidth = 4785 * 0.85;
  static constexpr int riseFrames = 36, fallFrames = 18, jumpFrames = 60, pauseFrames = 60, endFrames = 78;
  static constexpr std::array<double, propCount> scrollBoost{1, 1.5, 2, 3};

  explicit Race(RaceSetup setup, std::function<int()> pickPicture = {});

  std::vector<RaceEvent> step();
  // An upward move of the swipe; true when it started a jump.
  bool swipeUp();
  // A tap on the prop at `place` (0 to 3); true when it took effect.
  bool fireProp(int place);

  Phase phase() const { return phase_; }
  int countdownDigit() const;
  int secondsLeft() const { return secondsLeft_; }
  int secondsRun() const { return secondsRun_; }
  double score() const { return score_; }
  // What the result shows: the trial never less than 0.
  double shownScore() const;
  double presentSpeed() const { return setup_.initialSpeed + propSpeed_; }
  double initialSpeed() const { return setup_.initialSpeed; }
  double propSpeed() const { return propSpeed_; }
  double scroll() const { return scroll_; }
  int obstacleIndex() const { return obstacleIndex_; }
  const std::vector<int>& outcomes() const { return outcomes_; }
  // {prop id, times used} in table order; the trial clears them at its end.
  std::array<std::pair<int, int>, propCount> uses() const;
  int count(int place) const { return count_[place]; }
  bool isReady(int place) const { return cooling_[place] == 0; }
  int effectLeft(int place) const;
  int coolLeft(int place) const { return (cooling_[place] + framesPerSecond - 1) / framesPerSecond; }
  bool isJumping() const { return inAir_; }
  bool isPaused() const { return pause_ > 0; }
  double colliderY() const;
  double obstacleX() const { return obstacleX_; }
  bool isObstacleRolling() const { return rolling_; }
  int picture() const { return picture_; }
  std::array<double, 2> trackX() const { return trackX_; }

 private:
  void move(std::vector<RaceEvent>& events);
  void placeObstacle();
  void tickClock(std::vector<RaceEvent>& events);
  void countDownProps(std::vector<RaceEvent>& events);
  void touched(std::vector<RaceEvent>& events);

  RaceSetup setup_;
  std::function<int()> pickPicture_;
  physics::World world_;
  physics::World::Body horseBody_ = 0, obstacleBody_ = 0;
  std::vector<RaceEvent>* pending_ = nullptr;

  Phase phase_ = Phase::countdown;
  int frame_ = 0, clockFrame_ = 0, endFrame_ = 0;
  int secondsLeft_ = 0, secondsRun_ = 0;
  double score_ = 0, propSpeed_ = 0, scroll_ = 8;
  bool moving_ = false, rolling_ = false, counted_ = false, inAir_ = false, canJump_ = true;
  int jumpFrame_ = -1, pause_ = 0;
  int obstacleIndex_ = 0, picture_ = 1;
  double obstacleX_ = obstacleStartX;
  std::array<double, 2> trackX_{2015, 6080};
  std::vector<int> outcomes_;
  std::array<int, propCount> count_{}, used_{}, cooling_{};
  std::array<std::vector<int>, propCount> effects_;  // frames left of each working use
};

}  // namespace areaHorseRace
