/*
 * Checks that the speech box words the state of the yamen data: a servant ready to go, none fit,
 * visits used up, a visit running or a cooling. The fixture names servant 24 as the one to go, and
 * the tests then change the fields that lead to another wording. Waits in the walks carry the dots
 * and the countdown forward.
 */
#include "scene/shared/yamen/visits/speechBox.hpp"
#include "scene/active/newAreaYamen/newAreaYamenViewModel.hpp"
#include "scene/shared/yamen/court.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

namespace yamen {
namespace {

class SpeechBoxTest : public GameTest {
 protected:
  void SetUp() override {
    walk("login");
    model->data.myServantID = 24;
    court = {.model = model, .gPar = stage()};
  }

  yamen::YamenData& data() { return model->data; }
  // The box grows upwards from its origin.
  static SpeechBox place(SpeechBox box) {
    box.setY(600);
    return box;
  }

  std::shared_ptr<newAreaYamen::NewAreaYamenViewModel> model =
      std::make_shared<newAreaYamen::NewAreaYamenViewModel>();
  Court court;
};

TEST_F(SpeechBoxTest, EachStateHasItsWords) {
  const auto shows = [this](BoxType type, const char* text) {
    const SpeechBox box = place(createChatBox(court, type));
    walk(concat("expect text \"", text, "\""));
    // Removing the box keeps its words from satisfying the next expectation.
    box.removeSelf();
  };
  shows(BoxType::yamen, "大人门下霍去病前来参见!");
  shows(BoxType::camp, "大人门下霍去病请求出战!");
  data().myServantID = -1;
  shows(BoxType::yamen, "无60级的门客可出使");
  shows(BoxType::camp, "无60级的门客可出战");
  // The servant is still -1 here, so used-up visits are worded ahead of a missing servant. With
  // two extra visits, a count of 4 leaves 2/2, 5 leaves 1/2 and 6 leaves none.
  data().fightTimes = 6;
  data().propTimes = 2;
  shows(BoxType::yamen, "今日已无案件可审！");
  shows(BoxType::camp, "今日已无出战次数！");
  data().fightTimes = 5;
  shows(BoxType::yamen, "是否增加额外次数?(1/2)");
  shows(BoxType::camp, "今日出战已达上限");
}

TEST_F(SpeechBoxTest, TheRunningVisitGrowsItsDots) {
  data().haveAccept = true;
  data().fightType = yamen::FightType::arrest;
  place(createChatBox(court));
  // A dot comes every 300 ms: one at 300, three at 900, and none again at 1200.
  walk(R"(expect text "门客缉捕中"
          expect no text "门客缉捕中."
          wait 300
          expect text "门客缉捕中."
          expect no text "门客缉捕中.."
          wait 600
          expect text "门客缉捕中..."
          wait 300
          expect no text "门客缉捕中.")");
}

TEST_F(SpeechBoxTest, TheCoolingEndsByItself) {
  data().nextFightTime = timelib::getCurTime() + 2;
  place(createChatBox(court));
  walk(R"(expect text "退堂休息中..."
          expect text "冷却:00:00:02"
          wait 2000
          expect text "冷却:00:00:00"
          wait 1000
          expect text "大人门下霍去病前来参见!")");
}

TEST_F(SpeechBoxTest, TheExtraVisitButtonStartsAVisitOfItsOwnKind) {
  data().fightTimes = 4;
  data().propTimes = 2;
  place(createChatBox(court));
  // The delimiter "walk" is needed because the text holds a bracket followed by a quote, which
  // would end a plain raw string.
  walk(R"walk(expect text "(2/2)"
          tap _btnTalk
          wait 500
          expect text "出使令×1"
          tap "确定"
          wait 500
          expect sent 090003_GC {"fightType": 4, "enemyUserID": 0, "servantID": 24})walk");
}

}  // namespace
}  // namespace yamen
