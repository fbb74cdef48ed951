/*
 * Checks the reveal of recruited cards and the pay texts of missions. The fixture's callbacks
 * write cards and closings into one string, so its order shows which cards were played, which were
 * skipped to, and when the popup closed.
 */
#include "scene/active/raiseArmy/screens/recruitResults.hpp"
#include "scene/active/raiseArmy/screens/revealPopup.hpp"
#include "support/gameTest.hpp"

namespace raiseArmy {
namespace {

class RaiseArmyResults : public GameTest {
 protected:
  RaiseArmyResults() { walk("login"); }

  // Each card says how it came: "p" played in turn, "s" shown at once.
  Popup reveal(int count) {
    return showReveal(
        {.frame = fabs().create("createArmyFightShowView"),
         .count = count,
         .rowStep = 340,
         .addCard = [this](Node, int at, bool isSkipped) { cards += concat(at, isSkipped ? "s" : "p"); },
         .onClose = [this] { cards += " closed"; }});
  }

  std::string cards;
};

TEST_F(RaiseArmyResults, ATapBeforeTheLastCardShowsTheRestAndTheNextCloses) {
  reveal(4);
  // By 750 ms cards 0 to 2 have been played, so the tap brings in card 3 at once. The longer wait
  // after it shows that no timer adds a card a second time.
  walk("wait 750\ntap 375 1250");
  EXPECT_EQ(cards, "0p1p2s3s");
  walk("wait 1500");
  EXPECT_EQ(cards, "0p1p2s3s");
  walk("tap 375 1250\nwait 400");
  EXPECT_EQ(cards, "0p1p2s3s closed");
}

TEST_F(RaiseArmyResults, OnceAllCardsAreInOneTapCloses) {
  reveal(2);
  walk("wait 800\ntap 375 1250\nwait 400");
  EXPECT_EQ(cards, "0p1p closed");
  // With no cards there is nothing to skip to, so the first tap closes. The string still holds the
  // record of the reveal before it.
  reveal(0);
  walk("tap 375 1250\nwait 400");
  EXPECT_EQ(cards, "0p1p closed closed");
}

TEST_F(RaiseArmyResults, TheOneKeyTotalNamesThePayAndATapCloses) {
  showOneKeyMissionAward({}, 1200);
  walk(R"(wait 400
          expect text "总计获得: 军饷x1200"
          shot raiseArmy-oneKey.png
          tap 375 1250
          wait 400
          expect no text "总计获得: 军饷x1200")");
}

TEST_F(RaiseArmyResults, TheMissionPayLabelSitsOnAPlateThirtyWiderThanItsText) {
  const Prefab label = createMissionPayLabel(1234567);
  EXPECT_EQ(label["_txtNum"].text(), "获得: 军饷x1234567");
  EXPECT_DOUBLE_EQ(label["_imgBg"].width(), label["_txtNum"].width() + 30);
}

}  // namespace
}  // namespace raiseArmy
