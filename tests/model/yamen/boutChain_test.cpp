/*
 * Checks how two lines of servants fight one bout after another until one side has none left. Most
 * tests feed the fight a script of draws, so that the damage, the order of blows and the number
 * and order of draws can be stated exactly. In a bout the draws are one of 100 for the first
 * strike, then for each blow one of 10000 for a critical hit and one for the spread. The remaining
 * tests check that a seed replays its match and that hurt lines vary.
 */
#include "model/yamen/boutChain.hpp"

#include <string>

#include "support/gameTest.hpp"

namespace yamen::bout {
namespace {

// Draws from a script, writing down each call.
struct Script {
  // Taken from the front, one for each whole draw whatever its bound, so the values must stand in
  // the order of the calls. The spreads have a queue of their own.
  std::vector<int64_t> nexts;
  std::vector<double> floats;
  std::string calls;

  // The returned functions point back to this script, which has to outlive the fight that uses
  // them.
  duel::Draws draws() {
    return {[this](int64_t bound) {
              calls += "n" + std::to_string(bound) + " ";
              const int64_t next = nexts.front();
              nexts.erase(nexts.begin());
              return next;
            },
            [this](double, double) {
              calls += "f ";
              const double next = floats.front();
              floats.erase(floats.begin());
              return next;
            }};
  }
};

// The servant enters with full hit points, so an hp of 0 also gives it a maximum of 0.
HeroServant servant(int id, int lv, int64_t hp, double attr, double critical = 0, double harm = 0) {
  return {.servantID = id,
          .lv = lv,
          .maxHP = hp,
          .curHP = hp,
          .attr = attr,
          .critical = critical,
          .criticalHarm = harm};
}

TEST(BoutChain, TheSurvivorKeepsItsHitPointsIntoTheNextBout) {
  // Side one: a strong servant. Side two: two weak ones. Damage 200 + attr × 90, spread 1.
  Script script{.nexts = {50, 10000, 10000, 100, 10000}, .floats = {1, 1, 1}};
  const Chain chain =
      fight({servant(1, 10, 3000, 20)}, {servant(2, 10, 1000, 5), servant(3, 1, 2000, 5)}, script.draws());
  ASSERT_EQ(chain.bouts.size(), 2u);
  EXPECT_EQ(script.calls, "n100 n10000 f n100 n10000 f n10000 f ");
  const Bout& first = chain.bouts[0];
  EXPECT_TRUE(first.isOneFirst) << "equal levels: a draw of 50 is within the threshold of 50";
  ASSERT_EQ(first.hits.size(), 1u);
  // 200 + 20 × 90, more than the 1000 hit points of the defender. The damage is reported whole
  // while the hit points stop at 0.
  EXPECT_EQ(first.hits[0].damage, 2000);
  EXPECT_EQ(first.hits[0].hpLeft, 0);

  const Bout& second = chain.bouts[1];
  EXPECT_EQ(second.twoIndex, 1);
  EXPECT_FALSE(second.isOneFirst) << "a draw of 100 is above 10 × 100 / 11";
  // 200 + 5 × 90. Side one's servant then strikes back for 2000, exactly what its opponent has,
  // and so ends the bout.
  EXPECT_EQ(second.hits[0].damage, 650);
  EXPECT_EQ(second.hits[0].hpLeft, 3000 - 650) << "side one's servant entered with its own hit points";
  EXPECT_EQ(second.hits[1].hpLeft, 0);
  EXPECT_EQ(chain.winner, 1);
}

TEST(BoutChain, ACriticalHitAddsItsHarmAndTheSpreadIsFloored) {
  // The 1 gives side one the first strike. The 1000 sits right on the critical limit, which still
  // counts as critical.
  Script script{.nexts = {1, 1000}, .floats = {0.95}};
  const Chain chain = fight({servant(1, 5, 10000, 10, 10, 50)}, {servant(2, 5, 1000, 1)}, script.draws());
  const Hit& hit = chain.bouts[0].hits[0];
  EXPECT_TRUE(hit.isCritical) << "1000 ≤ 10 × 100";
  // The product is 1567.5, so rounding instead of flooring would give 1568.
  EXPECT_EQ(hit.damage, 1567) << "floor(1100 × 1.5 × 0.95)";
  Script noHarm{.nexts = {1, 1}, .floats = {1}};
  const Hit plain =
      fight({servant(1, 5, 10, 10, 10, 0)}, {servant(2, 5, 1000, 1)}, noHarm.draws()).bouts[0].hits[0];
  EXPECT_TRUE(plain.isCritical);
  // A hit can be marked critical and still deal the plain 200 + 10 × 90.
  EXPECT_EQ(plain.damage, 1100) << "no harm: normal damage";
}

TEST(BoutChain, AServantWithoutHitPointsStillFightsItsBout) {
  // Only the defender's fall ends a bout, so such a servant still takes or strikes a blow; damage 1100.
  Script striker{.nexts = {50, 10000, 10000}, .floats = {1, 1}};
  const Chain struck = fight({servant(1, 10, 0, 10)}, {servant(2, 10, 5000, 10)}, striker.draws());
  EXPECT_EQ(striker.calls, "n100 n10000 f n10000 f ");
  ASSERT_EQ(struck.bouts.size(), 1u);
  ASSERT_EQ(struck.bouts[0].hits.size(), 2u);
  EXPECT_EQ(struck.bouts[0].hits[0].hpLeft, 3900);
  EXPECT_TRUE(struck.bouts[0].isOneFallen());
  EXPECT_EQ(struck.winner, 2);

  // Both without: only the struck one falls; the striker stays for the next bout.
  Script both{.nexts = {1, 10000, 100, 10000}, .floats = {1, 1}};
  const Chain chain =
      fight({servant(1, 10, 0, 10)}, {servant(2, 10, 0, 10), servant(3, 10, 1000, 10)}, both.draws());
  EXPECT_EQ(both.calls, "n100 n10000 f n100 n10000 f ");
  ASSERT_EQ(chain.bouts.size(), 2u);
  EXPECT_EQ(chain.bouts[1].oneIndex, 0);
  EXPECT_EQ(chain.bouts[1].twoIndex, 1);
  EXPECT_EQ(chain.winner, 2);
}

TEST(BoutChain, AnEmptySideFightsNothingAndDrawsNothing) {
  Script script;
  EXPECT_TRUE(fight({}, {servant(2, 5, 1000, 1)}, script.draws()).bouts.empty());
  // Not even the draw for the first strike is made, so an empty side does not shift the draws that
  // come later.
  EXPECT_EQ(script.calls, "");
}

TEST(BoutChain, OneSeedOneMatch) {
  const std::vector<HeroServant> one{servant(1, 50, 40000, 120, 20, 80), servant(4, 30, 30000, 90)};
  const std::vector<HeroServant> two{servant(2, 40, 50000, 100, 30, 50), servant(3, 60, 20000, 150, 5, 10)};
  const Chain a = fight(77, one, two), b = fight(77, one, two);
  // The counts are asserted first because the loops index both chains by the sizes of the first.
  ASSERT_EQ(a.bouts.size(), b.bouts.size());
  for (size_t i = 0; i < a.bouts.size(); ++i) {
    ASSERT_EQ(a.bouts[i].hits.size(), b.bouts[i].hits.size());
    for (size_t h = 0; h < a.bouts[i].hits.size(); ++h)
      EXPECT_EQ(a.bouts[i].hits[h].damage, b.bouts[i].hits[h].damage);
  }
  EXPECT_EQ(a.winner, b.winner);
}

class HurtLines : public GameTest {};

TEST_F(HurtLines, NeverRepeatInARow) {
  // 0 means that no line has been shown yet. nextHurtText writes the number of its pick, 1 to 10,
  // back into last, and the next call avoids it.
  int last = 0;
  std::string before;
  for (int call = 0; call < 300; ++call) {
    const std::string line = nextHurtText(last);
    EXPECT_NE(line, before);
    EXPECT_GE(last, 1);
    EXPECT_LE(last, 10);
    before = line;
  }
  last = 10;
  for (int call = 0; call < 50; ++call, last = 10) EXPECT_NE(nextHurtText(last), "不知所谓……");
}

}  // namespace
}  // namespace yamen::bout
