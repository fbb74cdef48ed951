/*
 * Drives the academy's panels through walk scripts that tap, wait, and look for texts and sent
 * messages. The fixture logs in and enters the activity on a view model without opening the main
 * view, and each test then opens a panel on that model. Requests are answered during the waits, so
 * a panel is shown only after the wait that follows its request. Some tests move the clock or the
 * phase first, others replace the model's data through mapAnswers.
 */
#include "model/userModel.hpp"
#include "scene/active/yingtianAc/model/story.hpp"
#include "scene/active/yingtianAc/rules/store.hpp"
#include "scene/active/yingtianAc/screens/closing.hpp"
#include "scene/active/yingtianAc/screens/details.hpp"
#include "scene/active/yingtianAc/screens/missionPanel.hpp"
#include "scene/active/yingtianAc/screens/studentPicker.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

namespace yingtianAc {
namespace {

// Parses the short literal answers that stand in for messages in these tests.
Value json(const char* text) { return Value::fromJson(text); }

class AcademyPanels : public GameTest {
 protected:
  AcademyPanels() {
    walk("login\nclock 10:00");
    model = std::make_shared<YingtianAcViewModel>();
    // The short wait after this lets the answer arrive, and the tests rely on the model being
    // filled from it.
    model->reqEnter({}, [](const Value&) {});
    walk("wait 10");
  }
  // Asks for the details before showing them, so the tabs have data, then waits out the opening
  // motion so that taps land. Each call sends a request of its own, which the settlement tests
  // count.
  void details() {
    model->reqActiveDetails([] {});
    walk("wait 10");
    showDetails({}, model, [this] { ++closed; });
    walk("wait 600");
  }

