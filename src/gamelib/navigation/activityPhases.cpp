// The clock's readings of a time record, which need nothing beyond the record and the server clock.
#include <array>

#include "gamelib/navigation/activityTime.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "tools/timelib.hpp"
#include "util/stringUtil.hpp"

namespace {

using Phase = ActivityTime::Phase;

bool isWithin(int64_t time, int64_t end, LastSecond last) {
  return time < end || (time == end && last == LastSecond::included);
}

// The second that a phase's count-down counts to: before the preview as in it, to the start of play.
int64_t endOf(const ActivityTime& run, Phase phase) {
  switch (phase) {
    case Phase::before:
    case Phase::preview: return run.aStart;
    case Phase::running: return run.aEnd;
    case Phase::settling: return run.settledAt();
    case Phase::claiming: return run.iEnd;
    case Phase::over: break;
  }
  return 0;
}

const std::string& lineOf(const ActivityTime::CountdownLines& lines, Phase phase) {
  const std::array<const std::string*, 6> byPhase{&lines.before,   &lines.preview,  &lines.running,
                                                  &lines.settling, &lines.claiming, &lines.over};
  return *byPhase[static_cast<size_t>(phase)];
}

}  // namespace

// Added as doubles, so that absurd times from the server cannot overflow.
int64_t ActivityTime::settledAt() const {
  return floorToInteger(static_cast<double>(aEnd) + static_cast<double>(computeTime));
}

ActivityTime::Phase ActivityTime::phaseAt(int64_t time, Edges edges) const {
  if (isWithin(time, aStart, edges.preview)) return time < iStart ? Phase::before : Phase::preview;
  if (isWithin(time, aEnd, edges.play)) return Phase::running;
  // The end of claiming ends the run, even where a settlement would outlast it; an activity whose settlement
  // goes on past it reads `settledAt()`.
  if (!isWithin(time, iEnd, edges.claiming)) return Phase::over;
  return isWithin(time, settledAt(), edges.settlement) ? Phase::settling : Phase::claiming;
}

ActivityTime::Phase ActivityTime::phase(Edges edges) const { return phaseAt(timelib::getCurTime(), edges); }

bool ActivityTime::isSettlingAt(int64_t time, Edges edges) const {
  return phaseAt(time, edges) >= Phase::settling && isWithin(time, settledAt(), edges.settlement);
}

bool ActivityTime::isOpenAt(int64_t time, LastSecond end) const {
  return iStart <= time && isWithin(time, iEnd, end);
}

bool ActivityTime::isOpen(LastSecond end) const { return isOpenAt(timelib::getCurTime(), end); }

std::optional<int64_t> ActivityTime::nextEdge(int64_t time, Edges edges) const {
  const auto after = [](int64_t second, LastSecond last) { return second + (last == LastSecond::included); };
  std::array<int64_t, 5> edgesInTime{iStart, after(aStart, edges.preview), after(aEnd, edges.play),
                                     after(settledAt(), edges.settlement), after(iEnd, edges.claiming)};
  return gFunc::firstChange(edgesInTime, time, [&](int64_t second) { return phaseAt(second, edges); });
}

std::string ActivityTime::countdownAt(int64_t time, const CountdownLines& lines, Edges edges) const {
  const Phase phase = phaseAt(time, edges);
  return stringUtil::format(lineOf(lines, phase), timelib::format(endOf(*this, phase) - time));
}

std::string ActivityTime::countdown(const CountdownLines& lines, Edges edges) const {
  return countdownAt(timelib::getCurTime(), lines, edges);
}
