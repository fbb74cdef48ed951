/*
 * Checks the rules behind a single place's view: the top rows with the player's own entrant, the
 * endless chatter and its bubbles, the rule and warning texts, the chance expected before a
 * dispatch, and paging through winners. The functions take plain values and keep no state, so a
 * caller has to pass the current line or winner in again to get the next.
 */
#include <gtest/gtest.h>

#include "scene/active/show/rules/placeRules.hpp"

namespace show {
namespace {

EntrantRow entrant(int64_t userID, int server = 1) { return {.userID = userID, .server = server}; }

std::vector<int64_t> idsOf(const std::vector<EntrantRow>& rows) {
  std::vector<int64_t> ids;
  for (const EntrantRow& row : rows) ids.push_back(row.userID);
  return ids;
}

TEST(ShowPlace, AnOwnEntrantBelowTheTopTakesTheFifthRowOnce) {
  std::vector<EntrantRow> rows{entrant(1), entrant(2), entrant(3), entrant(4), entrant(5)};
  // Rank 7 lies below the five rows shown, so the own entrant replaces the fifth. Doing it again
  // changes nothing, which allows the call to be repeated on a list already pinned.
  pinOwnRow(rows, 7, entrant(99));
  EXPECT_EQ(idsOf(rows), (std::vector<int64_t>{1, 2, 3, 4, 99}));
  pinOwnRow(rows, 7, entrant(99));
  EXPECT_EQ(idsOf(rows), (std::vector<int64_t>{1, 2, 3, 4, 99}));
  // The fifth row shows the own rank, 7, when that lies below the top; the other rows show their
  // position.
  EXPECT_EQ(shownRank(5, 7), 7);
  EXPECT_EQ(shownRank(4, 7), 4);

  // Within the top the own row stays where it stands; the same user id of another server is someone else.
  std::vector<EntrantRow> top{entrant(1), entrant(99), entrant(3)};
  pinOwnRow(top, 2, entrant(99));
  EXPECT_EQ(idsOf(top), (std::vector<int64_t>{1, 99, 3}));
  std::vector<EntrantRow> twins{entrant(1), entrant(99, 4), entrant(3), entrant(4), entrant(5)};
  // Row 2 has the same user id on server 4, so it is not taken for the own row and stays in place.
  pinOwnRow(twins, 9, entrant(99));
  EXPECT_EQ(twins.size(), 5);
  EXPECT_EQ(twins[1].server, 4);
  EXPECT_EQ(twins[4].key(), (PlayerKey{1, 99}));
  EXPECT_EQ(shownRank(5, 3), 5);
}

TEST(ShowPlace, ChatterRunsThroughItsScriptThenRepeatsTheTail) {
  // After the last line the chatter jumps back to a point that depends on type and place: 415 at
  // place 5 goes from 9 back to 3, at place 2 from 5 back to 4.
  const struct {
    int rankType, placeID;
    std::vector<int> lines;
  } cases[] = {{415, 1, {1, 2, 3, 4, 3, 4}},    {415, 2, {1, 2, 3, 4, 5, 4, 5}},
               {415, 3, {1, 2, 3, 4, 5, 4}},    {415, 5, {1, 2, 3, 4, 5, 6, 7, 8, 9, 3, 4}},
               {424, 1, {1, 2, 3, 4, 5, 4, 5}}, {424, 4, {1, 2, 3, 4, 5, 4}}};
  for (const auto& [rankType, placeID, expected] : cases) {
    std::vector<int> lines;
    // Index 0 stands for nothing said yet, and each result is fed back in. The chatter has no end,
    // so the expected length stops the loop.
    for (int index = 0; lines.size() < expected.size();)
      lines.push_back(index = nextChatterLine(rankType, placeID, index));
    EXPECT_EQ(lines, expected) << rankType << " place " << placeID;
    // Every line named is one of the place's script.
    for (const int line : lines) EXPECT_LE(line, static_cast<int>(dialogScript(rankType, placeID).size()));
  }
}

TEST(ShowPlace, BubblesStandBySpeakerAndFaceThem) {
  // Mirroring depends on the place as well as the speaker: the host is mirrored at place 1 but not
  // at 3 or 4.
  const struct {
    int placeID;
    Speaker speaker;
    double x, y;
    bool isMirrored;
  } cases[] = {{1, Speaker::entrant, 150, 510, false}, {1, Speaker::host, 550, 900, true},
               {2, Speaker{2}, 380, 670, true},        {3, Speaker::host, 450, 550, false},
               {5, Speaker::entrant, 180, 510, false}, {4, Speaker::host, 510, 570, false}};
  for (const auto& [placeID, speaker, x, y, isMirrored] : cases) {
    const BubbleSpot spot = bubbleSpot(placeID, speaker);
    EXPECT_EQ(spot.x, x) << placeID;
    EXPECT_EQ(spot.y, y) << placeID;
    EXPECT_EQ(isBubbleMirrored(placeID, speaker), isMirrored) << placeID;
  }
}

TEST(ShowPlace, RuleLinesFollowTheDispatchAndTheSupportCondition) {
  const std::string gain = "使用声援道具可提升参选子嗣声援分数，并获得随机道具奖励";
  // An empty context means nothing dispatched yet: the fourth line then tells how many children
  // may go, and the support line is number 5.
  const auto lines = placeRuleLines(daughters, {});
  ASSERT_EQ(lines.size(), 5);
  EXPECT_EQ(lines[1], "2.基础概率=（参选子嗣属性/秀场子嗣总属性）/2");
  EXPECT_EQ(lines[3], "4.大人只能选择1个妃位秀场且只能派遣1名女子嗣参选");
  EXPECT_EQ(lines[4], "5." + gain);
  const auto sonLines = placeRuleLines(sons, {.isSinglePlace = true});
  EXPECT_EQ(sonLines[2], "3.提升概率=（参选子嗣声援分数/堂内子嗣总声援分数）/2");
  EXPECT_EQ(sonLines[3], "4.大人只能派遣1名男子嗣前往参选");
  EXPECT_EQ(placeRuleLines(sons, {})[3], "4.大人只能选择1个驸马称谓且只能派遣1名男子嗣参选");

  const PlaceRuleContext sent{.hasDispatched = true, .canSupport = true, .rankLimit = 100, .vipLimit = 8};
  // Changes only the flag and canSupport on a copy of the dispatched context, so a difference
  // between results comes from these two.
  const auto within = [&](int flag, bool canSupport) {
    PlaceRuleContext context = sent;
    context.supportFlag = flag;
    context.canSupport = canSupport;
    return placeRuleLines(daughters, context);
  };
  // Once a child is sent, the line about choosing a place goes and the support line moves up to
  // number 4. Flags 2 to 4 add their condition as number 5.
  EXPECT_EQ(within(1, true), (std::vector<std::string>{lines[0], lines[1], lines[2], "4." + gain}));
  EXPECT_EQ(within(2, true).back(), "5.本区势力排名100名以内方可使用声援道具声援参选子嗣");
  EXPECT_EQ(within(3, true).back(), "5.本区势力排名100名以内或VIP等级≥8时方可使用声援道具声援参选子嗣");
  EXPECT_EQ(within(4, true).back(), within(3, true).back());
  EXPECT_EQ(within(2, false).size(), 4);
}

TEST(ShowDispatch, TheNewcomerCountsIntoBothTotals) {
  // The newcomer is added to both totals before the shares are taken, so an empty place gives 100%
  // and never divides by zero.
  EXPECT_EQ(expectedChance(5000, 0, 0).text, "100.00%");
  // 100 / (300 + 100) and 1 / (3 + 1) are both a quarter, and each half adds 12.5%.
  EXPECT_EQ(expectedChance(100, 300, 3).text, "25.00%");
  EXPECT_DOUBLE_EQ(expectedChance(100, 300, 3).value, 12.5 + 12.5);
  EXPECT_EQ(expectedChance(1, 90000000, 10000000).text, "<0.01%");
}

TEST(ShowDispatch, WarningsNameTheVenueOnlyWhenThereAreSeveralPlaces) {
  EXPECT_EQ(dispatchWarnings(daughters, true),
            (std::vector<std::string>{"1.参选后子嗣无法取消、更改", "2.参选子嗣将无法联姻"}));
  // With a single place there is no other venue to rule out, so that warning is left out and the
  // rest are numbered from 1 again.
  const auto several = dispatchWarnings(sons, false);
  ASSERT_EQ(several.size(), 3);
  EXPECT_EQ(several[0], "1.参选后无法派遣任何子嗣前往其他堂内参选");
  EXPECT_EQ(dispatchWarnings(daughters, false)[0], "1.参选后无法派遣任何子嗣前往其他秀场参选");
}

TEST(ShowPlace, WinnersWrapBothWays) {
  // Winners count from one: a step back from 1 lands on the last, a step on from the last lands on
  // 1, and a lone winner stays.
  EXPECT_EQ(stepWinner(1, 3, -1), 3);
  EXPECT_EQ(stepWinner(3, 3, 1), 1);
  EXPECT_EQ(stepWinner(2, 3, 1), 3);
  EXPECT_EQ(stepWinner(1, 1, 1), 1);
}

}  // namespace
}  // namespace show