  std::shared_ptr<YingtianAcViewModel> model;
  int closed = 0;
};

TEST_F(AcademyPanels, TheDetailsShowTheirThreeTabsAndCloseAtTheTap) {
  details();
  walk(R"(expect text "活动主题：应天书院"
          expect text "活动时间：8:00-22:00"
          expect text "活动倒计时："
          expect text "排名奖励"
          expect text "当前排名："
          shot academy-details-rank.png
          tap "评价奖励"
          wait 200
          expect text "初具规模"
          expect text "最大名誉达到："
          shot academy-details-evaluation.png
          tap "身份名誉"
          wait 200
          expect text "根据学生学识获得对应身份，并获得身份名誉"
          expect text "状元"
          expect text "学识达到2200"
          expect text "身份提升名誉1000"
          shot academy-details-identity.png
          drag 375 330 375 200
          wait 300
          tap "详细规则"
          wait 400
          expect text "通过管理应天书院，处理随机事件，提升书院名誉"
          shot academy-rules.png
          back
          wait 400)");
  walk("tap btnClose");
  // The callback runs when the button is tapped, so this must be checked before the next wait. The
  // panel itself is gone only after it.
  EXPECT_EQ(closed, 1) << "at the tap, before the motion";
  walk("wait 600\nexpect no text \"身份名誉\"");
}

TEST_F(AcademyPanels, ADispatchThatNamesNoCountTakesAsManyAsAnOuting) {
  // The fourth element, which holds the number of students, is left out, so the limit stays empty
  // and the picker falls back to the outing's size of 3.
  const AnswerChoice unsaid = AnswerChoice::from(json(R"([301, ["修志", []], 2])"));
  EXPECT_FALSE(unsaid.students);
  EXPECT_EQ(AnswerChoice::from(json(R"([301, ["修志", []], 2, [[1, 2]]])")).students, 2);
  openPicker({.view = newGroup(), .model = model},
             {.limit = unsaid.students, .caption = "派遣", .dispatchFor = unsaid.answerID});
  // Two of three is allowed but asks for confirmation first. The ids are sent as one
  // comma-separated string.
  walk(R"(wait 400
          expect text "派遣人数：0/3"
          tap "韩云起"
          tap "程文远"
          expect no text "选择人数已超出上限！"
          expect text "派遣人数：2/3"
          shot academy-dispatch-unsaid.png
          tap "派遣"
          wait 300
          expect text "派遣不足3人是否继续派遣"
          tap "确定"
          expect sent 093508 {"answerId": 301, "id": "1,3"})");
}

TEST_F(AcademyPanels, TaskClaimsAreRefusedFromTheEndOfPlayWithTheirOwnTexts) {
  model->reqMission([] {});
  walk("wait 10");
  showMissionPanel({.view = newGroup(), .model = model}, {});
  walk("wait 500");
  // The end of play is exclusive: at aEnd both buttons refuse, each with its own wording, and
  // nothing is sent. One second earlier the same tap goes through.
  timelib::setCurTime(model->activeTimeConfig.aEnd);
  walk(R"(tap "领取"
          expect text "活动已结束，无法领取奖励"
          tap "一键领取"
          expect text "活动已经结束，无法领取奖励"
          expect not sent 093701)");
  timelib::setCurTime(model->activeTimeConfig.aEnd - 1);
  walk(R"(tap "领取"
          expect sent 093701 {"isOneKey": 0})");
}

TEST_F(AcademyPanels, AnEvaluationOutOfReachIsRefusedHereAndOneInReachIsClaimedOnce) {
  // Three lessons bring the prestige to at least 300 but below 1000, so the first evaluation can
  // be claimed and the second cannot. The assertions below stop the test if the lessons give a
  // different amount.
  for (int lessons = 0; lessons < 3; ++lessons) {
    model->reqClass([] {});
    walk("wait 10");
  }
  details();
  ASSERT_GE(model->maxPrestige, 300);
  ASSERT_LT(model->maxPrestige, 1000);
  walk(R"(tap "评价奖励"
          wait 200)");
  // Read before the claim, since the account may already hold some and only the difference of 2
  // matters.
  const int64_t props = userModel::propNumber(3025);
  walk(R"(tap "领取奖励"
          wait 1500)");
  EXPECT_TRUE(model->evaluateGet.contains(1));
  EXPECT_EQ(userModel::propNumber(3025), props + 2);
  walk(R"(shot academy-evaluation-claimed.png
          tap 375 1200
          wait 400
          tap "领取奖励"
          wait 300
          expect text "未达到领奖资格")");
  // The refused tap on the next evaluation must leave no trace among those claimed.
  EXPECT_EQ(model->evaluateGet.size(), 1U);
  EXPECT_EQ(store::award.get(), 0) << "nothing else waits";
}

TEST_F(AcademyPanels, EvaluationsLeftOpenThroughTheSettlementAreAskedForOnceMore) {
  // The phase is set before the panel opens, because the second request is owed only to a panel
  // that was open while the settlement ran.
  walk("phase settling");
  details();
  // Opening sends one request and the end of the settlement one more. The long wait after that
  // shows that it does not repeat.
  walk(R"(expect sent 093505
          tap "评价奖励"
          wait 1200
          expect not sent 093505
          phase claiming
          wait 1200
          expect sent 093505
          expect text "初具规模"
          wait 3000
          expect not sent 093505)");
  // Leaving the tab and coming back must not bring the request round again.
  walk(R"(tap "排名奖励"
          wait 300
          tap "评价奖励"
          wait 1200
          expect not sent 093505)");
}

TEST_F(AcademyPanels, OnlyATabOpenedBeforeTheSettlementsLastSecondPassedAsksAgain) {
  const int64_t settled = model->activeTimeConfig.settledAt();
  // The edge includes settledAt itself: one second before it and exactly on it the tab asks again,
  // one second after it does not.
  for (const auto& [at, asks] : {std::pair{settled - 1, true}, {settled, true}, {settled + 1, false}}) {
    // Set before details(), since the panel must open at that time. Closing it at the end of the
    // round gives the next one a fresh panel.
    timelib::setCurTime(at);
    details();
    walk(R"(expect sent 093505
            tap "评价奖励"
            wait 1200)");
    walk(asks ? "expect sent 093505" : "expect not sent 093505");
    walk("tap btnClose\nwait 600");
  }
}

TEST_F(AcademyPanels, TheRankListShowsEveryRowAndTheOwnLine) {
  model->reqPersonalRank([] {});
  walk("wait 10");
  showRankList({}, *model);
  // The nickname belongs to the logged-in account, so the expected line is put together here.
  walk(concat("wait 600\nexpect text \"昵称: ", userModel::data().nickName, "\""));
  walk(R"(expect text "排名: 未上榜"
          expect text "评价: 默默无闻"
          shot academy-rank.png
          tap btnClose
          wait 500
          expect no text "玩家昵称")");
  // With the list emptied, the panel opened again must show its notice instead of rows.
  model->personalRank.clear();
  showRankList({}, *model);
  walk(R"(wait 500
          expect text "暂无玩家排名信息")");
}

TEST_F(AcademyPanels, TheClosingStoryEndsInTheGoldPlacard) {
  // Lessons change the students' learning, so the closing summary has something to report.
  for (int lessons = 0; lessons < 3; ++lessons) {
    model->reqClass([] {});
    walk("wait 10");
  }
  int done = 0;
  playStory({}, model, Script::closing, {}, [&] { ++done; });
  walk(R"(wait 400
          expect text "太监"
          shot academy-closing-1.png
          tap 375 900
          wait 800
          expect no text "太监"
          shot academy-closing-2.png
          tap 375 900
          wait 400)");
  const EndValue end = model->computeEndValue();
  // The placard has two forms, and isAny picks between the summary of the students and the verse.
  // The test accepts either, as long as it matches the end value.
  walk(end.isAny ? "expect text \"在大人的管理下，书院共培养了4名学生\"" : "expect text \"十年寒窗苦读书\"");
  walk(R"(shot academy-placard.png
          tap 375 400
          wait 300)");
  EXPECT_EQ(done, 1);
}

TEST_F(AcademyPanels, AnAcademyWithoutStudentsEndsInTheVerse) {
  // Replaces the model's data with an empty student list, which makes the end value empty and
  // forces the verse.
  model->mapAnswers(json(R"({"info": [1, 1, 0, 0, 0, 0, 0, 0, 0, 0], "stdInfo": []})"),
                    json(R"({"identityReward": [[1, 100, 0]]})"));
  int done = 0;
  playStory({}, model, Script::closing, {}, [&] { ++done; });
  walk(R"(wait 300
          tap 375 900
          wait 800
          tap 375 900
          wait 800
          expect text "十年寒窗苦读书"
          shot academy-placard-empty.png
          tap 375 667
          wait 400)");
  EXPECT_EQ(done, 1);
}

TEST_F(AcademyPanels, TheEdictSumsUpWithThePlayersNameAsPlainText) {
  // The name carries markup in a colour that the edict does not use itself, so finding that tag in
  // the message would mean the name was put in unescaped.
  const std::string name = "<text color = 'FF0000'>甲</text>";
  model->mapAnswers(
      json(R"({"info": [1, 1, 900, 0], "stdInfo": [[1, "甲", 300, 1], [2, "乙", 120, 1]]})"),
      json(
          R"({"identityReward": [[1, 100, 0], [2, 250, 50]], "achieveReward": [[1, "初具规模", 300, []]]})"));
  const std::string message = edictMessage(*model, model->computeEndValue(), name);
  EXPECT_NE(message.find("共培养<text color = '6CFF00'>2</text>名学生"), std::string::npos) << message;
  EXPECT_NE(message.find("秀才<text color = '6CFF00'>1</text>名"), std::string::npos);
  EXPECT_NE(message.find("学生身份提升名誉<text color = '6CFF00'>50</text>"), std::string::npos);
  EXPECT_NE(message.find("被评为<text color = 'DF320A'>初具规模</text>"), std::string::npos);
  EXPECT_EQ(message.find("<text color = 'FF0000'>"), std::string::npos) << "the name is escaped";
  model->mapAnswers(json(R"({"info": [1, 1, 0, 0], "stdInfo": [[1, "甲", 120, 1]]})"),
                    json(R"({"identityReward": [[1, 100, 0], [2, 250, 50]]})"));
  // With a bonus of 0 its clause is dropped, and the total prestige follows straight after the
  // number of students.
  EXPECT_NE(edictMessage(*model, model->computeEndValue(), name).find("名学生，总名誉达到"),
            std::string::npos);
  EXPECT_NE(placardMessage(*model, model->computeEndValue()).find("考取状元"), std::string::npos);
}

}  // namespace
}  // namespace yingtianAc
