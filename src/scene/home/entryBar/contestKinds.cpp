// The entries of races and contests that need more than their row.
#include <algorithm>
#include <array>

#include "cUI/cui.hpp"
#include "data/serverData.hpp"
#include "data/storageData.hpp"
#include "gamelib/dialogs/activityNotices.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/player/redPoint.hpp"
#include "model/userModel.hpp"
#include "scene/home/entryBar/entry.hpp"
#include "scene/shared/phaseStrip/texts.hpp"
#include "tools/timelib.hpp"
#include "util/tablelib.hpp"

namespace entryBar {
namespace {

using timelib::getCurTime;

// Both ends count as within.
bool isWithin(int64_t time, int64_t first, int64_t last) { return first <= time && time <= last; }

struct AllianceRace : Entry {
  static constexpr int mvpVoteFlag = 28;

  using Entry::Entry;
  bool isRed() override { return Entry::isRed() || (hasRedFlag(mvpVoteFlag) && isVoteOver()); }
  // It asks again only after its table has been checked.
  void enter() override { isOpen() ? Entry::enter() : refuseAsClosed(); }

  // True when voting is switched off, false when no run is open. Otherwise the vote lasts a number
  // of hours from the last run's settling: settled at 10:00 with 1.5 hours, it is over just after
  // 11:30, and this stays true until the run's `iEnd`.
  bool isVoteOver() const {
    const PlayerData& player = userModel::data();
    if (!player.isOpenMvpVote.isOn()) return true;
    const std::vector<ActivityTime> runs = openRuns();
    if (runs.empty()) return false;
    const double voteLength = player.mvpVoteConfig[2].number() * timelib::hour;
    const int64_t voteEnd = floorToInteger(static_cast<double>(runs.back().settledAt()) + voteLength);
    return voteEnd < getCurTime() && getCurTime() <= runs.back().iEnd;
  }
};

struct ContestList : Entry {
  static constexpr int recordBase = 9000;
  static constexpr std::array yamenContests{3, 203, 233, 409, 443};

  using Entry::Entry;
  // Any raised run lights the dot, with stricter rules for those in `yamenContests`: outside
  // `aStart` to `iEnd` they do not count, and while one of them is settling the dot is off
  // altogether, even if an earlier run had lit it.
  bool isRed() override {
    const int64_t now = getCurTime();
    bool isLit = false;
    for (const ActivityTime& run : openRuns()) {
      const bool isRaised = isRunRaised(recordBase, run);
      if (tablelib::contains(yamenContests, run.smallType)) {
        if (!isWithin(now, run.aStart, run.iEnd)) continue;
        if (run.aEnd < now && now < run.settledAt()) return false;
      }
      isLit |= isRaised;
    }
    return isLit;
  }
};

// No dot without a race. The award flag counts only once the race has settled, whereas the base
// class's reasons count at any time.
struct HorseRace : Entry {
  static constexpr int awardFlag = 30;

  using Entry::Entry;
  bool isRed() override {
    const auto race = ActivityTime::first(row_.run.big);
    return race && (Entry::isRed() || (getCurTime() > race->settledAt() && hasRedFlag(awardFlag)));
  }
};

// Its record follows the race that is open, though the calendar may list others.
struct AreaHorseRace : Entry {
  using Entry::Entry;
  std::optional<ActivityTime> run() const override {
    // The first race with this entry's small type whose time includes now is taken; between races
    // there is none.
    for (const ActivityTime& race : ActivityTime::all(row_.run.big)) {
      if (race.smallType == row_.run.small && isWithin(getCurTime(), race.aStart, race.iEnd)) return race;
    }
    return std::nullopt;
  }
};

// A tap goes through `tap`, which shields the bar, and `enter`, which holds the player back while
// a race is being settled.
struct Tournament : Entry {
  static constexpr int qualifier = 1;

  using Entry::Entry;

  // Asking has a side effect: whenever the tournament is closed, the stored list of wars looked at
  // is emptied.
  bool isOpen() override {
    if (Entry::isOpen()) return true;
    storageData::data().set("tIsFirstLookWarID", Value::list());
    return false;
  }

