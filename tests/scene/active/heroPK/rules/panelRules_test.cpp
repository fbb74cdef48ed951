/*
 * Pins down the rules behind the tournament's panels as plain calls with fixed inputs: prices,
 * labels, typed player numbers, notices, match rows and scroll positions. Most cases sit on a
 * boundary, such as the first second of a clock or a value at the end of its type's range. The
 * notice tests depend on the order of their calls, because chooseNotice writes what it has shown
 * into the StoredRecord it is given and reads it again the next time.
 */
#include "scene/active/heroPK/rules/panelRules.hpp"

#include <limits>

#include "scene/active/heroPK/rules/matchRules.hpp"
#include "scene/shared/contest/tierPanel.hpp"
#include "support/gameTest.hpp"

namespace heroPK {
namespace {

TEST(HeroPanelRules, ExchangePriceRoundsTo14DigitsBeforeTheCeiling) {
  // 100 × 1.1^n: 100, 110, 121, 133.1 → 134; without the rounding the second would cost 111.
  const int64_t expected[] = {100, 110, 121, 134};
  for (int n = 0; n < 4; ++n) EXPECT_EQ(exchangePrice(100, 0.1, n), expected[n]) << n;
  EXPECT_EQ(exchangePrice(50, 0, 7), 50);
  // A growth past the range of the price (1e308 × 2^1000 is infinite) costs more than any points held.
  constexpr int64_t most = std::numeric_limits<int64_t>::max() - 1023;
  // The cap is 2^63 - 1024, the largest double below 2^63. Capping at the int64_t maximum itself
  // would round up to 2^63 as a double and no longer fit when converted back.
  EXPECT_EQ(exchangePrice(1e308, 1, 1000), most);
  // The count of three thousand million does not fit in 32 bits, so it has to reach the power
  // unshortened.
  EXPECT_EQ(exchangePrice(100, 1e10, 3'000'000'000), most);
}

TEST(HeroPanelRules, TierLabels) {
  EXPECT_EQ(finalTierLabel(1, 1), "冠军");
  EXPECT_EQ(finalTierLabel(2, 2), "亚军");
  // The final tiers are named after their lower place, 4 here, while placeLabel below spells out a
  // single place or the whole range.
  EXPECT_EQ(finalTierLabel(3, 4), "4强");
  EXPECT_EQ(contest::placeLabel(3, 3), "第三名");
  EXPECT_EQ(contest::placeLabel(4, 10), "第4~10名");
}

TEST(HeroPanelRules, PlayerNumbers) {
  using Kind = PlayerNumber::Kind;
  // Text that is no number and numbers that cannot be a player are told apart: trailing letters
  // give notNumber, while zero, a sign, a fraction or 2^32 give invalid.
  const std::pair<const char*, Kind> cases[] = {
      {"", Kind::empty},     {"abc", Kind::notNumber}, {"12a", Kind::notNumber},      {"0", Kind::invalid},
      {"-5", Kind::invalid}, {"1.5", Kind::invalid},   {"4294967296", Kind::invalid}, {"1234", Kind::number}};
  for (const auto& [text, kind] : cases) EXPECT_EQ(readPlayerNumber(text).kind, kind) << text;
  EXPECT_EQ(readPlayerNumber("1234").value, 1234);
}

// Five qualifier rounds, then final rounds 6 to 9; 16 finalists.
NoticeFacts facts(int rank, int phase, int round, int64_t promotion) {
  return {.rank = rank, .phase = phase, .nowRound = round, .nowPromotionRank = promotion, .auditionNum = 5};
}
// The pair tells whether the player has fallen and, if so, in which race; this one stands for a
// player still in the tournament.
const Fn<std::pair<bool, std::string>()> alive = [] { return std::pair{false, std::string()}; };

TEST(HeroPanelRules, PromotionNoticesShowOnceARound) {
  StoredRecord record;
  NoticeFacts rest = facts(3, 2, 6, 16);
  // A notice held back leaves the record unspent, which is why the same facts can still bring the
  // promotion below once the ranking is in.
  EXPECT_EQ(chooseNotice(rest, record, alive).notice, Notice::none);  // qualifier not yet computed
  rest.isQualifierComputed = true;
  const NoticeChoice first = chooseNotice(rest, record, alive);
  EXPECT_EQ(first.notice, Notice::promoted);
  EXPECT_EQ(first.raceName, "晋级赛");
  EXPECT_EQ(chooseNotice(rest, record, alive).notice, Notice::none);
  NoticeFacts next = facts(3, 3, 7, 8);
  next.isPreviousRoundComputed = true;
  const NoticeChoice won = chooseNotice(next, record, alive);
  // The race just won had twice the present field: 8 × 2 = 16.
  EXPECT_EQ(won.raceName, "16强决赛");
  EXPECT_EQ(record.lastPromotionRound, 7);
  NoticeFacts widest = facts(3, 3, 8, std::numeric_limits<int64_t>::max());
  widest.isPreviousRoundComputed = true;
  EXPECT_EQ(chooseNotice(widest, record, alive).raceName, "9223372036854775807强决赛")
      << "doubled, held at the top";
}

TEST(HeroPanelRules, FirstFinalRoundWaitsForTheQualifiersRanking) {
  // The last qualifier round is computed but the ranking is not: no "32强决赛" for a field of 16.
  StoredRecord record;
  NoticeFacts early = facts(3, 2, 6, 16);
  early.isPreviousRoundComputed = true;
  EXPECT_EQ(chooseNotice(early, record, alive).notice, Notice::none);
  // The record stays at 0, so the held-back notice is not lost and can still come when the ranking
  // is ready.
  EXPECT_EQ(record.lastPromotionRound, 0);
}

// The champion's notice waits for the final to be computed and then comes once.
TEST(HeroPanelRules, ChampionAndEliminationEndTheNotices) {
  StoredRecord record;
  NoticeFacts champion = facts(1, 4, 10, 1);
  EXPECT_EQ(chooseNotice(champion, record, alive).notice, Notice::none);
  champion.isFinalComputed = true;
  EXPECT_EQ(chooseNotice(champion, record, alive).notice, Notice::champion);
  EXPECT_EQ(chooseNotice(champion, record, alive).notice, Notice::none);

  // A fresh record, because the first one already carries the champion's notice.
  StoredRecord out;
  const auto fell = [] { return std::pair{true, std::string("8强决赛")}; };
  const NoticeChoice fall = chooseNotice(facts(12, 3, 8, 4), out, fell);
  EXPECT_EQ(fall.notice, Notice::eliminated);
  EXPECT_EQ(fall.raceName, "8强决赛");
  EXPECT_TRUE(out.isFinalNoticeShown);
  // The callback still reports the fall in the next round, yet the stored flag keeps the notice
  // from coming twice.
  EXPECT_EQ(chooseNotice(facts(12, 3, 9, 2), out, fell).notice, Notice::none);
}

MatchSide side(int64_t userID) { return {.areaType = 1, .userID = userID, .isMatched = true}; }

TEST(HeroMatchRules, OutcomeCodesOfTheTwoLayouts) {
  // The player is user 7 of area 1 and holds side one in every case, so sideOne is a win. A
  // matched opponent with user 0 is a bye: the own layout gives it code 3 when it is won, the
  // situation layout gives 3 even when neither side won. An unmatched opponent is no bye and
  // follows the result alone.
  const MatchSubject me{{1, 7}};
  const struct {
    MatchSide opponent;
    MatchResult result;
    int own, situation;
  } cases[] = {
      {side(9), MatchResult::sideOne, 1, 1}, {side(9), MatchResult::sideTwo, 2, 2},
      {side(9), MatchResult::neither, 2, 2}, {side(0), MatchResult::sideOne, 3, 3},
      {side(0), MatchResult::neither, 2, 3}, {MatchSide{}, MatchResult::sideOne, 1, 1},
  };
  for (const auto& c : cases) {
    const MatchRow row{.roundID = 1, .one = side(7), .two = c.opponent, .result = c.result};
    EXPECT_EQ(matchOutcome(row, me, MatchLayout::own), c.own);
    EXPECT_EQ(matchOutcome(row, me, MatchLayout::situation), c.situation);
  }
}

TEST(HeroMatchRules, RowStatesAndClock) {
  const MatchSubject me{{1, 7}};
  MatchRow row{.roundID = 1, .one = side(9), .two = side(7)};
  // The third argument marks an eliminated player and the fourth a claimed reward. The player sits
  // on side two here, so sideOne is the loss.
  EXPECT_EQ(rowState(row, me, true, false), RowState::eliminated);
  EXPECT_EQ(rowState(row, me, false, false), RowState::pending);
  row.result = MatchResult::sideOne;
  EXPECT_EQ(rowState(row, me, false, false), RowState::lost);
  row.result = MatchResult::sideTwo;
  EXPECT_EQ(rowState(row, me, false, true), RowState::wonClaimed);
  EXPECT_EQ(rowState(row, me, false, false), RowState::wonUnclaimed);

  using Kind = RowClock::Kind;
  // Start 1000, five minutes before, thirty after.
  EXPECT_EQ(rowClock(1000, 300, 1800, 700).kind, Kind::hidden);
  // Up to the start the clock counts down to it, 1000 - 701 = 299. At 700 the full 300 seconds are
  // left and the clock is still hidden.
  EXPECT_EQ(rowClock(1000, 300, 1800, 701).left, 299);
  EXPECT_EQ(rowClock(1000, 300, 1800, 1000).kind, Kind::starting);
  // After the start it counts to the end of the thirty minutes: 1000 + 1800 - 1001 = 1799.
  EXPECT_EQ(rowClock(1000, 300, 1800, 1001).left, 1799);
  EXPECT_EQ(rowClock(1000, 300, 1800, 2800).kind, Kind::past);
  // A damaged start at the ends of time holds each bound there.
  constexpr int64_t most = std::numeric_limits<int64_t>::max(), least = std::numeric_limits<int64_t>::min();
  EXPECT_EQ(rowClock(least, 300, 1800, 0).kind, Kind::past);
  EXPECT_EQ(rowClock(most, 300, 1800, 0).kind, Kind::hidden);
  // Start plus 1800 would overflow, so the end is held at the maximum and 50 seconds are left from
  // most - 50.
  const RowClock late = rowClock(most - 100, 300, 1800, most - 50);
  EXPECT_EQ(late.kind, Kind::counting);
  EXPECT_EQ(late.left, 50);
}

TEST(HeroMatchRules, OpeningScrollKeepsOffTheEnd) {
  const ListScroll own{.rowHeight = 100, .tail = 115};
  EXPECT_EQ(scrollOffset(0, 10, own), 0);
  EXPECT_EQ(scrollOffset(3, 10, own), 300);
  // Row 8 of ten would open at 800, which is too near the end, so the list opens at 600 - 115 =
  // 485.
  EXPECT_EQ(scrollOffset(8, 10, own), 600 - 115);
  const ListScroll situation{
      .rowHeight = 100, .tail = 95, .heading = 50, .secondHeading = 40, .secondHeadingAfter = 6};
  // The first heading pushes the rows down: 50 + 2 × 100 = 250.
  EXPECT_EQ(scrollOffset(2, 12, situation), 250);
  // Row 7 lies beyond the second heading, which follows six rows: 50 + 7 × 100 + 40 = 790.
  EXPECT_EQ(scrollOffset(7, 12, situation), 790);
}

}  // namespace
}  // namespace heroPK
