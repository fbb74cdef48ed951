/*
 * Lists the open contests and takes the player into the one chosen. Each row refreshes its
 * bindings every second, while its red dot is stored in `rows_` and judged at set moments. A press
 * on a row's button, or the season's screen through `rankingID`, leads to `open`, which clears the
 * dot, chooses the server address and then enters by venue. The address is chosen ahead of
 * `enter`, because some venues send a request at once.
 */
#include "cUI/prefab.hpp"
#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "gamelib/player/redPoint.hpp"
#include "model/userModel.hpp"
#include "scene/active/multiNewListRank/contestTypes.hpp"
#include "scene/active/multiNewListRank/multiNewListRankViewModel.hpp"
#include "scene/shared/chat/embed.hpp"
#include "scene/shared/contest/mainScreen.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"
#include "util/logging.hpp"

using namespace multiNewListRank;
using contest::Phase;

namespace {

using ClockPhase = ActivityTime::Phase;

constexpr int redPointBase = 9000;

PrefabModule fabs() { return gFabsMgr("active.multiNewListRank.multiNewListRankFabs"); }

// A contest as part of the season.
struct QuarterRun {
  int frequencyID = 0, smallType = 0;
  int64_t aStart = 0, aEnd = 0;

  static QuarterRun from(const Value& row) {
    return {row["frequencyID"].asInt(), row["areaType"].asInt(), row["aStart"].integer(),
            row["aEnd"].integer()};
  }
};

std::vector<QuarterRun> quarterRunsAt(int64_t now) {
  auto runs = serverData::table("areaQuarter").rows<QuarterRun>();
  // Both ends are shut: a run from 100 to 200 counts from 101 to 199.
  std::erase_if(runs, [now](const QuarterRun& run) { return now <= run.aStart || now >= run.aEnd; });
  return runs;
}

// The contest that the season's screen has sent the player here for; 0 for none.
int autoOpenType(int64_t now) {
  const Value& season = serverData::table("areaQuarterConfig");
  if (season.empty()) return 0;
  // Slots 4 and 5 bound the season, and both ends count as outside it.
  if (now <= season[4].integer() || now >= season[5].integer()) {
    logging::info("不在活动时间内");
    return 0;
  }
  int type = 0;
  for (const QuarterRun& run : quarterRunsAt(now)) {
    // If several current runs carry the wanted id, the last one decides.
    if (run.frequencyID == userModel::data().rankingID) type = run.smallType;
  }
  return type;
}

void useAddress(int key) {
  const auto& addresses = userModel::data().crossUrl;
  // Without an address for the key the present one stays, such as the one that `mapEntered`
  // stored.
  if (addresses.contains(key)) runtimeData::data().areaRankUrl = addresses.at(key);
}

void chooseAddress(const ContestType& type, int64_t now) {
  const PlayerData& player = userModel::data();
  // The visit belongs to the season if its screen sent the player here, or if a current run has
  // this type and the player has an `areaQuarterType`.
  bool isOfSeason = player.rankingID > 0;
  for (const QuarterRun& run : quarterRunsAt(now)) {
    if (run.smallType == type.smallType && player.areaQuarterType > 0) isOfSeason = true;
  }
  useAddress(isOfSeason ? player.areaQuarterType : type.smallType);
  // Comes last so that a capital contest's own address, where there is one, overrides the
  // season's.
  if (type.venue == Venue::capital) useAddress(type.smallType);
}

RedPoint redPointOf(const ActivityTime& time) {
  // The name is built from the base and the small type, so showing and clearing reach the same
  // dot.
  return gUI::getRedDate({.sName = gUI::runDotName(redPointBase, time.smallType), .tTimeData = time});
}

// A yamen's dot waits until play's first second is past: `aStart` itself still counts as the preview.
bool showsRedDot(const ActivityTime& time, int64_t now) {
  const bool isRaised = redPointOf(time).isRaised();
  // The row hides its dot during the settlement even if the red point is raised; the judgement at
  // the settlement's end can bring it back.
  if (contest::isSettlingAt(time, now)) return false;
  const bool hasPlayBegun = time.phaseAt(now, ActivityTime::throughEachEnd) > ClockPhase::preview;
  return isRaised && (!contestType(time.smallType).isYamen() || hasPlayBegun);
}

bool isLive(const ActivityTime& time, int64_t now) {
  const Phase phase = contest::checkTime(now, time);
  return phase == Phase::running || phase == Phase::claiming;
}

bool isEnterable(const ActivityTime& time, int64_t now) {
  // Wider than `isLive`: during the settlement a row has the "shut" colour but can still be
  // entered.
  return isLive(time, now) || contest::checkTime(now, time) == Phase::settling;
}

class MultiNewListRankView : public ModelScene<MultiNewListRankViewModel> {
  void create(const SceneParams&) override {
    const std::vector<ActivityTime> contests = model_->getOpenActive();

    root_ = view().add(fabs().create("createMainView"));
    root_.list("_list").setItems(contests, {.rowHeight = fabs().number("rowHeight")},
                                 [this](Node slot, const ActivityTime& time, int) { buildRow(slot, time); });
    onBackKey([] {
      gMusic::playEffect("button");
      gUI::homeORmap();
    });
    gUI::onClick(root_["_btnClose"], [] {
      gUI::homeORmap();
      // Forgets the season's wish, which `autoOpenType` would otherwise follow again at the next
      // opening.
      userModel::data().rankingID = 0;
    });

    // Comes after the list is filled, because `open` updates the row's entry in `rows_`.
    const int wanted = autoOpenType(timelib::getCurTime());
    for (const ActivityTime& time : contests) {
      if (time.smallType == wanted) return open(time);
    }
  }

