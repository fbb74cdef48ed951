/*
 * Plays one raid on the gate as a single timed sequence. The group for the raid's kind is shown
 * and filled with soldiers, walks to the gBorn mark, then fights under two shouted taunts while
 * the smoke fades. The last step clears away smoke, bubbles and noise and puts the group back, so
 * the same nodes serve the next raid.
 */
#include "scene/active/defendCity/raid.hpp"

#include "gamelib/media/effectSprite.hpp"
#include "platform/time/sequence.hpp"
#include "scene/active/defendCity/pieces.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "util/rng.hpp"
#include "util/tablelib.hpp"

namespace defendCity {
namespace {

struct Troop {
  int size;
  std::array<int, 4> captains;  // their slots
};

// Captain slots count from 1, so the zeros of an empty list match no soldier.
constexpr Troop troops[] = {{6, {}}, {15, {1, 3, 10, 15}}, {25, {1, 4, 19, 24}}};
constexpr const char* taunts[] = {"冲啊！！", "不留活口！", "把粮食乖乖交出来！", "杀啊！！"};
constexpr const char* bubbles[] = {"gChat1", "gChat2"};

void order(Node group, const Troop& troop, const char* action) {
  for (int index = 1; index <= troop.size; ++index) {
    const Node slot = group[concat("g", index)];
    const char* role = tablelib::contains(troop.captains, index) ? "enemy1" : "enemy5";
    // A soldier made by an earlier order or raid is found by its tag and only gets a new
    // animation.
    if (!slot.f("soldier"))
      slot.insertWithTag("soldier", gUI::createRole(role).setScale(fabs().number("soldierScale")));
    slot["soldier"].as<Sprite>().setSequence(concat("b_", action)).play();
  }
}

void shout(Node layer) {
  for (const char* tag : bubbles) {
    layer[tag]["txt"].setText(taunts[rng::between(0, std::ssize(taunts) - 1)]);
    animations::popIn(layer[tag].show());
  }
}

}  // namespace

void playEnemyRaid(Node enemyLayer, int kind, Callback done) {
  const Node field = enemyLayer["gEnemyPos"], group = field[concat("gType", kind)];
  // Kind 1 is the troop of 6, kind 3 the troop of 25.
  const Troop& troop = troops[kind - 1];
  for (int other = 1; other <= std::ssize(troops); ++other)
    field[concat("gType", other)].setVisible(other == kind);
  order(group, troop, "walk");
  const int noise = gMusic::playEffect("fight");
  const Node smoke = group["gSmoke"].setAdditive().add(
      gUI::createEffectSprite({.name = "defendCity/attackSmoke", .time = 800ms, .loop = 0}));

  // The smoke loops until it is removed, and without the return to the origin the next raid would
  // start at gBorn.
  const auto withdraw = [=] {
    smoke.removeSelf();
    for (const char* tag : bubbles) enemyLayer[tag].hide();
    group.at({});
    gMusic::stopChannel(noise);
  };
  Sequence(enemyLayer)
      .to(group, {.time = 2s, .x = field["gBorn"].x(), .y = field["gBorn"].y()})
      .call([=] { order(group, troop, "fight"); })
      .call([=] { shout(enemyLayer); })
      .to(smoke, {.time = 500ms, .alpha = 0})
      .wait(500ms)
      .call(withdraw)
      .play(done);
}

}  // namespace defendCity
