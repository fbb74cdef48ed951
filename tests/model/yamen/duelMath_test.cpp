/*
 * Checks the arithmetic of a single duel: who strikes first, what a blow deals and how a seeded
 * fight unfolds. The small cases call isFirstStrike and strike with given draws, so each limit can
 * be hit exactly. The whole duels go through fight, which takes its draws from a seed. strike
 * lowers the defender's hit points in place and also returns them in the blow, and the tests
 * compare both.
 */
#include <deque>

#include "model/yamen/duelMath.hpp"
#include "support/gameTest.hpp"

namespace yamen::duel {
namespace {

// Hands out the given draws in order, and fails on one more.
struct Script {
  std::deque<int64_t> whole;
  std::deque<double> real;

  Draws draws() {
    // The bounds are checked on each draw, so a blow that asked for another range would fail even
    // if its damage came out right.
    return {[this](int64_t bound) {
              EXPECT_EQ(bound, 10000);
              return pop(whole);
            },
            [this](double low, double high) {
              EXPECT_EQ(low, 0.9);
              EXPECT_EQ(high, 1.1);
              return pop(real);
            }};
  }

  template <class T>
  static T pop(std::deque<T>& queue) {
    // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a value.
    // The return below then keeps front() from being called on an empty queue.
    EXPECT_FALSE(queue.empty());
    if (queue.empty()) return T{};
    const T value = queue.front();
    queue.pop_front();
    return value;
  }
};

class DuelMath : public GameTest {};

TEST_F(DuelMath, FirstStrikeGoesByTheLevelShare) {
  struct Case {
    int lvOne, lvTwo;
    int64_t draw;
    bool isPlayerFirst;
  };
  // The limit is 100 × lvOne / (lvOne + lvTwo), and a draw equal to it still gives the player the
  // first strike. Levels 1 and 2 give 33.3, so 33 passes and 34 does not.
  const Case cases[] = {{60, 60, 50, true},
                        {60, 60, 51, false},
                        {1, 2, 33, true},
                        {1, 2, 34, false},
                        {80, 20, 80, true},
                        {80, 20, 81, false},
                        // Damaged levels: their sum must not overflow.
                        {2147483647, 2147483647, 50, true},
                        {2147483647, 2147483647, 51, false}};
  for (const Case& c : cases)
    EXPECT_EQ(isFirstStrike(c.lvOne, c.lvTwo, c.draw), c.isPlayerFirst) << c.lvOne << " " << c.draw;
}

TEST_F(DuelMath, BlowsFollowTheWrittenOrder) {
  struct Case {
    const char* what;
    Fighter attacker;
    bool isPlayer;
    Bonus own;
    int64_t critDraw;
    double spread;
    bool isCritical;
    int64_t damage;
  };
  const Fighter plain{.totalAttr = 0, .critRatio = 5, .critAdd = 50};
  const Fighter strong{.totalAttr = 10, .critRatio = 5, .critAdd = 50};
  // 200 + 20 × 90 = 2000, × 2 for the critical hit, × 1.1 and × 1.5 for its own additions, × 0.95
  // for the spread: 6270.
  const Fighter rallied{.totalAttr = 20, .critRatio = 5, .critAdd = 100, .fightAdd = 10, .skillAdd = 50};
  // With totalAttr 10 a blow starts at 1100. The first number of the player's bonus counts on any
  // blow: 1100 × 1.2 = 1320. The second counts only on critical ones: 1320 × 1.5 × 1.1 = 2178. A
  // critRatio of 5 makes draws up to 500 critical.
  const Case cases[] = {
      {"the least a plain blow deals", plain, false, {}, 9000, 0.9, false, 180},
      {"the most a plain blow deals", plain, false, {}, 9000, 1.1, false, 220},
      {"a draw at the ratio is critical", strong, true, {20, 10}, 500, 1.0, true, 2178},
      {"one above it is not", strong, true, {20, 10}, 501, 1.0, false, 1320},
      {"the player's bonus is not the enemy's", strong, false, {20, 10}, 500, 1.0, true, 1650},
      {"an enemy's own bonuses", rallied, false, {20, 10}, 1, 0.95, true, 6270},
  };
  for (const Case& c : cases) {
    Script script{{c.critDraw}, {c.spread}};
    // A new defender for each case, with far more hit points than the largest blow, so that
    // stopping at 0 cannot hide wrong damage.
    Fighter defender{.curHP = 100000, .maxHP = 100000};
    const Blow blow = strike(c.attacker, defender, c.isPlayer, c.own, script.draws());
    EXPECT_EQ(blow.isCritical, c.isCritical) << c.what;
    EXPECT_EQ(blow.damage, c.damage) << c.what;
    EXPECT_EQ(defender.curHP, 100000 - c.damage) << c.what;
    EXPECT_TRUE(script.whole.empty() && script.real.empty()) << c.what << ": one pair of draws a blow";
  }
}

TEST_F(DuelMath, AnOverkillLeavesNothing) {
  Script script{{10000}, {1.0}};
  Fighter defender{.curHP = 150, .maxHP = 900};
  const Blow blow = strike(Fighter{}, defender, true, {}, script.draws());
  // The blow keeps its full 200 although only 150 hit points were there to lose.
  EXPECT_EQ(blow.damage, 200);
  EXPECT_EQ(blow.hpLeft, 0);
  EXPECT_EQ(defender.curHP, 0);
}

// Seed 7 draws 57 of 100 first, so the enemy strikes first; then {6464, 1.08131...} and {7347, 0.95327...}.
TEST_F(DuelMath, AWholeDuelReplaysItsSeed) {
  const Fighter one{.lv = 60, .curHP = 3000, .maxHP = 3000, .totalAttr = 10};
  const Fighter two{.lv = 60, .curHP = 500, .maxHP = 500, .totalAttr = 0};
  const Duel duel = fight(7, one, two, {});
  EXPECT_FALSE(duel.isPlayerFirst);
  ASSERT_EQ(duel.blows.size(), 2u);
  EXPECT_FALSE(duel.blows[0].isPlayer);
  // 200 × 1.08131 = 216.26, floored. With a critRatio of 0 the draw of 6464 is not critical.
  EXPECT_EQ(duel.blows[0].damage, 216);
  EXPECT_EQ(duel.blows[0].hpLeft, 2784);
  EXPECT_TRUE(duel.blows[1].isPlayer);
  // 1100 × 0.95327 is about 1048.6, floored, and more than the 500 hit points left.
  EXPECT_EQ(duel.blows[1].damage, 1048);
  EXPECT_EQ(duel.blows[1].hpLeft, 0);
  EXPECT_TRUE(duel.isWon());

  // Seeds the shared generator, whose state outlives this call. It has to give the same 57 that
  // made the enemy strike first above.
  fightRandom::randomseed(7);
  EXPECT_EQ(sharedDraws().randomNext(100), 57) << "the client's generator gives the server's draws";
}

TEST_F(DuelMath, FightersThatCannotHurtStillEnd) {
  // 200 − 3 × 90 is below zero, so neither side can wear down the other's hit points. The fight
  // has to stop by a limit of its own.
  const Fighter harmless{.lv = 1, .curHP = 1'000'000'000, .totalAttr = -3};
  const Duel duel = fight(1, harmless, harmless, {});
  EXPECT_FALSE(duel.blows.empty());
  EXPECT_LE(duel.blows.size(), 2000u);
}

}  // namespace
}  // namespace yamen::duel
