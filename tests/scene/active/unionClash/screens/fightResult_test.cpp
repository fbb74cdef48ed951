/*
 * Shows the result page of a duel and reads its texts for a won chase, won arrests and a lost
 * challenge. The fixture logs in and fills a model through `reqEnter`; `fought` then writes one
 * duel into that model, and `showFightResult` draws it from the court that shares the model. So
 * `fought` has to run before each page is shown.
 */
#include "scene/active/unionClash/screens/fightResult.hpp"
#include "model/userModel.hpp"
#include "scene/active/unionClash/model/unionClashViewModel.hpp"
#include "scene/shared/yamen/court.hpp"
#include "support/gameTest.hpp"

namespace unionClash {
namespace {

using yamen::FightType;

class FightResult : public GameTest {
 protected:
  FightResult() {
    walk("login\nclock 12:00");
    model = std::make_shared<UnionClashViewModel>();
    model->reqEnter({}, [](const Value&) {});
    // Gives the answer to `reqEnter` time to arrive, as the city names and hit points on the page
    // come from the model.
    walk("wait 20");
    court = {.model = model, .activeType = yamen::Variant::cityWar};
  }

  // A duel against the first border city of the third coalition, which holds 90000 of 300000 hit points.
  void fought(FightType type, int position, int64_t hpLeft) {
    yamen::FightInfo& fight = model->data.fightInfo;
    model->data.fightType = type;
    // What is left of the player's own hit points decides the outcome: 3200 makes a won duel, 0 a
    // lost one.
    fight.myInfo.curHP = hpLeft;
    fight.enemyInfo.enemyDynastyID = 3;
    fight.enemyInfo.enemyCityID = 2;
    fight.enemyInfo.position = position;
    fight.enemyInfo.servantNum = 8;
    fight.enemyInfo.deadServantNum = 1;
    fight.fighgEffectInfo.result = {.bookExp = 45, .score = 600, .star = 1, .extra = 600};
  }

  std::shared_ptr<UnionClashViewModel> model;
  yamen::Court court;
};

TEST_F(FightResult, AWonDuelNamesTheCityAndWhatItLost) {
  fought(FightType::chase, 1, 3200);
  int closed = 0;
  showFightResult(court, [&closed] { ++closed; });
  walk(R"(wait 800
          expect text "朱雀军-扬州"
          expect text "90000/300000"
          expect text "输出伤害"
          expect text "+600"
          expect text "朱雀军-扬州血量"
          expect text "追捕加成：伤害翻倍"
          expect text "（目标城主：追加400点伤害）"
          shot unionClashResultChase.png)");
  // Play is held while the page is open and released once a tap has closed it; the callback must
  // run exactly once.
  EXPECT_FALSE(userModel::data().isPlay);
  walk("tap 375 100\nwait 500");
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(userModel::data().isPlay);
}

TEST_F(FightResult, OfficesAddALineAndALostDuelOnlyEncourages) {
  fought(FightType::arrest, 2, 3200);
  showFightResult(court, {});
  // An arrest shows the office's line alone, without the line on doubled damage that a chase has.
  walk(R"(wait 800
          expect text "目标副城主：追加100点伤害"
          expect no text "追捕加成：伤害翻倍"
          shot unionClashResultDeputy.png
          wait 600
          tap 375 100
          wait 500)");
  // Position 3 is a plain member, so no line on extra damage may appear.
  fought(FightType::arrest, 3, 3200);
  showFightResult(court, {});
  walk("wait 800\nexpect no text \"点伤害\"\nwait 600\ntap 375 100\nwait 500");
  // The earlier page was tapped away first, so the texts found now belong to this one.
  fought(FightType::challenge, 1, 0);
  showFightResult(court, {});
  walk(R"(wait 800
          expect text "请大人再接再厉哦"
          expect no text "输出伤害"
          shot unionClashResultLost.png)");
}

}  // namespace
}  // namespace unionClash
