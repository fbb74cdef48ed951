#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/node.hpp"
#include "util/minutes.hpp"
#include "util/value.hpp"

// Whether a span's last second still belongs to it.
enum class LastSecond { excluded, included };

// What a time record counts as where it leaves a field out. An activity whose rules say otherwise gives its
// own.
struct ActivityTimeDefaults {
  int64_t computeTime = 0;
  int pStart = 0, pEnd = 0;
};

// Where a boundary second falls: in the phase that it begins, or in the one that it ends where the activity
// keeps it there.
struct ActivityEdges {
  LastSecond preview = LastSecond::excluded;     // `aStart`
  LastSecond play = LastSecond::excluded;        // `aEnd`
  LastSecond settlement = LastSecond::excluded;  // `settledAt()`
  LastSecond claiming = LastSecond::excluded;    // `iEnd`
};

// A line for each phase: a pattern with "{1}" for the time left in the phase ("活动倒计时：{1}"), a text
// without it ("结算中"), or nothing. Before the preview, as in it, the time left is that until play begins,
// or until play ends where the activity counts to that from the first.
struct ActivityCountdownLines {
  std::string before, preview, running, settling, claiming, over;
  bool countsToPlayEnd = false;
};

// How a refusal past the end is told.
struct ActivityEndedNotice {
  std::string text = "活动已结束";
  bool isDialog = false;  // a dialog with one button, in place of a toast
  Callback onAnswered;    // the dialog's button
};

// One run of an activity, in seconds of the server clock, and the clock that its screens read.
struct ActivityTime {
  enum class Phase { before, preview, running, settling, claiming, over };

  using Edges = ActivityEdges;
  using CountdownLines = ActivityCountdownLines;
  using EndedNotice = ActivityEndedNotice;
  // The variants that activities name.
  static constexpr Edges halfOpen{};
  static constexpr Edges playThroughEnd{.play = LastSecond::included};
  static constexpr Edges claimThroughEnd{.claiming = LastSecond::included};
  static constexpr Edges settledThroughEnd{.settlement = LastSecond::included};
  static constexpr Edges closed{
      .play = LastSecond::included, .settlement = LastSecond::included, .claiming = LastSecond::included};
  // Play holds neither of its ends: `aStart` is still the preview's, and `aEnd` is past play.
  static constexpr Edges playWithinEnds{.preview = LastSecond::included};
  // Each phase keeps its last second, the preview's `aStart` too.
  static constexpr Edges throughEachEnd{.preview = LastSecond::included,
                                        .play = LastSecond::included,
                                        .settlement = LastSecond::included,
                                        .claiming = LastSecond::included};

  int smallType = 0;
  int64_t iStart = 0;        // the preview begins
  int64_t aStart = 0;        // play begins
  int64_t aEnd = 0;          // play ends
  int64_t computeTime = 0;   // the length of the settlement
  int64_t iEnd = 0;          // claiming ends
  int pStart = 0, pEnd = 0;  // the daily hours, where there are any
  std::string name;
  Value row;  // for the fields that only one activity has

  using Defaults = ActivityTimeDefaults;

  // The record holds its times within 0 and this.
  static constexpr int64_t latestSecond = longestSeconds;
  // A time or a span of seconds from an answer or a table, held so.
  static int64_t secondsFrom(const Value& cell) {
    return std::clamp<int64_t>(cell.integer(), 0, latestSecond);
  }

  static ActivityTime from(const Value& row, const Defaults& defaults = {});

  // The runs of a big type, in the server's order.
  static std::vector<ActivityTime> all(int bigType, const Defaults& defaults = {});
  static std::optional<ActivityTime> first(int bigType, const Defaults& defaults = {});
  static std::optional<ActivityTime> first(int bigType, int smallType, const Defaults& defaults = {});
  static std::optional<ActivityTime> last(int bigType, int smallType, const Defaults& defaults = {});

  int64_t settledAt() const;
  Phase phaseAt(int64_t time, Edges edges = halfOpen) const;
  Phase phase(Edges edges = halfOpen) const;
  // From the end of play to `settledAt()`, by the play and settlement edges, past the end of claiming too:
  // for the actions that wait out a settlement that the clock's phase has already ended.
  bool isSettlingAt(int64_t time, Edges edges = halfOpen) const;
  bool isSettling(Edges edges = halfOpen) const;

  // From the preview to the end of claiming, `iEnd` itself still open unless the activity says otherwise.
  bool isOpenAt(int64_t time, LastSecond end = LastSecond::included) const;
  bool isOpen(LastSecond end = LastSecond::included) const;

  // The first second after `time` at which the phase changes, if one is still to come.
  std::optional<int64_t> nextEdge(int64_t time, Edges edges = halfOpen) const;
  // The line of the phase that `time` lies in, with the time left in it.
  std::string countdownAt(int64_t time, const CountdownLines& lines, Edges edges = halfOpen) const;
  std::string countdown(const CountdownLines& lines, Edges edges = halfOpen) const;

  // Tells the player and refuses once the phase `from` has come: `if (time.refusesFrom(Phase::settling))
  // return;`
  bool refusesFrom(Phase from, const EndedNotice& notice = {}, Edges edges = halfOpen) const;

  // Called with the new phase at each edge still to come, while `owner` lives, in place of a check every
  // second.
  void onPhaseChange(Node owner, Fn<void(Phase)> changed, Edges edges = halfOpen) const;
};

namespace gUI {

std::optional<ActivityTime> getRankActiveConfig(int kind, int smallType);

struct ActivityEnd {
  bool isSettling = false;  // both ends of the settlement included
  int64_t settledAt = 0;    // 0 outside it
  std::optional<ActivityTime> time;
};

ActivityEnd isActivityEnd(int kind, int smallType);

}  // namespace gUI