  void tap() override {
    // The mask goes up before the tap is handled and stays for half a second, to keep a second tap
    // from the entry.
    const Node guard = cui::newMaskLayer(bar_.parent());
    guard.after(500ms, [guard] { guard.removeSelf(); });
    Entry::tap();
  }

  void enter() override {
    // `showsSettling` dereferences `run()`, so both checks need this one around them. The
    // qualifier is asked about first, then the final.
    if (const auto final = run()) {
      if (const auto last = lastQualifier(); last && showsSettling(*last, "晋级赛已结束，请稍后重进")) return;
      if (showsSettling(final->aEnd, "决赛已结束，请稍后重进")) return;
    }
    Entry::enter();
  }

  static std::optional<int64_t> lastQualifier() {
    std::optional<int64_t> last;
    for (const Value& race : serverData::table("warConfig")) {
      // An empty optional compares less than any value, so the first time found replaces it and a
      // race without a time changes nothing. With no qualifier at all the result stays empty.
      if (race["raceType"] == qualifier) last = std::max(last, race["raceTime"].optionalInteger());
    }
    return last;
  }

  // Call it only while `run()` has a value. The run's `computeTime` is applied to whichever race
  // end is passed in. If that settles at 1300 and it is now 1250, the message gets the remaining
  // 50.
  bool showsSettling(int64_t raceEnd, const char* message) const {
    const int64_t settledAt = ActivityTime{.aEnd = raceEnd, .computeTime = run()->computeTime}.settledAt();
    if (!isWithin(getCurTime(), raceEnd, settledAt)) return false;
    gUI::showMsgTime({message, phaseStrip::tStr::settleAccounts, settledAt - getCurTime()});
    return true;
  }
};

struct Summit : Entry {
  using Entry::Entry;
  void tap() override {
    if (!openRuns().empty()) return Entry::tap();
    gUI::toast("尚未开启活动");
  }
};

// The dot comes back on each round day until the player has looked in.
struct Debate : Entry {
  static constexpr int roundDaysCell = 5, lastEntryCell = 6;

  using Entry::Entry;
  bool isRed() override {
    if (Entry::isRed()) return true;
    // Each round day begins where the one before it ended, the first at the start read from its
    // own row. With a start of 100, ends of 200 and 300 and a last entry at 150, the dot is off at
    // 180 and lit at 250, since 150 is not within 200 to 300.
    const Value& cells = RedPoint(row_.record).cells();
    bool isLit = false;
    int64_t start = cells[roundDaysCell][1][1].integer();
    for (const Value& day : cells[roundDaysCell]) {
      const int64_t end = day[2].integer();
      if (isWithin(getCurTime(), start, end)) isLit = !isWithin(cells[lastEntryCell].integer(), start, end);
      start = end;
    }
    return isLit;
  }
};

struct RaiseArmy : Entry {
  using Entry::Entry;
  // With a run open, it goes straight to `enter` and passes over the base class's `tap`.
  void tap() override { openRuns().empty() ? refuseAsClosed() : enter(); }
};

struct TerritoryWar : Entry {
  using Entry::Entry;
  bool isRed() override {
    const Value& fights = userModel::data().landExpandFightID;
    // Either of the two fights is enough to light the dot.
    return Entry::isRed() || fights.has(1) || fights.has(2);
  }
};

// These tie each class to the name of its kind; a new class in this namespace needs its own line
// here.
const RegisteredKind<AllianceRace> allianceRace{"allianceRace"};
const RegisteredKind<ContestList> contestList{"contestList"};
const RegisteredKind<HorseRace> horseRace{"horseRace"};
const RegisteredKind<AreaHorseRace> areaHorseRace{"areaHorseRace"};
const RegisteredKind<Tournament> tournament{"tournament"};
const RegisteredKind<Summit> summit{"summit"};
const RegisteredKind<Debate> debate{"debate"};
const RegisteredKind<RaiseArmy> raiseArmy{"raiseArmy"};
const RegisteredKind<TerritoryWar> territoryWar{"territoryWar"};

}  // namespace
}  // namespace entryBar
