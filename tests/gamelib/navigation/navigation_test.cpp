/*
 * Checks how scenes open and close, who receives the back key, and how timers and activity clocks
 * turn a second into a phase. The small views and view models at the top are registered under test
 * names, so a walk script can open them, and their labels print what the model and the opening
 * handed over, which makes the order of the entry steps visible as text. The time tests set the
 * clock first and then, where a timer is involved, walk a wait so that it gets a tick in which to
 * notice. State changed by a step carries on to the next step of the same test, so the order
 * within a test matters.
 */
#include <functional>

#include "cUI/prefab.hpp"
#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "gamelib/dialogs/roof.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/navigation/activeState.hpp"
#include "gamelib/navigation/activityTime.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "gamelib/navigation/openingPictures.hpp"
#include "gamelib/navigation/phaseCountdown.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "model/userModel.hpp"
#include "platform/display/picture.hpp"
#include "platform/display/text.hpp"
#include "platform/scenes/sceneManager.hpp"
#include "server/analytics.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"
#include "util/nesting.hpp"

namespace {

class SampleViewModel : public ViewModel {
 public:
  // The model is updated before enter is called, because the scene is created from that call and
  // its label reads the greeting and the count. The reply passed to enter reaches the view as
  // params.enterData.
  void reqEnter(const SceneParams&, Reply enter) override {
    request("sample", {}, [this, enter](const Value& reply) {
      greeting = reply["greeting"].text();
      ++entries;
      enter(reply);
    });
  }
  // The opening's own parameters decide, so one view can be tested both as a full scene and as an
  // overlay.
  bool isPop(const SceneParams& params) const override { return params["isPop"].flag(); }

  std::string greeting = "fresh";
  int entries = 0;
};

class SampleView : public ModelScene<SampleViewModel> {
  void create(const SceneParams& params) override {
    const std::string entered = params.enterData["greeting"].text();
    // Prints three sources side by side: the model's greeting, its count of entries and the data
    // handed to enter. A view given another model than the one that answered would read "fresh 0"
    // in front.
    view().add(newText(concat(model_->greeting, " ", model_->entries, " ", entered))).at(_MW, 100);
    leaveWith(view().add(newText("离开")).at(_MW, 200));
  }
};

// The registration happens as this object is constructed, at namespace scope, so the name can be
// opened once the tests run.
const RegisteredScreen<SampleView, SampleViewModel> registration{"test.sampleView"};

// Says nothing of the back key.
class SilentView : public ModelScene<SampleViewModel> {
  void create(const SceneParams&) override { view().add(newText("静")); }
};

const RegisteredScreen<SilentView, SampleViewModel> silent{"test.silentView"};

// Maps its own entry: what the opening brought or, in the fetching kind, its answer.
class HandedViewModel : public ViewModel {
 public:
  // Runs before the view's create, also when the opening sends no request, so the label can rely
  // on greeting.
  void mapEntered(const Value& enterData) override { greeting = enterData["greeting"].text(); }

  std::string greeting = "fresh";
};

class FetchingViewModel : public HandedViewModel {
 public:
  // Maps the reply itself and then enters without an argument. The view therefore finds enterData
  // absent and leaves out the suffix, although the greeting has arrived.
  void reqEnter(const SceneParams&, Reply enter) override {
    request("sample", {}, [this, enter](const Value& reply) {
      mapEntered(reply);
      enter();
    });
  }
};

// Its greeting depends on the kind that the opening names, as an activity's entry on its type.
class KindedViewModel : public HandedViewModel {
 public:
  // Has to run before mapEntered, which puts kind in front of the greeting. In the other order the
  // text would begin with an empty kind instead of "秋：".
  void takeOpening(const SceneParams& params) { kind = params.values["kind"].text(); }
  void mapEntered(const Value& enterData) override {
    greeting = concat(kind, "：", enterData["greeting"].text());
  }

