/*
 * Checks the rules around one attack: which weapon fires, how many shots go out, when five shots
 * stop before the end, and how the outcome is put into numbers and text. They are pure functions
 * of their arguments, so time, ammunition and generals are all passed in. Sums over generals look
 * each id up in a map, skip ids it lacks and hold at the ends of the 64-bit range.
 */
#include "scene/active/raiseArmy/rules/attackRules.hpp"
#include "support/gameTest.hpp"

namespace raiseArmy {
namespace {

TEST(RaiseArmyAttack, TheLoadedWeaponDecidesWhatATapDoes) {
  struct Case {
    Weapon loaded;
    Ammunition held;
    FireCheck check;
  };
  // Held ammunition is written as cannons, then specials. The two weapons differ when empty: a
  // cannon without ammunition offers the special if one is held, but an empty special gives a
  // toast even with three cannons left.
  for (const auto& [loaded, held, check] :
       std::vector<Case>{{Weapon::cannon, {3, 0}, FireCheck::fire},
                         {Weapon::cannon, {0, 2}, FireCheck::loadSpecial},
                         {Weapon::cannon, {0, 0}, FireCheck::noCannonDialog},
                         {Weapon::special, {3, 1}, FireCheck::fire},
                         {Weapon::special, {3, 0}, FireCheck::noSpecialToast}}) {
    EXPECT_EQ(fireCheck(loaded, held), check) << held.cannons << "/" << held.specials;
  }
  // The special is loaded at the start only when it is the one kind held. With nothing held the
  // cannon is loaded, whose tap leads to the dialog.
  EXPECT_EQ(initialWeapon({0, 2}), Weapon::special);
  EXPECT_EQ(initialWeapon({1, 2}), Weapon::cannon);
  EXPECT_EQ(initialWeapon({0, 0}), Weapon::cannon);
}

TEST(RaiseArmyAttack, FiveShotsFireWhatIsHeldUpToFive) {
  EXPECT_EQ(shotCount(true, 3), 3);
  EXPECT_EQ(shotCount(true, 9), 5);
  // With nothing held the count is still 1, not 0. Whether that shot may be fired is for fireCheck
  // to decide.
  EXPECT_EQ(shotCount(true, 0), 1);
  EXPECT_EQ(shotCount(false, 9), 1);
}

// The two checks differ at the very start of the window: at 8200 five shots are already refused
// but not yet hidden, and from 8201 they are both.
TEST(RaiseArmyAttack, FiveShotsAndFiftyRecruitsStopThirtyMinutesBeforeTheEnd) {
  struct Case {
    int64_t now;
    bool isRefused, isHidden;
  };
  // The end at 10000, thirty minutes of stop: the window opens at 8200.
  for (const auto& [now, isRefused, isHidden] :
       std::vector<Case>{{8199, false, false}, {8200, true, false}, {8201, true, true}}) {
    EXPECT_EQ(isInStopWindow({.aEnd = 10000}, now, 30), isRefused) << now;
    EXPECT_EQ(isFiveShotsHidden({.aEnd = 10000}, now, 30), isHidden) << now;
  }
  // A configured stop past any time holds at the end of time: the whole activity lies in the window.
  EXPECT_TRUE(isFiveShotsHidden({.aEnd = 10000}, 0, 1e308));
  // A huge negative stop moves the start of the window far past the end, so 9000 lies outside it.
  EXPECT_FALSE(isInStopWindow({.aEnd = 10000}, 9000, -1e308));
  // The minutes keep their fraction: half a minute opens the window 30 seconds before the end.
  EXPECT_FALSE(isInStopWindow({.aEnd = 10000}, 9969, 0.5));
  EXPECT_TRUE(isInStopWindow({.aEnd = 10000}, 9970, 0.5));
  EXPECT_FALSE(isFiveShotsHidden({.aEnd = 10000}, 9970, 0.5));
  EXPECT_TRUE(isFiveShotsHidden({.aEnd = 10000}, 9971, 0.5));
}

// Counts above seven share the picture of seven, so 9 gives 7; smaller counts stand for
// themselves.
TEST(RaiseArmyAttack, TheCampPictureStopsAtSevenCannons) {
  EXPECT_EQ(backdropOf(9), 7);
  EXPECT_EQ(backdropOf(0), 0);
  EXPECT_EQ(backdropOf(4), 4);
}

TEST(RaiseArmyAttack, OnlyHitsOfKnownGeneralsCountAsLost) {
  const std::map<int, General> generals{{1, {1, "兵", 100, 0}}, {6, {6, "帅", 800, 0}}};
  const std::vector<Shot> shots{{true, 6}, {false, 1}, {true, 1}, {true, 9}};
  // The hits on 6 and 1 give 800 + 100. The miss on 1 doesn't count, and the hit on 9 adds nothing
  // because the map has no such general.
  EXPECT_EQ(lostPower(shots, generals), 900);
  // Powers of a damaged answer hold their sum at the ends.
  const std::map<int, General> huge{{1, {1, "兵", INT64_MAX, 0}}, {2, {2, "卒", INT64_MIN, 0}}};
  EXPECT_EQ(lostPower({{true, 1}, {true, 1}}, huge), INT64_MAX);
  EXPECT_EQ(lostPower({{true, 2}, {true, 2}}, huge), INT64_MIN);
  EXPECT_TRUE(anyHit(shots));
  EXPECT_FALSE(anyHit({{false, 1}, {false, 0}}));
}

TEST(RaiseArmyAttack, AnUnrankedTargetReadsNotRanked) {
  EXPECT_EQ(rankNote(Rank::from(Value("10000+")), false), "未进榜（攻击范围外）");
  EXPECT_EQ(rankNote(Rank(12), true), "12（攻击范围内）");
}

// The arrow appears only when the target falls. An unranked player counts as below every place, so
// 25 to unranked is a fall and shows both, while unranked to 30 is a rise and shows the new place
// alone.
TEST(RaiseArmyAttack, TheRankLineTellsAFallAndLeavesOutARise) {
  const Rank unranked = Rank::from(Value("10000+"));
  struct Case {
    Rank before, after;
    const char* line;
  };
  for (const auto& [before, after, line] : std::vector<Case>{{Rank(5), Rank(3), "对方排名 3"},
                                                             {Rank(5), Rank(5), "对方排名 5"},
                                                             {Rank(4), Rank(6), "对方排名 4→6"},
                                                             {unranked, unranked, "对方排名 未进榜"},
                                                             {unranked, Rank(30), "对方排名 30"},
                                                             {Rank(25), unranked, "对方排名 25→未进榜"}}) {
    EXPECT_EQ(rankChange(before, after), line) << before.text() << " " << after.text();
  }
}

TEST(RaiseArmyAttack, ADrawGainsThePowerOfItsGeneralsButNotOfCannons) {
  const std::map<int, General> generals{{1, {1, "兵", 10, 0}}, {6, {6, "帅", 500, 0}}, {7, {7, "炮", 40, 0}}};
  // Two of general 1 and one of general 6 give 10 + 10 + 500 = 520. General 7 is the cannon and is
  // left out despite its power of 40; id 9 is unknown.
  EXPECT_EQ(recruitGain({{1, 1}, {1, 1}, {6, 1}, {7, 1}, {9, 1}}, generals), 520);
  EXPECT_EQ(recruitGain({{7, 1}, {7, 1}}, generals), 0);
  // Counts from a damaged answer hold the gain at the top of the range.
  EXPECT_EQ(recruitGain({{6, std::numeric_limits<int64_t>::max() / 100}, {1, 5}}, generals),
            std::numeric_limits<int64_t>::max());
}

}  // namespace
}  // namespace raiseArmy
