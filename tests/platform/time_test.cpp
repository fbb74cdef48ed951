/*
 * Checks timers, signals, tweens, sequences and scene changes on the harness's own clock, which
 * drive::wait moves on. Most tests start work at known times, wait to a point between two events
 * and compare a count or a text. The scene tests have two registered scenes append their events to
 * one shared diary, so a single string shows the whole order.
 */
#include "platform/scenes/sceneManager.hpp"
#include "platform/time/scheduler.hpp"
#include "platform/time/sequence.hpp"
#include "platform/time/signal.hpp"
#include "support/gameTest.hpp"

namespace {

using Time = GameTest;

TEST_F(Time, TimersRepeatPauseAndResume) {
  int ticks = 0;
  const Task timer = stage().every(100ms, [&] { ++ticks; }, 5);
  // Ticks at 100 and 200 leave 50 ms of the third interval. The pause must keep that remainder, so
  // 50 ms after resuming gives the third tick.
  drive::wait(250ms);
  timer.pause();
  drive::wait(1s);
  timer.resume();
  drive::wait(50ms);
  EXPECT_EQ(ticks, 3);
  drive::wait(1s);
  EXPECT_EQ(ticks, 5);
  EXPECT_FALSE(timer.isActive());
}

// A listener may change what it hears again a few times; one that never stops is a loop, cut short and told.
TEST_F(Time, AChangeThatKeepsReenteringItsListenersIsCutShortAsAFault) {
  Signal<int> changed;
  int heard = 0;
  changed.listen(stage(), [&](int left) {
    ++heard;
    if (left > 0) changed.emit(left - 1);
  });
  // The listener hears 3, 2, 1 and 0, so four calls.
  changed.emit(3);
  EXPECT_EQ(heard, 4);
  EXPECT_TRUE(drive::loggedFaults().empty());

  heard = 0;
  changed.emit(1000);
  EXPECT_EQ(heard, Nesting::limit);
  EXPECT_TRUE(drive::takeError("A change re-entered its own listeners, 8 deep: cut short"));
  EXPECT_EQ(drive::loggedFaults().size(), 1u);

  // The depth comes back with the calls, and a signal moved away keeps counting its own.
  heard = 0;
  changed.emit(2);
  EXPECT_EQ(heard, 3);
  const Signal<int> moved = std::move(changed);
  // The count stands at 3 from above and ends at 4, so just one of these two emits is heard.
  changed.emit(0);
  moved.emit(0);
  EXPECT_EQ(heard, 4);
}

TEST_F(Time, ATweenReadsItsStartAfterTheDelayAndCompletesOnce) {
  const Node node = newGroup();
  int completions = 0;
  node.to(
      {.time = 200ms, .delay = 100ms, .x = 110, .ease = Ease::inQuad, .onComplete = [&] { ++completions; }});
  // Set after the tween is asked for but before its delay ends, so it starts from 10. At 200 ms
  // half its time has run, and 0.5 squared of the 100 to go gives 35; a start from 0 would give
  // 27.5.
  node.setX(10);
  drive::wait(200ms);
  EXPECT_NEAR(node.x(), 35, 0.01);
  drive::wait(1s);
  EXPECT_EQ(node.x(), 110);
  EXPECT_EQ(completions, 1);
}

TEST_F(Time, WhatAnOwnerStartedEndsWithIt) {
  const Node owner = newGroup(), child = newGroup(owner);
  const auto never = [] { ADD_FAILURE(); };
  // All these fall due at 100 ms. This timer is started first and so must end the child before the
  // child's own work runs.
  owner.after(100ms, [owner] { owner.removeSelf(); });
  child.after(100ms, never);
  child.to({.time = 100ms, .x = 1, .onComplete = never});
  Sequence(child).wait(100ms).call(never).play();
  const Callback late = child.whileAlive(never);
  drive::wait(1s);
  late();
  EXPECT_EQ(scheduler::count(scheduler::Kind::timer) + scheduler::count(scheduler::Kind::tween), 0);
}

TEST_F(Time, ASequenceOutlivesItsActorsAndAThrowEndsOnlyItsHandler) {
  const Node actor = newGroup();
  std::string order;
  stage().after(0ms, [] { throw std::runtime_error("boom"); });
  Sequence(stage())
      .to(actor, {.time = 100ms, .x = 5})
      .await([&](Callback next) {
        order += "a";
        next();
        // The second call must do nothing, or the wait after it would be passed twice or too
        // early.
        next();
      })
      .wait(100ms)
      .play([&] { order += "b"; });
  actor.removeSelf();
  // The removed actor's step still takes its 100 ms, so "a" comes at 100 and "b" at 200; the
  // checks fall at 150 and 250.
  drive::wait(150ms);
  EXPECT_EQ(order, "a");
  drive::wait(100ms);
  EXPECT_EQ(order, "ab");
  EXPECT_TRUE(drive::takeError("boom"));
}

struct Diary {
  std::string text;
};

class NotingScene : public Scene {
  void create(const SceneParams& params) override {
    note("create");
    // Asks for the next scene while this one is still being made, so the change has to wait until
    // its show is done.
    if (params["next"].isText()) sceneManager().gotoScene(params["next"].text());
  }
  void show() override { note("show"); }
  void hide() override { note("hide"); }
  void destroy() override { note("destroy"); }
  void note(const char* event) const { state<Diary>().text += concat(name(), ".", event, " "); }
};

const RegisteredScene<NotingScene> sceneA{"a"}, sceneB{"b"};

using Scenes = GameTest;

TEST_F(Scenes, AChangeAskedForDuringAnotherWaitsItsTurn) {
  const Node popUp = newGroup();
  sceneManager().gotoScene("a", {.values = {{"next", "b"}}});
  EXPECT_EQ(state<Diary>().text, "a.create a.show a.hide a.destroy b.create b.show ");
  EXPECT_EQ(stage().children().back(), popUp);
}

TEST_F(Scenes, OverlaysCloseWithTheirSceneAndKeptScenesArePurged) {
  SceneManager& scenes = sceneManager();
  // Scenes left are now hidden and kept: "a" comes back with a show and no second create, and "b"
  // is destroyed only by removeHidden. The overlay is not kept, so going to "b" makes it anew.
  scenes.setRecycleOnSceneChange(false);
  scenes.gotoScene("a");
  scenes.showOverlay("b");
  state<Diary>() = {};
  scenes.gotoScene("b");
  scenes.gotoScene("a");
  scenes.removeHidden();
  EXPECT_EQ(state<Diary>().text, "b.hide b.destroy a.hide b.create b.show b.hide a.show b.destroy ");
}

}  // namespace
