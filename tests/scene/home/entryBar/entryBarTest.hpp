/*
 * Provides the fixture for the entry bar tests: a bar on an empty scene whose models answer from
 * one Activities object. A test fills that object, creates the bar, and reads back from the same
 * object which scene a tap requested and with what parameters. The constructor logs in first and
 * then overwrites the player and table data the login brought, so a test starts with nothing open.
 * Changes to runs and flags show after a refresh, whereas switches read at creation need create()
 * or show().
 */
#pragma once

#include <map>
#include <set>

#include "data/clientData.hpp"
#include "data/serverData.hpp"
#include "gamelib/navigation/entryQueries.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "model/userModel.hpp"
#include "platform/scroll/scrollView.hpp"
#include "scene/home/entryBar/entryBar.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

// What the stand-in models answer, and which scenes were asked for.
struct Activities {
  // Scene names, with ":N" where a model serves several.
  std::set<std::string> open, red;
  // Opens the models that ask it whatever `open` holds; `red` is not affected.
  bool isAllOpen = false;
  std::vector<ActivityTime> runs, draws;
  std::vector<Value> launches;
  // The form of the welfare entry: the tests use 2 to 20 for VIP levels and -1 for the recharge
  // and card forms, while 1 and 21 give no entry.
  int vipIcon = 0;
  int64_t newestWindow = 0;
  // Has to end in a slash, since the id and ".zip" are appended directly.
  std::string packUrl;

  std::string opened;
  // Kept from the last request. tap() does not clear it, so after a refused tap it still holds the
  // earlier parameters.
  SceneParams params;
};

// Notes a request for its scene, which therefore never opens.
struct StandInModel : ViewModel {
  StandInModel(Activities& activities, std::string_view name) : activities(activities), name(name) {}

  // 0 stands for a model with a single activity: trialView with 423 gives "active.trialView:423",
  // with 0 the bare name.
  std::string key(int which) const { return which == 0 ? name : concat(name, ":", which); }
  bool getIsOpen(int which) const override {
    return activities.isAllOpen || activities.open.contains(key(which));
  }
  // The reply is never called. The recorded name lacks the ":N", so tests tell activities of one
  // scene apart by the parameters.
  void reqEnter(const SceneParams& params, Reply) override {
    activities.opened = name;
    activities.params = params;
  }

  Activities& activities;
  std::string name;
};

struct StandInActivity : StandInModel,
                         entryBar::OpenRuns,
                         entryBar::OwnDot,
                         entryBar::WelfareHub,
                         entryBar::SkinLaunches {
  using StandInModel::StandInModel;
  // The same runs go to whichever model asks, so one list can serve several entries at once.
  std::vector<ActivityTime> getOpenActive() const override { return activities.runs; }
  bool isShowOutSideRed(int which) const override { return activities.red.contains(key(which)); }
  int isOpenVipIcon() const override { return activities.vipIcon; }
  bool getVipAward(int) const override { return true; }
  std::vector<Value> getAllOpenActive() const override { return activities.launches; }
  int64_t isNewOpen(const Value&) const override { return activities.newestWindow; }
};

// Separate from StandInActivity because both query types declare getAllOpenActive with different
// return types, which one class cannot override together.
struct StandInDraws : StandInModel, entryBar::LayeredDraws {
  using StandInModel::StandInModel;
  std::vector<ActivityTime> getAllOpenActive() const override { return activities.draws; }
  Value getMultiActiveConfig(int id) const override {
    return {{"activeID", id}, {"activityVer", 1}, {"activityUrl", concat(activities.packUrl, id, ".zip")}};
  }
  // Answers at once, inside the call, and echoes the id so that a test can see whose answer
  // reached the scene.
  void reqDrawEnter(int id, Fn<void(const Value&)> done) override { done({{"answerFor", id}}); }
};