  void buildRow(Node slot, const ActivityTime& time) {
    const ContestType& type = contestType(time.smallType);
    const Prefab row =
        slot.add(fabs().create("createRow", {{"art", type.rowArt}, {"button", type.buttonArt}}));
    gUI::onClick(row["_btnEnter"], [this, time] {
      // The player chose this row by hand, so `chooseAddress` must not take it for a visit sent by
      // the season's screen. The automatic opening keeps the id.
      userModel::data().rankingID = 0;
      open(time);
    });
    row.bind(rowBindings(time));
    // Keeps the countdown, the colour and the button current as time passes.
    gFunc::everySecond(row, [row](int64_t) { row.update(); });

    // The dot is judged when the row is built, at the end of play and at that of the settlement (which may
    // outlast the end of claiming), not every second.
    const Callback judgeDot = [this, row, time] {
      rows_[time.smallType].hasDot = showsRedDot(time, timelib::getCurTime());
      row.update();
    };
    judgeDot();
    gFunc::atSecond(row, time.aEnd, judgeDot);
    gFunc::atSecond(row, time.settledAt(), judgeDot);
    // Kept so that `open` can refresh the row at once.
    rows_[time.smallType].prefab = row;
  }

  cui::Bindings rowBindings(const ActivityTime& time) {
    // The entries are functions, read anew at each update. `hasDot` returns the stored verdict
    // rather than judging again, so the refresh every second doesn't alter it.
    return {
        {"start", [time] { return timelib::formatDayHour(time.aStart); }},
        {"end", [time] { return timelib::formatDayHour(time.aEnd); }},
        {"status", [time] { return MultiNewListRankViewModel::statusLine(time, timelib::getCurTime()); }},
        {"statusColor", [time] { return isLive(time, timelib::getCurTime()) ? "live" : "shut"; }},
        {"canEnter", [time] { return isEnterable(time, timelib::getCurTime()); }},
        {"hasDot", [this, type = time.smallType] { return rows_[type].hasDot; }},
    };
  }

  void open(const ActivityTime& time) {
    // Checked here as well as through `canEnter`, since the automatic opening doesn't go through
    // the button.
    if (time.phase() < ClockPhase::running) {
      gUI::toast("活动尚未开始");
      return;
    }
    // A dot raised for the settlement stays through it, both its ends included.
    if (!contest::isSettlingAt(time, timelib::getCurTime(), LastSecond::included)) redPointOf(time).clear();
    const int64_t now = timelib::getCurTime();
    RowShown& shown = rows_[time.smallType];
    // Hides the row's dot straight away, without waiting for the next judgement.
    shown.hasDot = false;
    shown.prefab.update();
    const ContestType& type = contestType(time.smallType);
    chooseAddress(type, now);
    chat::resetKuafu();
    enter(type.smallType, type.venue);
  }

  void enter(int smallType, Venue venue) {
    const SceneParams params{.values = {{"activeType", smallType}}};
    switch (venue) {
      case Venue::areaYamen:
        model_->getIsCanJoin(smallType);
        userModel::data().yamenActivity = smallType;
        return gFunc::gotoScene("map.areaYamenView", params);
      case Venue::newAreaYamen:
        model_->getIsCanJoin(smallType);
        // Moves on once the standings have arrived, and hands over this model so that the next
        // screen can read them from it.
        return model_->reqEnterContest(smallType, whileOpen([this, smallType] {
                                         gFunc::gotoScene(
                                             "active.newAreaYamenView",
                                             {.values = {{"activeType", smallType}}, .handed = model_});
                                       }));
      // No request is sent from here; the scene gets just the type.
      case Venue::capital: return gFunc::gotoScene("active.battleRankView", params);
      // `front` and `summit` contests stay on this screen: their board is built under `root_` when
      // the standings are in.
      default:
        return model_->reqEnterContest(
            smallType, whileOpen([this, smallType] {
              model_->getIsCanJoin(smallType);
              contest::createChongBangView({.model = model_, .smallType = smallType, .parent = root_});
            }));
    }
  }

  Prefab root_;
  struct RowShown {
    Prefab prefab;
    bool hasDot = false;
  };
  std::map<int, RowShown> rows_;  // by small type, of the rows built
};

const RegisteredScreen<MultiNewListRankView, MultiNewListRankViewModel> registration{
    "active.multiNewListRankView"};

}  // namespace
