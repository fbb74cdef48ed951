/*
 * Covers the show's pure rules: how a chance is computed and written, which places are open, who
 * may support, and how lists of entrants, messages, searches and awards are ordered. Inputs are
 * small hand-made rows, so each expected order or percentage can be worked out by hand. Players
 * are told apart by server and user id together, which several tests prove with the same id on two
 * servers.
 */
#include <gtest/gtest.h>

#include "scene/active/show/model/rules.hpp"
#include "scene/active/show/rules/chance.hpp"
#include "scene/active/show/rules/kinds.hpp"

namespace show {
namespace {

// Each share is halved and rounded to two decimals before the sum. For 1/3 and 2/7 that is 16.67 +
// 14.29 = 30.96, where rounding the sum once would give 30.95. A chance above zero that rounds to
// nothing reads <0.01%, so it differs from a true zero.
TEST(ShowChance, EachHalfRoundsOnItsOwn) {
  const struct {
    double attribute, support;
    const char* text;
  } cases[] = {{0.1, 0.1, "10.00%"},
               {1.0 / 3, 2.0 / 7, "30.96%"},
               {0.00025, 0.00025, "0.02%"},
               {0.00001, 0, "<0.01%"},
               {0, 0, "0.00%"},
               {1, 1, "100.00%"}};
  for (const auto& [attribute, support, text] : cases)
    EXPECT_EQ(chanceOfShares(attribute, support).text, text) << attribute << " " << support;
  EXPECT_EQ(chanceOf(10000, 100000, 100, 1000).text, "10.00%");
  EXPECT_DOUBLE_EQ(chanceOfShares(1.0 / 3, 2.0 / 7).value, 16.67 + 14.29);
}

TEST(ShowChance, PercentagesRoundHalfUp) {
  // 0.00005 is 0.005%, exactly half a step, and goes up; 0.000049 falls short of it.
  EXPECT_EQ(keepTwo(0.00005).text, "0.01%");
  EXPECT_EQ(keepTwo(0.000049).text, "<0.01%");
  EXPECT_EQ(keepTwo(0).text, "0.00%");
  EXPECT_EQ(keepTwo(0.123456).text, "12.35%");
}

TEST(ShowChance, AnEmptyPlaceGivesNoShare) {
  // A total of zero gives a share of zero instead of a division by zero. With no support in the
  // place, the attribute half alone counts: 500 / 1000 / 2 = 25%.
  EXPECT_EQ(share(5, 0), 0);
  EXPECT_EQ(chanceOf(500, 1000, 0, 0).text, "25.00%");
  EXPECT_EQ(chanceOf(0, 0, 0, 0).text, "0.00%");
}

TEST(ShowChance, OnlyWholeNumbersAreNumbers) {
  for (const auto& [text, whole] :
       {std::pair{"12", true}, {"12.0", true}, {"12.5", false}, {"", false}, {"abc", false}, {"12a", false}})
    EXPECT_EQ(isInteger(text), whole) << text;
}

// The arguments are rank limit, VIP limit and the player's VIP level. A rank limit of zero or less
// means no condition (1); without a VIP limit the rank alone decides (2); otherwise the level is
// below the limit (3) or has reached it (4).
TEST(ShowRules, SupportConditionKinds) {
  EXPECT_EQ(shiliFlag(0, 5, 9), 1);
  EXPECT_EQ(shiliFlag(-1, 0, 0), 1);
  EXPECT_EQ(shiliFlag(100, 0, 9), 2);
  EXPECT_EQ(shiliFlag(100, 5, 4), 3);
  EXPECT_EQ(shiliFlag(100, 5, 5), 4);
  EXPECT_FALSE(needsRank(1));
  EXPECT_TRUE(needsRank(3));
}

PlaceAward place(int id, int chosen) { return {.placeID = id, .chosen = chosen}; }

TEST(ShowRules, ClosedPlacesAndTheNotChosenRowAreNoPlaces) {
  const OpenPlaces many = openPlaces({place(1, 1), place(2, 0), place(3, 2), place(6, 5)});
  ASSERT_EQ(many.open.size(), 2u);
  EXPECT_EQ(many.open[0].placeID, 3);
  EXPECT_EQ(many.singleID, 0);
  // The chosen counts keep row 6 although it is no place, and leave out the closed place 2.
  EXPECT_EQ(many.chooseNum, (std::map<int, int>{{1, 1}, {3, 2}, {6, 5}}));

  EXPECT_EQ(openPlaces({place(1, 0), place(4, 3), place(6, 0)}).singleID, 4);
  EXPECT_TRUE(openPlaces({}).open.empty());
}

EntrantRow entrant(int64_t id, int server, int64_t attribute, int64_t support) {
  return {.userID = id, .server = server, .attribute = attribute, .support = support};
}

std::vector<int64_t> ids(const std::vector<EntrantRow>& rows) {
  std::vector<int64_t> read;
  for (const EntrantRow& row : rows) read.push_back(row.userID);
  return read;
}

TEST(ShowRules, SupportListPutsTheOwnRowFirstThenTheChance) {
  const PlayerKey own{2, 7};
  std::vector<EntrantRow> rows{entrant(9, 1, 100, 0), entrant(7, 1, 1, 0),   entrant(7, 2, 1, 0),
                               entrant(4, 1, 50, 50), entrant(3, 1, 50, 50), entrant(5, 1, 60, 40)};
  // With totals of 1000 and 100, entrants 3 and 4 both reach 2.5% + 25% = 27.5%, and the tie goes
  // to the lower id although 4 was listed first. Entrant 5 has 3% + 20% = 23% and entrant 9 has
  // 5%. The own row leads in spite of its 0.05%.
  sortSupport(rows, 1000, 100, own, entrant(7, 2, 99, 99));
  EXPECT_EQ(ids(rows), (std::vector<int64_t>{7, 3, 4, 5, 9, 7}))
      << "the same id of another server is another";
  EXPECT_EQ(rows[0].server, 2);
  EXPECT_EQ(rows[0].attribute, 1) << "no row is built when the own one is there";

  std::vector<EntrantRow> without{entrant(9, 1, 100, 0)};
  // When the list lacks the own row, the one passed in is put at the front; with nullopt nothing
  // is added.
  sortSupport(without, 0, 0, own, entrant(7, 2, 0, 0));
  EXPECT_EQ(ids(without), (std::vector<int64_t>{7, 9}));
  sortSupport(without = {entrant(9, 1, 100, 0)}, 0, 0, own, std::nullopt);
  EXPECT_EQ(ids(without), (std::vector<int64_t>{9}));
}

TEST(ShowRules, OwnMessagesComeFirstReversed) {
  const PlayerKey own{1, 7};
  // PlayerKey takes the server first, the message rows take the user id first. The other rows keep
  // their order behind the own ones.
  const std::vector<ReceivedSupport> rows{{1, 1, "甲"}, {7, 1, "我一"}, {7, 2, "他人"}, {7, 1, "我二"}};
  std::vector<std::string> names;
  for (const ReceivedSupport& row : sortMyMessage(rows, own)) names.push_back(row.nickname);
  EXPECT_EQ(names, (std::vector<std::string>{"我二", "我一", "甲", "他人"}));
}

TEST(ShowRules, RecentSearchesKeepTenLatestFirst) {
  std::vector<SearchedPlayer> recent;
  // Eleven searches leave ten, and the oldest, id 1, drops out.
  for (int64_t id = 1; id <= 11; ++id) setSelectSupport(recent, {1, id, "某"});
  ASSERT_EQ(recent.size(), 10u);
  EXPECT_EQ(recent.front().userID, 11);
  EXPECT_EQ(recent.back().userID, 2);
  // A known player moves to the front with the new name instead of taking another slot.
  setSelectSupport(recent, {1, 5, "新名"});
  EXPECT_EQ(recent.size(), 10u);
  EXPECT_EQ(recent.front(), (SearchedPlayer{1, 5, "新名"}));
  EXPECT_EQ(std::ranges::count(recent, 5, &SearchedPlayer::userID), 1);
  setSelectSupport(recent, {2, 5, "他服"});
  EXPECT_EQ(std::ranges::count(recent, 5, &SearchedPlayer::userID), 2);
}

TEST(ShowRules, AwardPreviewKeepsTheFirstOfEachByID) {
  // Prop 30 comes twice and keeps its first amount, 2. Child 12 and prop 12 share a number but
  // differ in kind, so both stay.
  const std::vector<SupportProp> props{{1, 10, {{Award::prop(30, 2), Award::prop(12)}, {Award::prop(30, 5)}}},
                                       {2, 50, {{{Award::Kind::child, 12, 2, 1}, Award::gold(100)}}}};
  EXPECT_EQ(getRewardFormat(props),
            (Awards{Award::gold(100), Award::prop(12), {Award::Kind::child, 12, 2, 1}, Award::prop(30, 2)}));
}

TEST(ShowRules, LinesAvoidTheLastOneUnlessPicked) {
  // The arguments are the number of lines, the last one, the one drawn and an optional pick. A
  // draw equal to the last moves on to the next line, or back by one at the end of the list. With
  // two lines or fewer a repeat is let through.
  EXPECT_EQ(pickLine(6, 3, 3, std::nullopt), 4);
  EXPECT_EQ(pickLine(6, 6, 6, std::nullopt), 5);
  EXPECT_EQ(pickLine(6, 3, 2, std::nullopt), 2);
  EXPECT_EQ(pickLine(2, 1, 1, std::nullopt), 1);
  EXPECT_EQ(pickLine(6, 6, 6, 6), 6);
  EXPECT_EQ(pickLine(6, 2, 2, 9), 3) << "a pick beyond the list is not taken";
  EXPECT_EQ(pickLine(1, 1, 1, std::nullopt), 1);
}

TEST(ShowKinds, TheTwoKindsKeepTheirWords) {
  EXPECT_EQ(kindOf(424).placeName, "堂内");
  EXPECT_EQ(kindOf(424).ruleVenue, "宫殿");
  EXPECT_EQ(kindOf(424).screenSex, "子");
  EXPECT_EQ(kindOf(424).sex, 1);
  EXPECT_EQ(kindOf(415).childSex3, "秀女");
  EXPECT_EQ(kindOf(415).storeSlot, 1);
  EXPECT_EQ(kindOf(415).redName, "showView");
}

}  // namespace
}  // namespace show