  std::string kind;
};

template <class Model>
class GreetingView : public ModelScene<Model> {
  void create(const SceneParams& params) override {
    // The suffix shows whether enterData reached the view, apart from whether the model mapped it.
    const char* handed = params.enterData.isAbsent() ? "" : "，随行";
    // The base class depends on Model, so its members are found only through this->.
    this->view().add(newText(concat(this->model_->greeting, handed))).at(_MW, 100);
  }
};

const RegisteredScreen<GreetingView<HandedViewModel>, HandedViewModel> handed{"test.handedView"};
const RegisteredScreen<GreetingView<FetchingViewModel>, FetchingViewModel> fetching{"test.fetchingView"};
const RegisteredScreen<GreetingView<KindedViewModel>, KindedViewModel> kinded{"test.kindedView"};

class Navigation : public GameTest {
 protected:
  // The reply is scripted before the open, since the model asks for it while the scene is still
  // entering. The params are JSON text appended to the open command.
  void openSample(const std::string& params = "") {
    walk("reply sample {\"greeting\": \"你好\"}\nopen test.sampleView " + params);
  }
};

TEST_F(Navigation, TheSceneKeepsTheModelThatAnsweredItsEntryAndEachOpeningMakesOne) {
  // The second round tells a new model from a kept one: a kept model would have counted two
  // entries and shown "你好 2 你好".
  for (int opening = 0; opening < 2; ++opening) {
    openSample();
    walk("expect sent sample\nexpect scene test.sampleView\nexpect text \"你好 1 你好\"");
    walk("tap \"离开\"\nwait 300");
  }
}

TEST_F(Navigation, TheModelMapsItsEntryBeforeTheSceneIsCreatedWithOrWithoutARequest) {
  walk(R"(reply sample {"greeting": "你好"}
          open test.fetchingView
          expect sent sample
          expect text "你好")");
  walk(R"(open test.handedView {"enterData": {"greeting": "交接"}}
          expect not sent sample
          expect text "交接，随行")");
  // From here on the source yields no model, and the scene must still get one of its own type,
  // since the label reads model_->greeting. The kinded opening below runs under the same
  // condition.
  state<gFunc::ModelSource>().make = [](std::string_view) { return std::shared_ptr<ViewModel>(); };
  walk(R"(open test.handedView {"enterData": {"greeting": "无模型"}}
          expect text "无模型，随行")");
  walk(R"(open test.kindedView {"kind": "秋", "enterData": {"greeting": "交接"}}
          expect text "秋：交接，随行")");
}

// A renamed builder or file would only leave a scene to decode its opening after its answer.
TEST_F(Navigation, EachOpeningNamesASceneAndPicturesThatAreThere) {
  for (const auto& [scene, opening] : OpeningPictures::all()) {
    EXPECT_TRUE(SceneManager::isRegistered(scene)) << scene;
    std::vector<std::string> paths = opening.files;
    for (const std::string& reference : opening.builders) {
      // A reference is two names joined by a colon: the first picks the prefab, the second the
      // builder in it. Without a colon, find returns npos, and npos + 1 wraps to 0, so both halves
      // would be the whole reference.
      const size_t colon = reference.find(':');
      const auto named = gFabsMgr(reference.substr(0, colon)).pictures(reference.substr(colon + 1));
      // An empty list has to fail here, because the loop over paths below would pass it without a
      // word.
      EXPECT_FALSE(named.empty()) << reference;
      paths.insert(paths.end(), named.begin(), named.end());
    }
    for (const std::string& path : paths)
      EXPECT_TRUE(display::findPicture(Resource(path))) << scene << " " << path;
  }
}

// The edges: the start second already runs, the end second has ended; before the start the colour is kept.
TEST(PhaseCountdown, SaysEachPhaseInItsColour) {
  const gUI::CountdownTexts texts{"开始：", "进行中：", "已结束"};
  const struct {
    int64_t now;
    const char* text;
    const char* ink;
  } cases[] = {{99, "开始：00:00:01", ""},
               {100, "进行中：00:01:40", "green"},
               {199, "进行中：00:00:01", "green"},
               {200, "已结束", "red"}};
  for (const auto& [now, text, ink] : cases) {
    // The phase runs from 100 to 200. At 99 one second is left to the start; at 100 the count
    // turns to the end, 200 - 100 = 100 seconds, shown as 00:01:40. An empty ink stands for no
    // change of colour.
    const gUI::CountdownLine line = gUI::phaseCountdownAt(100, 200, now, texts);
    EXPECT_EQ(line.text, text) << now;
    EXPECT_EQ(line.ink, ink) << now;
  }
}

TEST_F(Navigation, TheLogServerHearsOfEachScene) {
  walk("login");
  // Drops what the login logged, so that a match below comes from opening the sample scene.
  server::analytics().clear();
  openSample();
  const auto& records = server::analytics();
  EXPECT_TRUE(std::ranges::any_of(records, [](const auto& record) {
    // The path is tested first, so the field at index 20 is read only from scene events and not
    // from records that may have fewer fields.
    return record.path.ends_with("client/scene_event") && record.fields[20] == "test.sampleView";
  }));
}

TEST_F(Navigation, ARefusedEntryLeavesTheOldScreen) {
  // The refusal comes with stat 0, so the model's reply callback does not enter the scene and the
  // shop stays in place.
  walk(R"(open home.shopView
          reply sample {"stat": 0, "msg": "尚未开启"}
          open test.sampleView
          expect scene home.shopView
          expect text "home.shopView")");
}

TEST_F(Navigation, AnOverlayLeavesToTheSceneBeneathAndItsRoof) {
  walk("open home.rechargeView\nshot standIn.png");
  // Opened as an overlay, the sample view hides the roof (0), while the recharge view stays
  // beneath. Leaving must bring back both that scene and its roof (1).
  openSample(R"({"isPop": true})");
  EXPECT_EQ(gNewUI::shownRoof(), 0);
  walk("tap \"离开\"\nwait 300\nexpect scene home.rechargeView");
  EXPECT_EQ(gNewUI::shownRoof(), 1);
}

TEST_F(Navigation, EachBackPressClosesOneLevel) {
  // Decides where the last back press leads: with inHome false the scene gives way to the map.
  userModel::sceneData().inHome = false;
  openSample();
  const Popup panel = gUI::openPopup();
  const Popup dialog = gUI::showTextOption({.texts = {"确认"}});
  // The dialog sits at 2001, the popup at 5 and the scene at 4. Each press closes the highest one,
  // so the index read before the next press is that of the level beneath.
  for (const int index : {2001, 5, 4}) {
    EXPECT_EQ(gUI::curSceneIndex(), index);
    walk("back\nwait 400");
  }
  EXPECT_FALSE(panel || dialog);
  walk("expect scene map.mapView");
}

TEST_F(Navigation, AScreenThatForgetsTheBackKeyStillGivesWay) {
  walk("login\nreply sample {}\nopen test.silentView\nexpect text \"静\"\nback\nwait 400");
  walk("expect scene home.homeView");
}

TEST_F(Navigation, TheRouteCanTurnTheBackKeyOff) {
  runtimeData::data().routeData = {{"other", {{"isOpenBack", 0}}}};
  const Popup panel = gUI::openPopup();
  walk("back\nwait 400");
  EXPECT_TRUE(panel);
}

TEST_F(Navigation, AHiddenViewPassesTheBackKeyOn) {
  std::string heard;
  const Node lower = newGroup(), page = newGroup();
  gUI::sceneJump(lower, 4, [&] { heard += "lower "; });
  // The handler belongs to a child of page, and hiding page hides that child only through its
  // parent. The first press goes to index 5, the higher one; the second must skip it and reach
  // index 4.
  gUI::sceneJump(newGroup(page), 5, [&] {
    heard += "page ";
    page.hide();
  });
  walk("back\nback");
  EXPECT_EQ(heard, "page lower ");
}

TEST_F(Navigation, TheBackKeyGoesToWhatIsInFrontWhicheverCameLast) {
  const Popup alert = gUI::showTextOption({.texts = {"断线"}, .parent = frontLayer()});
  const Popup dialog = gUI::showTextOption({.texts = {"确认"}});
  // The scene opens last and yet hears the key last: the alert in the front layer goes first, then
  // the dialog, and after both presses the scene is still there.
  openSample();
  walk("back\nwait 400");
  EXPECT_TRUE(!alert && dialog);
  walk("back\nwait 400\nexpect scene test.sampleView");
  EXPECT_FALSE(dialog);

  const Node screen = newGroup();
  const Popup greeting = gUI::openPopup({.parent = screen});
  // The screen registers after the popup it contains. The press must still close the popup and
  // leave the screen, whose handler would have removed it.
  gUI::sceneJump(screen, backIndex::activity, [screen] { screen.removeSelf(); });
  walk("back\nwait 400");
  EXPECT_TRUE(screen && !greeting);
}

TEST_F(Navigation, ADueSecondFiresOnceEvenWhenTheClockSkipsIt) {
  int fired = 0;
  timelib::setCurTime(1000);
  // This second is already the current one when it is armed, so it must not fire. Adding 100
  // instead of 1 would show a wrong firing in the count at the end, as 101.
  gFunc::atSecond(stage(), 1000, [&] { fired += 100; });
  gFunc::atSecond(stage(), 1050, [&] { ++fired; });
  walk("wait 3000");
  EXPECT_EQ(fired, 0);
  // Jumps over 1050 without stopping on it. The wait spans several ticks, so a timer that stayed
  // armed would count more than once.
  timelib::setCurTime(1060);
  walk("wait 3000");
  EXPECT_EQ(fired, 1);
}

// A first tick that arms its timer again runs inside itself; one that keeps doing so is a loop.
TEST_F(Navigation, AFirstTickThatKeepsArmingItsTimerIsCutShortAsAFault) {
  const Node owner = newGroup();
  int ticks = 0, rearms = 0;
  std::function<void()> arm = [&] {
    // The first tick runs inside everySecond itself, so calling arm from the tick nests one level
    // deeper each time.
    gFunc::everySecond(owner, [&](int64_t) {
      ++ticks;
      if (rearms-- > 0) arm();
    });
  };
  // Two rearms give three ticks: the tests of rearms see 2, then 1, then 0, and the last arms
  // nothing. That depth is allowed and logs no fault.
  rearms = 2;
  arm();
  EXPECT_EQ(ticks, 3);
  EXPECT_TRUE(drive::loggedFaults().empty());

  ticks = 0, rearms = 1000;
  arm();
  // The nesting is cut at the limit, long before the 1000 rearms are used up, and the whole run
  // logs a single fault.
  EXPECT_EQ(ticks, Nesting::limit);
  EXPECT_TRUE(drive::takeError("A timer's first tick armed a timer, 8 deep: cut short"));
  EXPECT_EQ(drive::loggedFaults().size(), 1u);
  // The ticks refer to locals of this test, so the timers' owner is removed while those locals
  // still exist.
  owner.removeSelf();
}

TEST_F(Navigation, DailyHoursOpenOnTheirFirstSecondAndWatchBothEdges) {
  const int64_t midnight = timelib::timeOf({2024, 5, 2}), hour = timelib::hour;
  const ActivityTime time{.aStart = midnight + 12 * hour,
                          .aEnd = midnight + 20 * hour,
                          .iEnd = midnight + 48 * hour,
                          .pStart = 10,
                          .pEnd = 22};
  timelib::setCurTime(midnight + 3 * hour);
  // The hours are laid on the day of the current clock: at 3:00 the window is that same day's
  // 10:00 to 22:00, although play itself begins at 12:00.
  EXPECT_EQ(todayHours(time).open, midnight + 10 * hour);
  EXPECT_EQ(todayHours(time).close, midnight + 22 * hour);
  using enum ActiveState;
  // PlayEnd moves just the second at aEnd, 20:00: excluded it is already awarding, included it
  // still runs and awarding begins one second later. At iEnd, 48 hours, the activity is over even
  // with PlayEnd::included.
  const struct {
    int64_t at;
    PlayEnd end;
    ActiveState state;
  } cases[] = {{11 * hour, PlayEnd::excluded, preview},  // in the hours, but play has not begun
               {12 * hour, PlayEnd::excluded, running}, {20 * hour, PlayEnd::excluded, awarding},
               {20 * hour, PlayEnd::included, running}, {20 * hour + 1, PlayEnd::included, awarding},
               {48 * hour, PlayEnd::included, over}};
  for (const auto& [at, end, state] : cases) {
    timelib::setCurTime(midnight + at);
    EXPECT_EQ(getActiveState(time, end), state) << at / hour;
  }

  // No aStart is given, so the daily hours alone decide between beforeHours, running and
  // afterHours. The opening second belongs to the hours, the closing second does not.
  const ActivityTime daily{
      .aEnd = midnight + 99 * hour, .iEnd = midnight + 99 * hour, .pStart = 10, .pEnd = 22};
  const auto stateAt = [&](int64_t at) {
    timelib::setCurTime(midnight + at);
    return getActiveState(daily);
  };
  EXPECT_EQ(stateAt(10 * hour - 1), beforeHours);
  EXPECT_EQ(stateAt(10 * hour), running);
  EXPECT_EQ(stateAt(22 * hour - 1), running);
  EXPECT_EQ(stateAt(22 * hour), afterHours);

  int changes = 0;
  timelib::setCurTime(midnight + 9 * hour);
  // Armed at 9:00, with both of today's edges still ahead. The waits of 1500 ms leave room for a
  // tick after each jump of the clock.
  watchHours(stage(), daily, [&] { ++changes; });
  timelib::setCurTime(midnight + 10 * hour);
  walk("wait 1500");
  EXPECT_EQ(changes, 1);
  timelib::setCurTime(midnight + 22 * hour);
  walk("wait 1500");
  EXPECT_EQ(changes, 2);
  timelib::setCurTime(midnight + 34 * hour);  // the next day's opening is not watched
  walk("wait 1500");
  EXPECT_EQ(changes, 2);
}

TEST_F(Navigation, TheClockPutsEachBoundarySecondWhereItsVariantSays) {
  // Preview at 100, play 200 to 300, settled at 350, claiming until 400.
  const ActivityTime run{.iStart = 100, .aStart = 200, .aEnd = 300, .computeTime = 50, .iEnd = 400};
  using enum ActivityTime::Phase;
  // An edge set says which phase owns a boundary second. With halfOpen it is the new phase: 300 is
  // settling, 350 claiming, 400 over. playThroughEnd keeps 300 running, and claimThroughEnd keeps
  // 400 claiming. closed lets play, settlement and claiming each keep their last second, so 350
  // still settles, while play starts on 200 itself. throughEachEnd also keeps 200 in the preview,
  // so play begins at 201.
  const ActivityTime::Edges half = ActivityTime::halfOpen, play = ActivityTime::playThroughEnd,
                            claim = ActivityTime::claimThroughEnd, closed = ActivityTime::closed,
                            each = ActivityTime::throughEachEnd;
  // Play owns neither of its boundary seconds: 200 is still preview and 300 is already settling.
  const ActivityTime::Edges within = ActivityTime::playWithinEnds;
  const struct {
    int64_t at;
    ActivityTime::Edges edges;
    ActivityTime::Phase phase;
  } cases[] = {
      {99, half, before},      {100, half, preview},   {199, half, preview},    {200, half, running},
      {299, half, running},    {300, half, settling},  {349, half, settling},   {350, half, claiming},
      {399, half, claiming},   {400, half, over},      {300, play, running},    {301, play, settling},
      {400, claim, claiming},  {401, claim, over},     {350, closed, settling}, {351, closed, claiming},
      {400, closed, claiming}, {401, closed, over},    {200, closed, running},  {99, each, before},
      {200, each, preview},    {201, each, running},   {300, each, running},    {401, each, over},
      {200, within, preview},  {201, within, running}, {299, within, running},  {300, within, settling}};
  for (const auto& [at, edges, phase] : cases) EXPECT_EQ(run.phaseAt(at, edges), phase) << at;
  // A settlement that would outlast the claiming ends with it.
  const ActivityTime longSettlement{
      .iStart = 100, .aStart = 200, .aEnd = 300, .computeTime = 500, .iEnd = 400};
  for (const auto& [at, phase] : {std::pair{399, settling}, {400, over}}) {
    EXPECT_EQ(longSettlement.phaseAt(at), phase) << at;
  }
  // The settlement would end at 300 + 500 = 800, but claiming ends at 400, so the next edge is
  // 400.
  EXPECT_EQ(longSettlement.nextEdge(300), 400);
  // Read apart from the phase, the settlement goes on past the end of claiming.
  const ActivityTime::Edges settled = ActivityTime::settledThroughEnd;
  // The settlement spans 300 to 800 here. half takes the first second and not the last, closed the
  // last and not the first, settledThroughEnd both. At 450 the phase is already over, yet the
  // settlement goes on.
  for (const auto& [at, edges, isSettling] : {std::tuple{299, half, false},
                                              {300, half, true},
                                              {799, half, true},
                                              {800, half, false},
                                              {300, closed, false},
                                              {301, closed, true},
                                              {800, closed, true},
                                              {300, play, false},
                                              {301, play, true},
                                              {450, half, true},
                                              {801, closed, false},
                                              {300, settled, true},
                                              {800, settled, true},
                                              {801, settled, false}}) {
    EXPECT_EQ(longSettlement.isSettlingAt(at, edges), isSettling) << at;
  }
  EXPECT_FALSE(longSettlement.isSettlingAt(250, closed));

  // The opening runs from iStart to iEnd, 100 to 400, with its first second inside; LastSecond
  // decides about 400 alone.
  for (const auto& [at, end, isOpen] : {std::tuple{99, LastSecond::included, false},
                                        {100, LastSecond::included, true},
                                        {400, LastSecond::included, true},
                                        {400, LastSecond::excluded, false},
                                        {401, LastSecond::included, false}}) {
    EXPECT_EQ(run.isOpenAt(at, end), isOpen) << at;
  }
  // The next edge is the first later second at which the phase differs, so it shifts with the edge
  // set. From 300, half gives 350, since settling has begun; closed gives 301, since 300 still
  // belongs to play.
  for (const auto& [at, edges, next] : {std::tuple{0, half, 100},
                                        {150, half, 200},
                                        {300, half, 350},
                                        {399, half, 400},
                                        {300, closed, 301},
                                        {350, closed, 351},
                                        {400, closed, 401},
                                        {150, within, 201},
                                        {201, within, 300},
                                        {150, each, 201},
                                        {200, each, 201}}) {
    EXPECT_EQ(run.nextEdge(at, edges), next) << at;
  }
  // After the last edge there is none left, which is told by an empty optional and not by a time.
  EXPECT_EQ(run.nextEdge(400), std::nullopt);

  const ActivityTime::CountdownLines lines{.preview = "活动开始倒计时：{1}",
                                           .running = "活动倒计时：{1}",
                                           .settling = "结算中",
                                           .claiming = "领奖倒计时：{1}",
                                           .over = "活动已结束"};
  // A phase without a line of its own gives an empty text, as at 50. A line without {1} is shown
  // as it stands; at 350 the count runs to iEnd, 400 - 350 = 50 seconds.
  for (const auto& [at, line] : {std::pair{50, ""},
                                 {150, "活动开始倒计时：00:00:50"},
                                 {299, "活动倒计时：00:00:01"},
                                 {320, "结算中"},
                                 {350, "领奖倒计时：00:00:50"},
                                 {400, "活动已结束"}}) {
    EXPECT_EQ(run.countdownAt(at, lines), line) << at;
  }
  // Before the preview the count already runs to the start of play, 200 - 50 = 150 seconds, and
  // not to iStart at 100.
  EXPECT_EQ(run.countdownAt(50, {.before = "距开始：{1}"}), "距开始：00:02:30");
  const ActivityTime::CountdownLines toPlayEnd{.before = "{1}", .preview = "{1}", .countsToPlayEnd = true};
  // With countsToPlayEnd the target is aEnd: 300 - 50 = 250 seconds before the preview, 300 - 150
  // = 150 seconds in it.
  EXPECT_EQ(run.countdownAt(50, toPlayEnd), "00:04:10");
  EXPECT_EQ(run.countdownAt(150, toPlayEnd), "00:02:30");

  timelib::setCurTime(250);
  EXPECT_FALSE(run.refusesFrom(settling));
  timelib::setCurTime(300);
  EXPECT_TRUE(run.refusesFrom(settling));
}

TEST_F(Navigation, APhaseChangeIsHeardAtEachEdgeOnceAndNotAfterItsOwnerGoes) {
  const ActivityTime run{.iStart = 100, .aStart = 200, .aEnd = 300, .computeTime = 50, .iEnd = 400};
  std::vector<ActivityTime::Phase> heard;
  const Node owner = stage().add(newGroup());
  timelib::setCurTime(250);
  // Armed while play runs, and that phase is not reported. Of the clock values below, 300 and 360
  // enter a new phase; 260 and 310 stay within one and must add nothing.
  run.onPhaseChange(owner, [&](ActivityTime::Phase phase) { heard.push_back(phase); });
  for (int64_t at : {260, 300, 310, 360}) {
    timelib::setCurTime(at);
    walk("wait 1500");
  }
  using enum ActivityTime::Phase;
  EXPECT_EQ(heard, (std::vector{settling, claiming}));
  owner.removeSelf();
  // The phase is over by now, a change that would be heard if the owner were still there.
  timelib::setCurTime(500);
  walk("wait 1500");
  EXPECT_EQ(heard.size(), 2u);

  // Daily hours 10 to 22: each day's opening is heard, not only today's.
  const int64_t midnight = timelib::timeOf({2024, 5, 2}), hour = timelib::hour;
  const ActivityTime daily{
      .aEnd = midnight + 99 * hour, .iEnd = midnight + 99 * hour, .pStart = 10, .pEnd = 22};
  std::vector<ActiveState> states;
  timelib::setCurTime(midnight + 9 * hour);
  // Hour 24 is the next midnight, where afterHours turns into beforeHours of the new day; 34 and
  // 46 are that day's 10:00 and 22:00.
  onStateChange(stage(), daily, [&](ActiveState state) { states.push_back(state); });
  for (int64_t at : {10, 22, 24, 34, 46}) {
    timelib::setCurTime(midnight + at * hour);
    walk("wait 1500");
  }
  EXPECT_EQ(states, (std::vector{ActiveState::running, ActiveState::afterHours, ActiveState::beforeHours,
                                 ActiveState::running, ActiveState::afterHours}));
}

TEST_F(Navigation, ActivityTimesAreFoundByKind) {
  serverData::setTable("activeTime", Value::fromJson(R"({
    "1": {"activeDetail": [{"smallType": 7, "aEnd": 100, "computeTime": 20}, {"smallType": 8, "aEnd": 108}]},
    "8": {"activeDetail": [{"smallType": 8, "aEnd": 800}]},
    "9": {"activeDetail": [{"smallType": 7, "aEnd": 900}, {"smallType": 7, "aEnd": 901}]},
    "12": {"activeDetail": [{"smallType": 1, "aEnd": 1200}]}})"));
  // Each row holds kind, small type and the expected aEnd, 0 where nothing is found. Kind 2 takes
  // the entry of table row 12 whatever the small type, and kind 4 the first match in row 9. Kind
  // 10 finds small type 8 in row 8, but 7 only in row 1.
  const int cases[][3] = {{2, 99, 1200}, {3, 7, 0},    {4, 7, 900}, {4, 999, 0},
                          {10, 8, 800},  {10, 7, 100}, {1, 8, 108}};
  for (const auto& [kind, smallType, end] : cases) {
    EXPECT_EQ(gUI::getRankActiveConfig(kind, smallType).value_or(ActivityTime{}).aEnd, end) << kind;
  }
  // Row 9 lists small type 7 twice: last takes the later entry, where the lookup above gave the
  // first, 900.
  EXPECT_EQ(ActivityTime::last(9, 7)->aEnd, 901);
  // Damaged times and hours are held where they are read: seconds from 0 to 2^36, hours from 0 to 24.
  const ActivityTime damaged = ActivityTime::from(Value::fromJson(
      R"({"iStart": -5, "aEnd": 9223372036854775807, "computeTime": 9223372036854775807, "iEnd": 1e300,
          "pStart": -2147483648, "pEnd": 2147483647})"));
  constexpr int64_t latest = int64_t{1} << 36;
  EXPECT_EQ(damaged.iStart, 0);
  EXPECT_EQ(damaged.aEnd, latest);
  EXPECT_EQ(damaged.computeTime, latest);
  EXPECT_EQ(damaged.iEnd, latest);
  // The bound leaves room for sums: two held values add up to 2^37, far inside int64_t, where the
  // raw ones would overflow.
  EXPECT_EQ(damaged.aEnd + damaged.computeTime, 2 * latest);
  EXPECT_EQ(damaged.pStart, 0);
  EXPECT_EQ(damaged.pEnd, 24);
  // Other times and spans of answers are held alike.
  for (const auto& [json, held] : {std::pair{"-9223372036854775808", int64_t{0}},
                                   {"9223372036854775807", latest},
                                   {"1e308", latest},
                                   {"1700000000.5", int64_t{1700000000}}})
    EXPECT_EQ(ActivityTime::secondsFrom(Value::fromJson(json)), held) << json;
  // The settlement ends at 100 + 20 = 120. It is reported from the end of play up to and including
  // 120; before and after that settledAt is 0.
  for (const auto& [now, settledAt] : {std::pair{99, 0}, {100, 120}, {120, 120}, {121, 0}}) {
    timelib::setCurTime(now);
    EXPECT_EQ(gUI::isActivityEnd(1, 7).settledAt, settledAt) << now;
  }
}

}  // namespace
