/*
 * Checks the rules that turn a round's state and the records into what the views show: the look of
 * a card, the text and colour of a placing, the opening offset of a list and the price of a morale
 * purchase. The tests for cards and placings share one schedule whose field sizes are already
 * filled in. They pair it with a clock that carries the current round, the time and the
 * settlement's length, because the last round's outcome is held back until 3000 + 600 = 3600.
 */
#include "scene/active/refute/rules/viewRules.hpp"
#include "support/gameTest.hpp"

namespace refute {
namespace {

class RefuteViews : public GameTest {};

// Three rounds, 8 alliances: the last fight ends at 3000, and is settled 600 later.
const std::vector<RoundRow> schedule{{1, 500, 1000, 8, 4}, {2, 1500, 2000, 4, 2}, {3, 2500, 3000, 2, 1}};
constexpr int64_t computeTime = 600;

// The last member of the round's state stays 0, as no expectation here rests on it.
CardClock at(int warID, RoundStage state, int64_t now) { return {{warID, state, 0}, now, computeTime}; }

TEST_F(RefuteViews, ACardFollowsItsResultAndTheLastRoundsTally) {
  struct Case {
    int result, roundID;
    CardClock clock;
    CardLook look;
  };
  // An open result, 0, is read from the stage of the round. Results 1 and 2 show at once in the
  // earlier rounds: round 1 is won at 3001, while the same result in round 3 waits for 3601.
  for (const Case& c : {
           Case{0, 2, at(2, RoundStage::preparing, 1400), CardLook::preparing},
           Case{0, 2, at(2, RoundStage::fighting, 1600), CardLook::fighting},
           // The last round's fight is over and the current round is the last: being tallied.
           Case{0, 3, at(3, RoundStage::fought, 3001), CardLook::counting},
           Case{0, 3, at(3, RoundStage::fighting, 2900), CardLook::fighting},
           Case{1, 1, at(3, RoundStage::fought, 3001), CardLook::won},
           Case{2, 2, at(3, RoundStage::preparing, 2400), CardLook::lost},
           // A decided last round shows the tally until its settlement end, then its badge.
           Case{1, 3, at(3, RoundStage::fought, 3600), CardLook::counting},
           Case{1, 3, at(3, RoundStage::fought, 3601), CardLook::won},
           Case{2, 3, at(3, RoundStage::fought, 3601), CardLook::lost},
       }) {
    EXPECT_EQ(cardLook(c.result, c.roundID, schedule, c.clock), c.look)
        << c.result << " " << c.roundID << " " << c.clock.now;
  }
}

TEST_F(RefuteViews, TheChampionReadsAsRunnerUpUntilTheLastRoundIsSettled) {
  EXPECT_EQ(shownPlacing(3, schedule, at(3, RoundStage::fought, 3599)), "亚军");
  // The title is shown from 3600 on, whereas the card above still shows the tally at 3600 and
  // changes at 3601. The two comparisons differ by that second and cannot be shared.
  EXPECT_EQ(shownPlacing(3, schedule, at(3, RoundStage::fought, 3600)), "冠军");
  EXPECT_EQ(shownPlacing(2, schedule, at(3, RoundStage::fought, 3599)), "亚军");
  EXPECT_EQ(shownPlacing(1, schedule, at(2, RoundStage::fighting, 1600)), "4强");
  EXPECT_EQ(shownPlacing(0, schedule, at(1, RoundStage::fighting, 600)), "暂无排名");
}

TEST_F(RefuteViews, FiveCardsOpenTheListAtItsEndFewerAtTheTop) {
  // Four cards take 3 * 240 + 270 = 990 and fit into 1160, so the list starts at 0 even with a
  // decided last match.
  EXPECT_EQ(cardListOffset({240, 240, 240, 270}, true, 1160), 0);
  // 1160 - (4 * 240 + 270) = -70, and 20 further when the last match is decided.
  EXPECT_EQ(cardListOffset({240, 240, 240, 240, 270}, false, 1160), -70);
  EXPECT_EQ(cardListOffset({240, 240, 240, 240, 270}, true, 1160), -90);
}

TEST_F(RefuteViews, AMoraleKindIsPricedByItsNextPurchase) {
  // The keys number the purchases from 1, and the next key is purchases + 1. That sum still fits
  // an int when purchases is held at the largest int less one.
  const std::map<int, int64_t> ladder{{1, 1000}, {2, 2000}, {3, 4000}};
  struct Case {
    double percent;
    int64_t wealth;
    int64_t purchases;
    std::optional<int64_t> price;
    bool isAffordable;
  };
  // Purchases made are the percent divided by the 5 that one of them adds: at 5 % one is made, so
  // the second is offered at 2000. Wealth equal to the price is enough, 3999 against 4000 is not.
  // At 15 % the ladder has no fourth entry, so there is no price and nothing is affordable at any
  // wealth.
  for (const Case& c : {Case{0, 500, 0, 1000, false}, Case{5, 2000, 1, 2000, true},  // a price equal to it
                        Case{10, 3999, 2, 4000, false}, Case{15, 99999, 3, std::nullopt, false},
                        // A damaged percent: purchases held below the top of the ladder's keys.
                        Case{1e300, 99999, std::numeric_limits<int>::max() - 1, std::nullopt, false}}) {
    const MoraleOffer offer = moraleOffer(c.percent, 5, ladder, c.wealth);
    EXPECT_EQ(offer.purchases, c.purchases) << c.percent;
    EXPECT_EQ(offer.price, c.price) << c.percent;
    EXPECT_EQ(offer.isAffordable, c.isAffordable) << c.percent;
  }
}

TEST_F(RefuteViews, TheRankListNamesAndColoursEachPlacing) {
  struct Case {
    int64_t won;
    std::string text, colour;
  };
  for (const Case& c : {Case{3, "冠军", "df320a"}, Case{2, "亚军", "ffa000"}, Case{1, "4强", "9c9c9a"},
                        Case{0, "无", "9c9c9a"}, Case{-1, "无", "9c9c9a"}}) {
    // A count of 0 or below has no round behind it and must not pick a row of the schedule. It
    // gets its own word, in the same grey as the lower placings.
    const ListPlacing placing = listPlacing(c.won, schedule);
    EXPECT_EQ(placing.text, c.text) << c.won;
    EXPECT_EQ(placing.colour, c.colour) << c.won;
  }
}

}  // namespace
}  // namespace refute
