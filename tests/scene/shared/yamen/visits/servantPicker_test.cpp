/*
 * Opens the servant picker for a revenge, a chase and a protection and checks its notes, rows and
 * buttons. The fixture logs in first, then joins a view model and the stage into the court that
 * the box works on; a test that needs special data sets it before opening the box. Rows at the far
 * end are reached by dragging, so a name is first expected missing and then, after the drag,
 * shown.
 */
#include "scene/shared/yamen/visits/servantPicker.hpp"
#include "scene/active/newAreaYamen/newAreaYamenViewModel.hpp"
#include "scene/shared/yamen/court.hpp"
#include "support/gameTest.hpp"

namespace yamen {
namespace {

class Picker : public GameTest {
 protected:
  void SetUp() override {
    walk("login");
    court = {.model = model, .gPar = stage()};
  }

  // Those already busy stand last.
  void toTheEnd() {
    // Each drag covers 800, from y 1100 to 300, so six move the list by up to 4800.
    for (int i = 0; i < 6; ++i) walk("drag 375 1100 375 300 hold");
  }
  void toTheStart() {
    for (int i = 0; i < 6; ++i) walk("drag 375 300 375 1100 hold");
  }

  std::shared_ptr<newAreaYamen::NewAreaYamenViewModel> model =
      std::make_shared<newAreaYamen::NewAreaYamenViewModel>();
  Court court;
};

TEST_F(Picker, AServantSentOutKeepsHisRowWithoutAButton) {
  model->data.hadFightList = {46};
  int picked = 0;
  optionalBox(court, {.challengeType = PickKind::revenge}, [&picked](int servantID, const Callback& close) {
    picked = servantID;
    // The picker goes away because the callback calls close; the check for the missing title below
    // relies on it.
    close();
  });
  walk(R"(expect text "出使条件：门客等级达到60级"
          expect text "挑战书：10"
          expect no text "岳飞"
          expect no text "已出使")");
  toTheEnd();
  walk(R"(expect text "岳飞"
          expect text "已出使")");
  toTheStart();
  walk(R"(
          expect no text "*被追捕者将被扣除双倍衙门分数"
          tap "复仇" 1
          wait 400
          expect no text "选择门客")");
  EXPECT_NE(picked, 0);
  EXPECT_NE(picked, 46);
}

TEST_F(Picker, TheDamageWordingNotesTheChase) {
  optionalBox(court,
              {.challengeType = PickKind::chase, .enemyName = "裴望舒", .txtType = PickerNotes::damage});
  walk(R"(expect text "追捕对象：裴望舒"
          expect text "追捕令：5"
          expect text "*被追捕的玩家将承受双倍伤害"
          tap "追捕" 1
          wait 400
          expect text "选择门客")");
}

TEST_F(Picker, AProtectionShowsWhomTheServantGuards) {
  model->data.protectInfo = {{.servantID = 24, .name = "韩明轩", .areaType = 3}};
  optionalBox(
      court,
      {.challengeType = PickKind::protect, .enemyName = "顾景行", .enemyID = 30305, .enemyAreaType = 1});
  walk(R"(expect text "保护对象：顾景行"
          expect text "*被保护的目标被挑战、追捕、复仇时，援助的门客优先为其出战1次"
          expect text "*该保护效果仅当日有效"
          expect no text "霍去病")");
  toTheEnd();
  walk(R"(expect text "霍去病"
          expect text "韩明轩"
          expect text "（3区）")");
  toTheStart();
  // The grant runs before the tap, so confirming finds too few items and no request goes out.
  walk(R"(
          grant [[2, 1788, 0, -3]]
          tap "保护" 1
          wait 400
          expect text "（保护效果仅当日有效）"
          tap "确定"
          wait 300
          expect text "道具不足！"
          expect not sent 090012_GC)");
}

}  // namespace
}  // namespace yamen