// A bar on a scene of its own, with every switch on, every table loaded and nothing open.
class EntryBarTest : public GameTest {
 protected:
  EntryBarTest() {
    walk("login\nopen test.emptyView");
    // A filled table for each name in the rows keeps taps from asking for a reload. activeTime is
    // set after the loop, as schedule() needs a record there and not a list.
    for (const Value& row : clientData::table("activeEntries")) {
      for (const std::string& table : row["tables"].texts()) serverData::setTable(table, Value::list({1}));
    }
    serverData::setTable("activeTime", Value::record());
    userModel::data().sevenDayData = Value::list();
    userModel::data().newRedInfo.clear();
    userModel::sceneData().isAddRed = Value::record();
    // Far-off expiry keeps the month and year card forms out of the way of the first recharge
    // form.
    userModel::sceneData().monthOvertime = userModel::sceneData().yearOvertime = now() + 99999;
    state<gFunc::ModelSource>().make = [this](std::string_view name) -> std::shared_ptr<ViewModel> {
      if (name == "active.multiDrawAwardView") return std::make_shared<StandInDraws>(activities, name);
      return std::make_shared<StandInActivity>(activities, name);
    };
  }

  static int64_t now() { return timelib::getCurTime(); }

  // Play began at `aStart` and lasts 1000 seconds; settling takes 100.
  static ActivityTime runOf(int smallType, int64_t aStart = now() - 100) {
    // With the default start, play runs from now - 100 to now + 900 and settles until now + 1000.
    // A start of now - 1050 gives a run that ended 50 seconds ago and settles for 50 more.
    return ActivityTime::from({{"smallType", smallType},
                               {"iStart", aStart - 500},
                               {"aStart", aStart},
                               {"aEnd", aStart + 1000},
                               {"computeTime", 100},
                               {"iEnd", aStart + 100000}});
  }

  // Appends, so repeated calls with one bigType build up a list of runs. The table is written back
  // through setTable.
  static void schedule(int bigType, const ActivityTime& run) {
    Value table = serverData::table("activeTime");
    table.slot(bigType).slot("activeDetail").push(run.row);
    serverData::setTable("activeTime", table);
  }

  // The old bar is removed first, so that script taps by label cannot meet two bars.
  void create() {
    bar.removeSelf();
    bar = gUI::createActiveButton(stage());
    bar.refresh();
  }

  void show(std::set<std::string> open) {
    activities.open = std::move(open);
    create();
  }

  // In the order of their slots, within the bar's scrolled window.
  std::vector<Node> entries() const { return bar.children().front().children().front().children(); }

  // Scrolls the bar's window to the entry, as a player drags it, and gives where it then stands.
  Point shownAt(Node entry) const {
    const auto window = bar.children().front().as<ScrollView>();
    // The offset is read back after the jump, so the result also holds where the window cannot
    // scroll as far as asked.
    window.jumpTo({0, window.position().y - entry.position().y});
    return entry.position() + window.getContentPosition();
  }

  // Gives the first match, or an empty node, which tests as false, if no entry has the label.
  Node entry(const std::string& label) const {
    for (const Node each : entries()) {
      if (each["_txtLabel"].text() == label) return each;
    }
    return {};
  }

  // A missing entry fails the test, so a dot expected to be dark cannot pass merely because its
  // entry is absent.
  bool isRed(const std::string& label) const {
    bar.refresh();
    EXPECT_TRUE(entry(label)) << label;
    return entry(label) && entry(label)["_imgRed"].isVisible();
  }

  // The scene that the tap asked for.
  std::string tap(const std::string& label) {
    // An empty result means that no model was asked. The wait lets the entries finish sliding in,
    // since one still moving could be missed.
    activities.opened.clear();
    walk("wait 1500\ntap \"" + label + "\"\nwait 200");
    return activities.opened;
  }

  // Declared before the bar and therefore destroyed after it; the models hold a reference to this
  // object.
  Activities activities;
  EntryBar bar;
};
