/*
 * Steps a race 60 times a second and reports what changed in each step as a list of events. step()
 * walks the phases countdown, running, ending and finished; after the count-down it moves the
 * track and obstacle, puts both bodies in place, steps the physics world, then ticks the clock and
 * the props. A contact comes back through a callback into touched(), which writes to the same
 * event list. swipeUp() and fireProp() change state between steps and answer at once, so their
 * movement shows from the next step.
 */
#include "scene/active/areaHorseRace/race.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "util/rng.hpp"

namespace areaHorseRace {
namespace {

constexpr int countdownFrames = 3 * framesPerSecond;
constexpr int trialCount = 99;
// Each copy jumps over the other once it is out of sight.
constexpr double trackWrapAt = -1265, trackWrapBy = 8130, obstacleGoneAt = -100;

// Frames of a configured span in seconds, held so that counting them back to seconds cannot overflow.
int framesOf(int seconds) {
  // The ceiling leaves room for the 59 that effectLeft() and coolLeft() add when rounding up; a
  // negative span becomes 0.
  constexpr int64_t most = std::numeric_limits<int>::max() - framesPerSecond;
  return static_cast<int>(std::clamp<int64_t>(int64_t{seconds} * framesPerSecond, 0, most));
}

int anyPicture() { return static_cast<int>(rng::between(1, 3)); }

}  // namespace

Race::Race(RaceSetup setup, std::function<int()> pickPicture)
    : setup_(std::move(setup)), pickPicture_(pickPicture ? std::move(pickPicture) : anyPicture) {
  secondsLeft_ = setup_.length;
  outcomes_.assign(setup_.barrierTimes.size(), cleared);
  for (int place = 0; place < propCount; ++place)
    count_[place] = setup_.isTrial ? trialCount : setup_.held[place];
  // On the ground the centres of horse and obstacle are 80 apart in height (920 and 1000), less
  // than the two radii of 45 together, so a passing obstacle touches; at the top of a jump the gap
  // is 250.
  horseBody_ = world_.addCircle({horseX, groundY}, radius, false);
  world_.onBegan([this](physics::World::Body, physics::World::Body) {
    // pending_ is set only while step() runs the world, so a contact reported at another time is
    // dropped.
    if (pending_) touched(*pending_);
  });
  placeObstacle();
}

int Race::countdownDigit() const { return phase_ == Phase::countdown ? 3 - frame_ / framesPerSecond : 0; }

double Race::shownScore() const { return setup_.isTrial ? std::max(0.0, score_) : score_; }

std::array<std::pair<int, int>, propCount> Race::uses() const {
  std::array<std::pair<int, int>, propCount> uses;
  for (int place = 0; place < propCount; ++place) uses[place] = {setup_.props[place].propID, used_[place]};
  return uses;
}

int Race::effectLeft(int place) const {
  const auto& effects = effects_[place];
  if (effects.empty()) return 0;
  return (*std::ranges::max_element(effects) + framesPerSecond - 1) / framesPerSecond;
}

double Race::colliderY() const {
  // Frame 18 gives 920 - 170 * 18 / 36 = 835 on the way up, and frame 45 gives 835 again on the
  // way down. Frames 54 to 59 are spent on the ground before the next jump is allowed.
  if (jumpFrame_ < 0 || jumpFrame_ >= riseFrames + fallFrames) return groundY;
  if (jumpFrame_ < riseFrames) return groundY - (groundY - topY) * jumpFrame_ / riseFrames;
  return topY + (groundY - topY) * (jumpFrame_ - riseFrames) / fallFrames;
}

std::vector<RaceEvent> Race::step() {
  std::vector<RaceEvent> events;
  if (phase_ == Phase::finished) return events;
  if (phase_ == Phase::countdown) {
    if (++frame_ % framesPerSecond != 0) return events;
    if (frame_ < countdownFrames) {
      events.push_back(RaceEvent::countdown);
      return events;
    }
    phase_ = Phase::running;
    moving_ = true;
    events.push_back(RaceEvent::started);
    return events;
  }
  // A hit sets 60 after that frame's move, so the track stands for 59 frames and moves again in
  // the 60th.
  if (pause_ > 0 && --pause_ == 0) {
    moving_ = true;  // also after the end: the last clean-up stops it again
    events.push_back(RaceEvent::pauseOver);
  }
  if (moving_) move(events);
  if (jumpFrame_ >= 0) ++jumpFrame_;
  pending_ = &events;
  world_.moveTo(horseBody_, {horseX, colliderY()});
  world_.moveTo(obstacleBody_, {obstacleX_, obstacleY});
  world_.step();
  pending_ = nullptr;
  if (jumpFrame_ == riseFrames + fallFrames) inAir_ = false;
  if (jumpFrame_ == jumpFrames) {
    jumpFrame_ = -1;
    canJump_ = true;
    // Held back during a hit pause, because pauseOver will set the horse running then.
    if (pause_ == 0) events.push_back(RaceEvent::jumpReady);
  }
  if (phase_ == Phase::ending && ++endFrame_ >= endFrames) {
    phase_ = Phase::finished;
    moving_ = false;
    if (setup_.isTrial) used_ = {};
    events.push_back(RaceEvent::finished);
  }
  // The clock was started before any prop, so it goes first when both fall due.
  if (phase_ == Phase::running && ++clockFrame_ % framesPerSecond == 0) tickClock(events);
  countDownProps(events);
  return events;
}

void Race::move(std::vector<RaceEvent>& events) {
  for (double& x : trackX_) {
    x -= scroll_;
    // The copies start 4065 apart and jump by twice that, 8130, so the one that jumps lands a full
    // spacing behind the other.
    if (x + trackWidth < trackWrapAt) x += trackWrapBy;
  }
  if (rolling_) obstacleX_ -= scroll_;
  if (obstacleX_ + setup_.obstacleWidth < obstacleGoneAt) {
    rolling_ = false;
    counted_ = false;
    // The old body must go first, since placeObstacle() overwrites its handle.
    world_.remove(obstacleBody_);
    placeObstacle();
    events.push_back(RaceEvent::obstaclePlaced);
  }
}

void Race::placeObstacle() {
  picture_ = std::clamp(pickPicture_(), 1, 3);
  obstacleX_ = obstacleStartX;
  obstacleBody_ = world_.addCircle({obstacleX_, obstacleY}, radius, true);
}

void Race::tickClock(std::vector<RaceEvent>& events) {
  --secondsLeft_;
  ++secondsRun_;
  // Rounded up at every tick, not once at the end: at speed 10.5 the score goes 11, then 22.
  score_ = std::ceil(score_ + presentSpeed());
  events.push_back(RaceEvent::clockTick);
  if (std::ranges::find(setup_.barrierTimes, secondsRun_) != setup_.barrierTimes.end()) {
    if (!rolling_) events.push_back(RaceEvent::obstacleRolls);
    rolling_ = true;
    // Counts the barrier seconds reached, starting from 1, even if the previous obstacle is still
    // rolling; touched() uses it to pick the outcome.
    ++obstacleIndex_;
  }
  if (secondsLeft_ > 0) return;
  phase_ = Phase::ending;
  moving_ = false;
  events.push_back(RaceEvent::ended);
}

void Race::touched(std::vector<RaceEvent>& events) {
  if (phase_ != Phase::running || pause_ > 0 || counted_ || secondsLeft_ <= 0) return;
  counted_ = true;
  pause_ = pauseFrames;
  moving_ = false;
  score_ -= setup_.penalty;
  if (obstacleIndex_ >= 1 && obstacleIndex_ <= static_cast<int>(outcomes_.size())) {
    outcomes_[obstacleIndex_ - 1] = hit;
  }
  events.push_back(inAir_ ? RaceEvent::hitInAir : RaceEvent::hitOnGround);
}

bool Race::swipeUp() {
  const bool hasSwipeArea = phase_ == Phase::running || phase_ == Phase::ending;
  if (!hasSwipeArea || !canJump_) return false;
  canJump_ = false;
  inAir_ = true;
  jumpFrame_ = 0;
  return true;
}

bool Race::fireProp(int place) {
  if (place < 0 || place >= propCount || phase_ != Phase::running) return false;
  if (cooling_[place] > 0 || count_[place] <= 0) return false;
  const SpeedProp& prop = setup_.props[place];
  propSpeed_ += prop.speed;
  scroll_ += scrollBoost[place];
  effects_[place].push_back(framesOf(prop.validSecond));
  cooling_[place] = framesOf(prop.cd);
  if (!setup_.isTrial) --count_[place];
  ++used_[place];
  return true;
}

void Race::countDownProps(std::vector<RaceEvent>& events) {
  for (int place = 0; place < propCount; ++place) {
    if (cooling_[place] > 0) --cooling_[place];
    auto& effects = effects_[place];
    for (int& left : effects) --left;
    const auto over = std::ranges::remove_if(effects, [](int left) { return left <= 0; });
    // After remove_if the values in this tail are unspecified, so only its length is used: one
    // speed change for each use that ran out.
    for (auto ended = over.begin(); ended != over.end(); ++ended) {
      scroll_ -= scrollBoost[place];
      propSpeed_ = std::max(0.0, propSpeed_ - setup_.props[place].speed);
      events.push_back(RaceEvent::speedChanged);
    }
    effects.erase(over.begin(), over.end());
  }
}

}  // namespace areaHorseRace
