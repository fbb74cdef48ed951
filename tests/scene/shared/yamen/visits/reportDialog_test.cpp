/*
 * Opens the servant's report before and after a visit and checks its words, its answers and which
 * listener each answer runs. Every test binds a court first, as the dialog takes its names, counts
 * and variant from there. The wait of 1200 precedes each check of the text, and a tap or the back
 * key closes the dialog before the next one is opened.
 */
#include "scene/shared/yamen/visits/reportDialog.hpp"
#include "scene/active/newAreaYamen/newAreaYamenViewModel.hpp"
#include "scene/shared/yamen/court.hpp"
#include "scene/shared/yamen/variantModels.hpp"
#include "support/gameTest.hpp"

namespace yamen {
namespace {

// A yamen model of the two-camp siege, which names the enemy's camp.
class SiegeYamen : public newAreaYamen::NewAreaYamenViewModel, public yamen::SiegeModel {
 public:
  int64_t causedHurt() const override { return 0; }
  int enemyCampID() const override { return 2; }
  std::string getFieldNameByFieldID(int campID) const override { return campID == 2 ? "西营" : "东营"; }
};

class ReportDialog : public GameTest {
 protected:
  void SetUp() override {
    walk("login");
    // Two different names, to tell the sources apart: enemyName is used before the visit, the name
    // in enemyInfo after it.
    model->data.enemyName = "陆清和";
    model->data.fightInfo.enemyInfo = {.name = "裴望舒", .servantNum = 7};
  }

  void bind(Variant variant) { court = {.model = model, .gPar = stage(), .activeType = variant}; }

  std::shared_ptr<SiegeYamen> model = std::make_shared<SiegeYamen>();
  Court court;
  int go = 0, acknowledged = 0;
};

TEST_F(ReportDialog, BeforeAVisitTheServantAsksLeave) {
  bind(Variant::plain);
  createSelect(court, {.index = 24, .enemyAreaType = 6, .btnListener1 = [this] { ++go; }});
  // Area 6 puts 【6区】 before the name. Declining closes the dialog without running btnListener1, so
  // `go` stays 0.
  walk(R"(wait 1200
          expect text "启禀大人，是否要将 【6区】陆清和 所属门客缉拿!"
          tap "2.再议"
          wait 300
          expect no text "启禀大人")");
  EXPECT_EQ(go, 0);
  // The asking text changes with txtType, and index 24 now appears as the name of the servant to
  // be sent.
  createSelect(court, {.index = 24, .btnListener1 = [this] { ++go; }, .txtType = ReportAsk::sendServant});
  walk(R"(wait 1200
          expect text "启禀大人，是否派遣门客霍去病前往出战!"
          tap "1.准奏"
          wait 300)");
  EXPECT_EQ(go, 1);
}

TEST_F(ReportDialog, TheSiegeNamesTheCampBeforeTheVisitOnly) {
  bind(Variant::siege);
  createSelect(court, {.index = 24, .enemyAreaType = 6});
  // The raw string needs its own delimiter, because the expected text contains a closing bracket
  // followed by a quotation mark, which would end a plain one.
  walk(R"walk(wait 1200
          expect text "【6区】陆清和(西营)"
          back
          wait 300)walk");
  createSelect(court, {.index = 24, .isFightEnd = true, .enemyAreaType = 6});
  walk(R"(wait 1200
          expect text "万万没想到 【6区】裴望舒 其下门客"
          expect no text "西营")");
}

TEST_F(ReportDialog, AfterAVisitTheOutcomeChoosesTheWords) {
  bind(Variant::plain);
  struct Case {
    int beaten;
    const char *text, *answer;
  };
  // With seven servants in all, 7 beaten is a full victory, 2 a partial one and 0 a defeat.
  // Without an area the name has no prefix.
  const Case cases[] = {
      {7, "属下凭借三寸不烂之舌将 裴望舒 其下门客说的哑口无言！", "1.先生大才，实在大快人心！"},
      {2, "属下虽无法全歼 裴望舒 所有门客，但也挫败其一二门客！", "1.辛苦了！"},
      {0, "万万没想到 裴望舒 其下门客如此强悍，小人实在愧对大人，请大人恕罪！", "1.要你何用！"},
  };
  for (const Case& c : cases) {
    model->data.fightInfo.enemyInfo.deadServantNum = c.beaten;
    createSelect(court, {.index = 24,
                         .isFightEnd = true,
                         .btnListener1 = [this] { ++go; },
                         .btnListener2 = [this] { ++acknowledged; }});
    walk(concat("wait 1200\nexpect text \"", c.text, "\"\nexpect no text \"2.再议\"\ntap \"", c.answer,
                "\"\nwait 300"));
  }
  // After a visit the single answer runs btnListener2, once for each of the three cases, and
  // btnListener1 is left alone.
  EXPECT_EQ(acknowledged, 3);
  EXPECT_EQ(go, 0);
}

TEST_F(ReportDialog, TheBackKeyAnswersNothing) {
  bind(Variant::plain);
  createSelect(court, {.index = 24, .btnListener1 = [this] { ++go; }});
  // The back key closes the question as if it had never been answered: neither consent nor refusal
  // is reported.
  walk("wait 1200\nback\nwait 300\nexpect no text \"1.准奏\"");
  EXPECT_EQ(go, 0);
}

}  // namespace
}  // namespace yamen
