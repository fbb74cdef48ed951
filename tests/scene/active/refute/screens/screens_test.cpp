/*
 * Checks the decisions and positions behind the bracket and the war map, for the most part on
 * plain values without building a screen. The bracket tests go from the winner of one match,
 * through the matches that belong to a tab, to the number of rows they need. The map tests turn
 * two lists of members into bands and tiles; index 1 of the sides is side 2, which stands above
 * the divider, and index 0 is side 1 below it. The last test builds nodes, to read the grey of the
 * two backdrops.
 */
#include "platform/display/image.hpp"
#include "platform/display/object.hpp"
#include "scene/active/refute/screens/bracket.hpp"
#include "scene/active/refute/screens/faceOff.hpp"
#include "scene/active/refute/screens/warLayout.hpp"
#include "scene/active/refute/screens/warMap.hpp"
#include "scene/active/refute/screens/warNotices.hpp"
#include "support/gameTest.hpp"

namespace refute {
namespace {

class RefuteBracket : public GameTest {};
class RefuteMap : public GameTest {};

MatchSide side(int64_t id, const char* name = "甲") { return {1, id, name}; }
MatchRow match(int64_t one, int64_t two, int result) { return {side(one, "甲"), side(two, "乙"), result}; }

// Takes the field sizes as given instead of having them worked out by buildSchedule, and sets no
// times, as the bracket's plan is expected from the sizes alone.
std::vector<RoundRow> schedule(std::vector<std::pair<int64_t, int64_t>> field) {
  std::vector<RoundRow> rows;
  for (size_t i = 0; i < field.size(); ++i)
    rows.push_back(
        {.roundID = static_cast<int>(i + 1), .entering = field[i].first, .goingOn = field[i].second});
  return rows;
}

TEST_F(RefuteBracket, AByeLetsTheOtherThroughEvenWhileTheResultIsOpen) {
  struct Case {
    MatchRow row;
    Winner winner;
    const char *one, *two;
  };
  const Case cases[] = {
      {match(1, 2, 0), Winner::none, "甲", "乙"},
      {match(1, 2, 2), Winner::two, "甲", "乙"},
      {match(1, emptySlot, 0), Winner::one, "甲", "空"},
      {match(emptySlot, 2, 0), Winner::two, "空", "乙"},
      // Both empty: only the first is named, and the first goes through.
      {match(emptySlot, emptySlot, 0), Winner::one, "空", "乙"},
  };
  // Takes a copy because markByes writes the names into the row. The winner is asked for first, on
  // the row as it was given.
  for (Case c : cases) {
    EXPECT_EQ(winnerOf(c.row), c.winner);
    markByes(c.row);
    EXPECT_EQ(c.row.one.name, c.one);
    EXPECT_EQ(c.row.two.name, c.two);
  }
}

TEST_F(RefuteBracket, TheLastTabTakesTheFinalFromWhicheverEntryHoldsIt) {
  const BracketRound semi{3, {match(1, 2, 1), match(3, 4, 0)}};
  const BracketRound final{4, {match(1, 4, 0)}};
  const BracketRound empty{4, {}};
  // With no rounds at hand the tab is simply empty, so a caller needs no check of its own
  // beforehand.
  EXPECT_EQ(tabMatches({}, 4).matches.size(), 0u);
  EXPECT_FALSE(tabMatches({semi}, 4).final);
  // The final leaves the list for a field of its own: two matches remain, those of the
  // semi-finals. The same two entries are asked again in reverse below, because their order must
  // not matter.
  TabMatches taken = tabMatches({semi, final}, 4);
  EXPECT_EQ(taken.matches.size(), 2u);
  ASSERT_TRUE(taken.final);
  EXPECT_EQ(taken.final->two.allianceID, 4);
  taken = tabMatches({final, semi}, 4);
  EXPECT_EQ(taken.matches.size(), 2u);
  ASSERT_TRUE(taken.final);
  // An entry for the final that holds no match gives no final. Taking its first match unasked
  // would read from an empty list.
  EXPECT_FALSE(tabMatches({semi, empty}, 4).final);
  // An earlier round's tab has no final, whatever follows it.
  EXPECT_FALSE(tabMatches({BracketRound{2, {match(1, 2, 0)}}, final}, 4).final);
}

TEST_F(RefuteBracket, RowsHoldTwoMatchesAndPlaceholdersCountTheSurvivors) {
  const std::vector<RoundRow> rounds = schedule({{8, 4}, {4, 2}, {2, 1}});
  const std::vector<RoundRow> odd = schedule({{6, 3}, {3, 2}, {2, 1}});
  struct Case {
    const std::vector<RoundRow>* rounds;
    int tab;
    int64_t matches;
    BracketPlan plan;
  };
  // Two matches share a row, rounded up. Without known matches the field stands in for them: 8
  // entering make four placeholders and 6 make three, two rows in both cases. On the tab with the
  // final, two matches need one row and five need three.
  const Case cases[] = {
      {&rounds, 1, 0, {false, 2}},  // four placeholder matches
      {&odd, 1, 0, {false, 2}},     // three: the second row has one
      {&odd, 1, 3, {false, 2}},
      {&rounds, 2, 2, {true, 1}},  // the semi-finals and the final on one row
      {&rounds, 2, 0, {true, 1}},
      {&rounds, 2, 5, {true, 3}},  // more matches than semi-finalists: rows follow the final battle
      {&rounds, 3, 1, {}},         // no tab of its own
      {&rounds, 0, 1, {}},
  };
  for (const Case& c : cases) {
    const BracketPlan plan = planOf(c.tab, *c.rounds, c.matches);
    EXPECT_EQ(plan.hasFinal, c.plan.hasFinal) << c.tab << " " << c.matches;
    EXPECT_EQ(plan.rows, c.plan.rows) << c.tab << " " << c.matches;
  }
  // A schedule of one round draws no bracket.
  EXPECT_EQ(planOf(1, schedule({{2, 1}}), 1).rows, 0);
}

// The first member holds post 1, the leader's, and the others post 4. An int argument picks this
// overload over the one for a match above, which would need a conversion to int64_t; an int64_t
// argument would pick that one instead.
std::vector<Member> side(int members) {
  std::vector<Member> rows;
  for (int i = 0; i < members; ++i) rows.push_back({.userID = 100 + i, .post = i == 0 ? 1 : 4, .hp = 1});
  return rows;
}

// Collects the heights of either the pinned or the free tiles, in the order they were placed.
// Comparing the whole list also settles how many there are.
std::vector<double> ys(const SideLayout& placed, bool pinned) {
  std::vector<double> at;
  for (const TilePlace& tile : placed.tiles)
    if (tile.isPinned == pinned) at.push_back(tile.at.y);
  return at;
}

TEST_F(RefuteMap, EachSideShowsAtLeastTwoBandsAndItsLeaderPinned) {
  constexpr double section = 60;
  struct Case {
    int members;
    size_t bands;
  };
  // A leader alone, five besides the leader (one row and a spare band), six (two rows).
  for (const Case c : {Case{1, 2}, Case{6, 2}, Case{7, 2}, Case{12, 3}}) {
    // Bands are rows of five members besides the leader, but never fewer than two: 11 others need
    // three. The pinned leaders stay at 210 and 1110 in all four cases, so their places do not
    // depend on the number of rows.
    const MapLayout map = layoutMap({side(c.members), side(c.members)}, section);
    EXPECT_EQ(map.sides[1].bands.size(), c.bands) << c.members;
    EXPECT_EQ(map.sides[0].bands.size(), c.bands) << c.members;
    EXPECT_EQ(ys(map.sides[1], true), std::vector<double>{210}) << c.members;
    EXPECT_EQ(ys(map.sides[0], true), std::vector<double>{1110}) << c.members;
  }
}

TEST_F(RefuteMap, SideTwoGrowsDownAndSideOneUpFromItsLowestRow) {
  constexpr double section = 60;
  // Side 1 with eleven members besides the leader: three rows.
  const MapLayout map = layoutMap({side(12), side(7)}, section);
  const SideLayout& two = map.sides[1];
  // The leader is tile 0, so tiles 1 to 5 fill the first row and tile 6 opens the second at the
  // same left edge.
  ASSERT_EQ(two.tiles.size(), 7u);
  EXPECT_EQ(two.tiles[1].at, (Point{376, section}));
  EXPECT_EQ(two.tiles[5].at, (Point{662, section}));
  EXPECT_EQ(two.tiles[6].at, (Point{376, section + rowStep}));
  const double lastTwo = section + rowStep;
  EXPECT_EQ(map.divider, lastTwo + 140);
  const SideLayout& one = map.sides[0];
  // Side 1 fills from the bottom, so its lowest row has to be known first: from side 2's last row
  // it is 134 and then 143 for each of the three rows, 563 in all. The members after the leader
  // start there, and the later rows climb by rowStep.
  const double lowest = lastTwo + 134 + 143 * 3;
  EXPECT_EQ(one.bands, (std::vector<double>{lowest, lowest - rowStep, lowest - 2 * rowStep}));
  EXPECT_EQ(one.tiles[1].at, (Point{376, lowest}));
  EXPECT_EQ(one.tiles[6].at, (Point{376, lowest - rowStep}));
  EXPECT_EQ(one.tiles[11].at, (Point{376, lowest - 2 * rowStep}));
  EXPECT_EQ(map.closing, lowest + rowStep);
}

TEST_F(RefuteMap, AGridsSecondLeaderIsNotPinnedAndTheFirstScrollCentresTheDivider) {
  std::vector<Member> rows = side(3);
  // Makes two leaders in one grid. The first is pinned, and the second stands among the free tiles
  // with the remaining member, hence one and two below.
  rows[1].post = 1;
  const MapLayout map = layoutMap({side(2), rows}, 60);
  EXPECT_EQ(ys(map.sides[1], true).size(), 1u);
  EXPECT_EQ(ys(map.sides[1], false).size(), 2u);
  // A short map stays at the top; a long one puts the divider in the middle, no further than its end.
  EXPECT_EQ(map.firstOffset(), 0);
  const MapLayout tall = layoutMap({side(30), side(30)}, 60);
  // Scrolled this far, the divider stands 405 below the top of the view. Thirty members a side are
  // 29 besides the leader, six bands each, which makes the map long enough for the offset not to
  // be cut at either end.
  EXPECT_DOUBLE_EQ(tall.firstOffset(), tall.divider - 405);
}

TEST_F(RefuteMap, AKillerOfTheOwnSideAndServerIsBlue) {
  const yamen::KillInfo own{.killerArea = 1, .killerAlliance = 7};
  // The first colour is the killer's and the second its opposite. The same alliance id on server 2
  // swaps the two, so the server has to be compared along with the id.
  EXPECT_EQ(killColours(own, 7, 1), (std::pair<std::string, std::string>{"7EBAE8", "DF320A"}));
  const yamen::KillInfo sameIdElsewhere{.killerArea = 2, .killerAlliance = 7};
  EXPECT_EQ(killColours(sameIdElsewhere, 7, 1), (std::pair<std::string, std::string>{"DF320A", "7EBAE8"}));
}

TEST_F(RefuteMap, PostPlatesAreWrittenOneCharacterALine) {
  // The text is split by character and not by byte: a Chinese character takes three bytes in
  // UTF-8, and a break inside one would spoil it. Breaks go between characters, so none trails and
  // an empty name stays empty.
  EXPECT_EQ(verticalText("副盟主"), "副\n盟\n主");
  EXPECT_EQ(verticalText("A盟"), "A\n盟");
  EXPECT_EQ(verticalText(""), "");
}

// At the end of a war the loser greys with its own backdrop: the pair holds side 2's first.
TEST_F(RefuteMap, TheLosingSideGreysWithItsOwnBackdrop) {
  const auto isGray = [](Node node) { return node.object()->grey > 0; };
  for (const int winner : {1, 2}) {
    RefuteViewModel model;
    model.allianceList[0].name = "青云阁";
    model.allianceList[1].name = "青鸾台";
    model.tEndInfo.result = winner;
    const Node sideTwo = newImage("assets/image/scene2/refute/type/ali2/image.png");
    const Node sideOne = newImage("assets/image/scene2/refute/type/ali1/image.png");
    const Node face = createFaceOff(model, FaceOff::endOfWar, {sideTwo, sideOne});
    // Both backdrops are checked for both winners, so a swapped pair fails, and so does a grey
    // laid on the two sides at once.
    EXPECT_EQ(isGray(sideOne), winner == 2) << winner;
    EXPECT_EQ(isGray(sideTwo), winner == 1) << winner;
    face.removeSelf();
  }
}

}  // namespace
}  // namespace refute
