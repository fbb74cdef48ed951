/*
 * Checks the defence records twice over: the wording rules as plain functions, then the popup that
 * shows them. The popup's model is filled by the entry and camp requests, and tests change its
 * siege data before showDefendRecords() to get a general, a participant or an empty list of his
 * own.
 */
#include "scene/active/chuHanBattle/screens/defendRecords.hpp"
#include "scene/active/chuHanBattle/rules/defendTexts.hpp"
#include "support/gameTest.hpp"
#include "tools/markup.hpp"
#include "util/text.hpp"

namespace chuHanBattle {
namespace {

// The fight type picks the verb and the result picks the ending. With 0 beaten the line tells of a
// repulse and gives no number; isAllBeaten and isOneKey each change the words before the coloured
// count.
TEST(ChuHanDefendTexts, TheVisitAndDamageLinesFollowTheRecord) {
  struct Case {
    OwnDefendRow row;
    std::string expected;
  };
  for (const Case& c : {Case{{.beaten = 4, .fightType = yamen::FightType::arrest, .isAllBeaten = true},
                             "属下门客 张良 前来挑衅，全歼了 我方 <text color = 'DF320A'>4</text>名门客"},
                        Case{{.beaten = 0, .fightType = yamen::FightType::challenge},
                             "属下门客 张良 前来挑战，被 我方 数落而回"},
                        Case{{.beaten = 2, .fightType = yamen::FightType::chase, .isOneKey = true},
                             "属下门客 张良 前来追捕，一键战胜了我方 <text color = 'DF320A'>2</text>名门客"}})
    EXPECT_EQ(ownVisitText(c.row, "张良"), c.expected);

  // The line is markup itself, so the name has to be escaped, or its angle brackets would be read
  // as a tag.
  EXPECT_EQ(
      campVisitText({.defenderName = "韩<信>", .beaten = 3, .fightType = yamen::FightType::chase}, "萧何"),
      concat("属下门客 萧何 追捕 <text color = '6cff00'>", markup::escape("韩<信>"),
             "</text> 3 名门客，扣分翻倍！"))
      << "a name shows as written";
  EXPECT_EQ(hurtLine(0, yamen::FightType::chase), "对战信息：承受伤害 +0");
  // The change arrives as a negative score and is shown as positive damage, -4 as +4. The note on
  // the double loss needs a chase that cost something: neither the 0 above nor the arrest below
  // carries it.
  EXPECT_EQ(hurtLine(-4, yamen::FightType::chase), "对战信息：承受伤害 +4(损失双倍分数)");
  EXPECT_EQ(hurtLine(-1, yamen::FightType::arrest), "对战信息：承受伤害 +1");
  EXPECT_STREQ(hurtColor(0), "green");
  EXPECT_STREQ(hurtColor(-2), "red");
}

class ChuHanDefendRecords : public GameTest {
 protected:
  ChuHanDefendRecords() {
    walk("login");
    model->reqEnter({}, {});
    model->reqCamp({});
    walk("wait 100");
  }
  // Initialised in place, so it exists before the constructor body sends its requests, although it
  // is declared after it.
  std::shared_ptr<ChuHanBattleViewModel> model = std::make_shared<ChuHanBattleViewModel>();
};

TEST_F(ChuHanDefendRecords, AGeneralSeesHisOwnAndHisCampsRecords) {
  ASSERT_EQ(model->siege.iJoinState, JoinState::general);
  ASSERT_FALSE(model->siege.myMsg.empty());
  // The unread count is already zero here, before the popup is built.
  EXPECT_EQ(model->data.noReadVisitNum, 0);
  showDefendRecords(stage(), model);
  walk(R"(wait 100
          expect text "我的防守"
          expect text "被打次数: 14"
          expect text "对战信息：承受伤害 +"
          shot chuHanDefendOwn.png
          tap "阵营防守"
          wait 100
          expect no text "被打次数: 14"
          shot chuHanDefendCamp.png)");
  // Newest first. The strict comparison also fails for a list with a single record, as front and
  // back would then be the same.
  EXPECT_GT(getDefendListTimes(model->siege.campMsg).front().time,
            getDefendListTimes(model->siege.campMsg).back().time);
}

TEST_F(ChuHanDefendRecords, AParticipantSeesOnlyTheCampsInTheFirstPlace) {
  model->siege.iJoinState = JoinState::participant;
  model->siege.myMsg.clear();
  showDefendRecords(stage(), model);
  walk(R"(wait 100
          expect no text "我的防守"
          expect text "阵营防守"
          expect text "完成了"
          shot chuHanDefendParticipant.png)");
}

TEST_F(ChuHanDefendRecords, AnEmptyOwnListSaysSoUnderTheHeader) {
  // The count of 14 in the header does not come from this list: it must still show once the list
  // is empty.
  model->siege.myMsg.clear();
  showDefendRecords(stage(), model);
  walk(R"(wait 100
          expect text "暂无防守信息"
          expect text "被打次数: 14"
          tap "×"
          wait 300
          expect no text "暂无防守信息")");
}

}  // namespace
}  // namespace chuHanBattle
