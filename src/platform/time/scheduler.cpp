/*
 * Runs timers and frame listeners from one list, stepping each active, unpaused job once per
 * runFrame with its age since the start. A Task holds only an id and finds its entry by it.
 * Cancelling merely marks a job as over; runFrame removes ended entries after the stepping, so
 * callbacks may start and cancel jobs freely.
 */
#include "platform/time/scheduler.hpp"

#include <algorithm>
#include <deque>

#include "platform/time/appClock.hpp"
#include "util/context.hpp"
#include "util/logging.hpp"

namespace scheduler {
namespace {

struct Entry {
  uint64_t id;
  Node owner;
  Kind kind;
  std::unique_ptr<Job> job;
  Millis startedAt;
  std::optional<Millis> pausedAt;

  // A job also ends when its owner no longer exists, without being cancelled.
  bool isActive() const { return !job->isOver && owner.isExist(); }
};

struct Schedule {
  std::deque<Entry> entries;  // by id; a deque keeps a running entry in place while others are added
  uint64_t lastId = 0;
};

Entry* findActive(uint64_t id) {
  auto& entries = state<Schedule>().entries;
  // The binary search holds because ids only grow and new entries go to the back.
  const auto found = std::ranges::lower_bound(entries, id, {}, &Entry::id);
  return found != entries.end() && found->id == id && found->isActive() ? &*found : nullptr;
}

class Timer final : public Job {
 public:
  Timer(Millis period, int times, Callback onTick)
      : period_(period), due_(period), left_(times), onTick_(onTick) {}

  void step(Millis age) override {
    // Sixtieths of a second do not add up exactly.
    if (age + 1us < due_) return;
    // Counts from the due time, not from the late tick, so small delays do not pile up: a 100 ms
    // timer that ticks at 130 is next due at 200.
    due_ += period_;
    // At age 350 a timer due at 100 ticks once and is next due at 450.
    if (due_ < age) due_ = age + period_;  // missed ticks are not made up for
    // Set before the callback, which thus finds a finished timer inactive. A count of 0 or less
    // repeats without end.
    isOver = left_ > 0 && --left_ == 0;
    onTick_();
  }

 private:
  Millis period_, due_;
  int left_;
  Callback onTick_;
};

class FrameListener final : public Job {
 public:
  explicit FrameListener(Fn<void(Millis)> onFrame) : onFrame_(onFrame) {}
  // Passes the time since the previous step; the first call gets the age since the start.
  void step(Millis age) override { onFrame_(age - std::exchange(lastAge_, age)); }

 private:
  Fn<void(Millis)> onFrame_;
  Millis lastAge_{};
};

}  // namespace

Task start(Node owner, Kind kind, std::unique_ptr<Job> job) {
  // Without an owner nothing is started and the job is freed.
  if (!owner) return {};
  Schedule& schedule = state<Schedule>();
  schedule.entries.push_back({++schedule.lastId, owner, kind, std::move(job), appClock::now()});
  return Task(schedule.lastId);
}

void cancelAll(Node owner, Kind kind) {
  for (Entry& entry : state<Schedule>().entries) {
    if (entry.owner == owner && entry.kind == kind) entry.job->isOver = true;
  }
}

int count(Kind kind) {
  return std::ranges::count_if(state<Schedule>().entries,
                               [kind](const Entry& entry) { return entry.kind == kind && entry.isActive(); });
}

void runFrame() {
  auto& entries = state<Schedule>().entries;
  const Millis now = appClock::now();
  // The count is taken beforehand, so a job started during this frame waits for the next. An index
  // is used because adding to a deque invalidates its iterators.
  for (size_t at = 0, count = entries.size(); at < count; ++at) {
    const Entry& entry = entries[at];
    if (entry.isActive() && !entry.pausedAt)
      logging::guarded([&] { entry.job->step(now - entry.startedAt); });
  }
  // Freed only once the list is whole again: a captured object's destructor may start another job.
  std::vector<std::unique_ptr<Job>> ended;
  for (Entry& entry : entries) {
    // The moved-out entry has a null job, which marks it for erase_if; isActive() must not be
    // called on it any more.
    if (!entry.isActive()) ended.push_back(std::move(entry.job));
  }
  std::erase_if(entries, [](const Entry& entry) { return !entry.job; });
}

}  // namespace scheduler

using namespace scheduler;

bool Task::isActive() const { return findActive(id_) != nullptr; }

void Task::cancel() const {
  if (Entry* entry = findActive(id_)) entry->job->isOver = true;
}

void Task::pause() const {
  // A second pause keeps the first time, or the wait in between would count as running.
  if (Entry* entry = findActive(id_); entry && !entry->pausedAt) entry->pausedAt = appClock::now();
}

void Task::resume() const {
  Entry* entry = findActive(id_);
  // Shifts the start by the length of the pause: started at 0, paused at 300 and resumed at 1000,
  // it starts at 700 and its age is still 300.
  if (entry && entry->pausedAt) entry->startedAt += appClock::now() - *std::exchange(entry->pausedAt, {});
}

Task Node::after(Millis delay, Callback onTime) const { return every(delay, onTime, 1); }

Task Node::every(Millis period, Callback onTick, int times) const {
  return start(*this, Kind::timer, std::make_unique<Timer>(period, times, onTick));
}

Task Node::onFrame(Fn<void(Millis)> listener) const {
  return start(*this, Kind::frameListener, std::make_unique<FrameListener>(listener));
}
