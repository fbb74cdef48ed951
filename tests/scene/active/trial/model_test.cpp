/*
 * Tests the trial's view model against the scripted server, from entry through hearings, claims
 * and missions to the screens that show them. A request only queues its work: the answer arrives
 * while a walk waits, so each test sends, walks, and then reads the model or the values its
 * callbacks stored. The fixture holds one model, which enter replaces, and most tests start from
 * the state after entry, with three charges and no rank. The last tests need no model and check
 * the texts built for awards and results.
 */
#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "model/userModel.hpp"
#include "scene/active/trial/details.hpp"
#include "scene/active/trial/hearing.hpp"
#include "scene/active/trial/missionPanel.hpp"
#include "scene/active/trial/trialViewModel.hpp"
#include "server/script.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"
#include "util/text.hpp"

namespace trial {
namespace {

// Shared steps for the model tests. The constructor logs in first because the player record and
// the server's answers belong to a logged-in player.
class TrialModel : public GameTest {
 protected:
  TrialModel() {
    walk("login");
    runtimeData::data().areaType = 2;
  }
  void enter(int openType) {
    // Each entry gets a new model, so a test that enters twice carries over only what lives
    // outside it, such as the player record and its props.
    model = std::make_shared<TrialViewModel>();
    model->reqEnter({.values = {{"openType", openType}}}, [](const Value&) {});
    walk("wait 10");
    ASSERT_FALSE(model->trialViewInfo.personReward.empty()) << "the entry came in";
  }
  // Answers with the first answer of each stage until the case ends; gives the reputation it moved.
  int64_t hearCase() {
    bool isHeard = false;
    Case open;
    // The callback writes to locals of this method by reference, which is sound because the walk
    // below lets the answer arrive before the method returns.
    model->reqPromote([&](const Case& heard) { open = heard, isHeard = true; });
    walk("wait 10");
    EXPECT_TRUE(isHeard);
    int64_t change = 0;
    // Each verdict brings the next stage, and a stage without answers ends the case. The change is
    // overwritten, not added up: for answers worth 40 and 60 the last verdict gives 100, the total
    // of the case.
    while (!open.answers.empty()) {
      model->reqChoose(open.answers.front().id,
                       [&](const Verdict& verdict) { open = verdict.next, change = verdict.change; }, {});
      walk("wait 10");
    }
    return change;
  }

  static Value lastSent(const std::string& code) {
    const auto& received = server::script().received;
    // Searched from the newest request back, since the same code may have been sent by an earlier
    // entry. An empty value comes back if the code was not sent.
    for (auto request = received.rbegin(); request != received.rend(); ++request)
      if ((*request)["cmd"] == code) return *request;
    return {};
  }

  std::shared_ptr<TrialViewModel> model;
};

TEST_F(TrialModel, AHearingSpendsAChargeAndItsAnswersMoveTheReputation) {
  enter(wireOf(Reach::local));
  EXPECT_EQ(model->variant.activeType, wireOf(Reach::local));
  EXPECT_EQ(userModel::data().isPlayer, 1);
  EXPECT_EQ(model->tMyInfo.charges, 3);
  EXPECT_FALSE(model->tMyInfo.rank.isNumber()) << "unranked before any case";
  EXPECT_EQ(model->getEvaluation(model->tMyInfo.reputation), "初出茅庐");
  walk(R"(expect sent 093700 {"activityType": 1, "rankType": 14})");
  // Read before the hearing, because the answers themselves add one of this prop.
  const int64_t props = userModel::propNumber(chargePropID);
  const int64_t change = hearCase();
  EXPECT_EQ(change, 100) << "the first case's first answers: 40 and 60";
  EXPECT_EQ(model->tMyInfo.reputation, 100);
  EXPECT_EQ(model->tMyInfo.charges, 2);
  EXPECT_EQ(userModel::propNumber(chargePropID), props + 1) << "a prop of the answer reaches the record";
  walk(R"(expect sent 093606 {"trialID": 104})");
  // The highest reputation, the number of cases and the rank are checked only after the details
  // are asked for; the hearing itself is checked for reputation and charges.
  model->reqActiveDetails([] {});
  walk("wait 10");
  EXPECT_EQ(model->tMyInfo.highest, 100);
  EXPECT_EQ(model->tMyInfo.cases, 1);
  EXPECT_TRUE(model->tMyInfo.rank.isNumber());
}

// Of the local requests only the details and the rank list name the player; the cross-server ones all do.
TEST_F(TrialModel, TheDetailsAndTheRankListNameThePlayerInBothVariants) {
  for (const int type : {wireOf(Reach::local), wireOf(Reach::area)}) {
    enter(type);
    model->reqActiveDetails([] {});
    model->reqGetPerRankList([] {});
    walk("wait 10");
    // Read after enter, which replaces the model, so each pass checks the codes of its own
    // variant.
    const Codes& codes = model->variant.codes();
    for (const char* code : {codes.details, codes.rankList})
      EXPECT_EQ(lastSent(code)["userID"], userModel::data().userID) << code;
    // The entry request carries the player's id in the cross-server variant and leaves it out in
    // the local one.
    EXPECT_EQ(lastSent(codes.enter).has("userID"), type == wireOf(Reach::area)) << codes.enter;
  }
}

TEST_F(TrialModel, AnAnswersChargesRaiseTheCountAndAPropRestoresOne) {
  enter(wireOf(Reach::local));
  // This case costs one charge and the promotion below another: 3 - 2 = 1.
  hearCase();
  Case open;
  model->reqPromote([&](const Case& heard) { open = heard; });
  walk("wait 10");
  ASSERT_EQ(model->tMyInfo.charges, 1);
  // An answer must belong to the stage that is open. 203 comes after 201, so here it is refused
  // and the count stays at 1.
  model->reqChoose(203, [](const Verdict&) {}, {});
  walk("wait 10");
  EXPECT_EQ(model->tMyInfo.charges, 1) << "203 is not an answer of the stage before it";
  // Both choices go out before the walk, in the order of their stages; the second then pays its
  // charge, 1 + 1 = 2.
  model->reqChoose(201, [](const Verdict&) {}, {});
  model->reqChoose(203, [](const Verdict&) {}, {});
  walk("wait 10");
  EXPECT_EQ(model->tMyInfo.charges, 2) << "kind 1 id 50 gives a charge";
  const int64_t props = userModel::propNumber(chargePropID);
  // Recovering trades one prop for one charge, so both counts are checked.
  model->reqRecoverProm(1);
  walk("wait 10");
  EXPECT_EQ(model->tMyInfo.charges, 3);
  EXPECT_EQ(userModel::propNumber(chargePropID), props - 1);
}

TEST_F(TrialModel, ARefusedHearingChangesNothing) {
  enter(wireOf(Reach::local));
  bool isHeard = false;
  // With stat 0 the server refuses. The callback is not run and no charge is spent, so the count
  // stays at its entry value of 3.
  walk(R"(reply 093605 {"stat": 0, "msg": "升堂次数不足"})");
  model->reqPromote([&](const Case&) { isHeard = true; });
  walk("wait 10");
  EXPECT_FALSE(isHeard);
  EXPECT_EQ(model->tMyInfo.charges, 3);
}

TEST_F(TrialModel, TheCrossServerEntryTestsTheVoucherTwice) {
  enter(wireOf(Reach::area));
  walk(R"(expect sent 200500 {"rankType": 423})");
  walk(R"(expect sent 290000_GC {"hasVoucher": 1, "areaID": 423, "areaType": 2})");
  EXPECT_EQ(model->propID, 2984);
  EXPECT_EQ(userModel::data().isPlayer, 1);
  EXPECT_EQ(model->tJoinArea.size(), 8U);
  // With no voucher left, the second entry reports hasVoucher 0 and the player is no longer taken
  // as a participant, which also rules out the personal award.
  userModel::prop(2984)->number = 0;
  enter(wireOf(Reach::area));
  walk(R"(expect sent 290000_GC {"hasVoucher": 0})");
  EXPECT_EQ(userModel::data().isPlayer, 2);
  EXPECT_EQ(model->checkInRankByRankType(), 2);
  EXPECT_FALSE(model->isGetPerAward());
}

// An opening that brings the three answers without the request, as a walk or another screen hands them over,
// maps them as the entry does, for the variant that it names.
TEST_F(TrialModel, AnOpeningWithoutTheRequestMapsItsEntryData) {
  const auto opened = std::make_shared<TrialViewModel>();
  // The opening must be taken before the answers are mapped, because it names the variant that the
  // mapping depends on.
  opened->takeOpening({.values = {{"openType", wireOf(Reach::area)}}});
  // The three answers stand in a fixed order: the award state with the voucher's prop id, the
  // player's own standing with the story, and the configuration. The grades are given as 100, 50
  // and come out sorted, so the first is 50.
  opened->mapEntered(Value::list({Value::fromJson(R"({"info": [[423, 1], [2990]]})"),
                                  Value::fromJson(R"({"score": [70], "info": [4, 1000], "HasVoucher": [1],
                                                      "text": [[2, [0, 0], "击鼓鸣冤。"]], "answer": [],
                                                      "rankList": [[2, 9, "甲", 80]], "rankInfo": [0, 3]})"),
                                  Value::fromJson(R"({"comment": [[0, "初出茅庐"]], "npc": [[3, "王员外"]],
                                                      "personReward": [[100, 0, []], [50, 0, []]]})")}));
  EXPECT_TRUE(opened->variant.isArea());
  EXPECT_EQ(opened->propID, 2990);
  EXPECT_TRUE(opened->isRankClaimed()) << "the cross-server award state";
  EXPECT_EQ(opened->tMyInfo.reputation, 70);
  EXPECT_EQ(opened->tMyInfo.charges, 4);
  EXPECT_EQ(opened->tMyInfo.rank.place(), 3);
  EXPECT_EQ(opened->tStory.lines.size(), 1U);
  EXPECT_EQ(opened->tRankNum, 1);
  EXPECT_EQ(opened->trialViewInfo.personReward.front().grade, 50);
  EXPECT_EQ(opened->getNpcName(3), "王员外");
  EXPECT_EQ(opened->rules().size(), 5U);
  EXPECT_EQ(opened->tJoinArea.size(), 8U);
}

// The screen opened so, with no model, makes one that maps the data for the variant the opening names.
TEST_F(TrialModel, TheScreenOpenedWithItsEntryDataAsksNothingAgain) {
  state<gFunc::ModelSource>().make = [](std::string_view) { return std::shared_ptr<ViewModel>(); };
  std::string opening = R"(open active.trialView {"openType": 423, "enterData": [{"info": [[423, 0], [2984]]},
      {"score": [70], "info": [2, 1000], "HasVoucher": [1], "text": [], "answer": [], "rankList": [],
       "rankInfo": [0, "未上榜"]},
      {"comment": [[0, "初出茅庐"]], "reward": [[1, 10, []]], "personReward": [[100, 0, []]]}]})";
  // The opening is one command of the walk, so the line breaks of the raw string have to go before
  // it is joined to the steps.
  std::erase(opening, '\n');
  walk(concat(opening, R"(
          tap 375 667
          tap 375 667
          wait 600
          expect not sent 200500
          expect not sent 290000_GC
          expect sent 290001_GC
          expect text "青天再世"
          expect text "民望：70")"));
}

// Open from the preview's first second through the second in which claiming ends, for either variant.
TEST_F(TrialModel, TheEntryBarShowsTheCaseFromIStartThroughIEnd) {
  // One model serves all rows while the table changes under it, so getIsOpen has to follow the
  // current table and not an earlier one.
  const auto asked = std::make_shared<TrialViewModel>();
  const int64_t now = timelib::getCurTime();
  const struct {
    int64_t iStart, iEnd;
    bool isOpen;
  } cases[] = {{now + 1, now + 100, false},
               {now, now + 100, true},
               {now - 100, now, true},
               {now - 100, now - 1, false}};
  for (const auto& [iStart, iEnd, isOpen] : cases) {
    const std::string run =
        concat(R"({"activeDetail": [{"smallType": SMALL, "iStart": )", iStart, R"(, "aStart": )", iStart,
               R"(, "aEnd": )", iEnd, R"(, "iEnd": )", iEnd, "}]}");
    // Works on its own copy of the text, since the same run is filled in twice, once with each
    // variant's number.
    const auto of = [&run](int small) {
      std::string text = run;
      text.replace(text.find("SMALL"), 5, std::to_string(small));
      return text;
    };
    // The two variants are listed under different groups of the table, 1 for the local case and 9
    // for the cross-server one.
    serverData::setTable("activeTime", Value::fromJson(concat(R"({"1": )", of(wireOf(Reach::local)),
                                                              R"(, "9": )", of(wireOf(Reach::area)), "}")));
    EXPECT_EQ(asked->getIsOpen(wireOf(Reach::local)), isOpen) << iStart - now << " " << iEnd - now;
    EXPECT_EQ(asked->getIsOpen(wireOf(Reach::area)), isOpen) << iStart - now << " " << iEnd - now;
  }
}

// The court redraws its banner on an answer, the charges on a recovery, the dots on a claim and the rank
// strip once a case's result is closed; nothing else is announced.
TEST_F(TrialModel, AnnouncesWhatTheCourtRedrawsOn) {
  enter(wireOf(Reach::local));
  const Node court = newGroup();
  // Reading a topic that was not announced gives 0, so a missing entry can be compared like a
  // count.
  std::map<Topic, int> heard;
  for (const Topic topic : {Topic::answered, Topic::recovered, Topic::claimed, Topic::caseClosed})
    model->onChange(court, topic, [&heard, topic] { ++heard[topic]; });
  hearCase();
  EXPECT_EQ(heard[Topic::answered], 2) << "two answers";
  // Begun and broken off, then begun and closed: both ways end the promoting state, but only
  // closing announces caseClosed.
  model->beginCase();
  EXPECT_TRUE(model->isPromoting());
  model->breakOffCase();
  EXPECT_FALSE(model->isPromoting());
  EXPECT_EQ(heard[Topic::caseClosed], 0) << "a case broken off leaves the strip";
  model->beginCase();
  model->closeCase();
  EXPECT_FALSE(model->isPromoting());
  EXPECT_EQ(heard[Topic::caseClosed], 1);
  model->reqRecoverProm(1);
  // The two claims have separate requests, so each needs its own reply, and each announces claimed
  // once, which makes two.
  walk(R"(reply 093604 {"reward": []}
          reply 093603 {"reward": [], "myRank": [1]})");
  model->reqGetPerAward(100, [](const Awards&) {});
  model->reqGetAward([](const Awards&) {});
  walk("wait 10");
  EXPECT_EQ(heard[Topic::recovered], 1);
  EXPECT_EQ(heard[Topic::claimed], 2);
  EXPECT_EQ(heard[Topic::answered], 2);
  EXPECT_EQ(heard[Topic::caseClosed], 1);
}

TEST_F(TrialModel, ThePrologueShowsOncePerEventAndVariant) {
  enter(wireOf(Reach::local));
  // Asking also marks the prologue as shown, so the second call in a row gives false.
  EXPECT_TRUE(model->takePrologue());
  EXPECT_FALSE(model->takePrologue());
  // The mark belongs to the event's start: moved by seven days, it no longer matches and the
  // prologue is due again.
  model->activeTimeConfig.aStart += 86400 * 7;
  EXPECT_TRUE(model->takePrologue()) << "a later event";
  // Called for its effect on the model, which then takes the cross-server variant; that one has
  // its own mark.
  model->isArea(wireOf(Reach::area));
  EXPECT_TRUE(model->takePrologue());
  EXPECT_FALSE(model->takePrologue());
}

TEST_F(TrialModel, MissionClaimsPayHearingCharges) {
  enter(wireOf(Reach::local));
  // The claim below is worth testing only if a mission is waiting, hence the assertion that stops
  // the test otherwise.
  const int waiting = model->missions.canGetMission();
  ASSERT_GT(waiting, 0);
  // The task dot and the count follow the missions' replies, so the court hears of each.
  const Node court = newGroup();
  int read = 0;
  model->onChange(court, Topic::missionsRead, [&read] { ++read; });
  model->reqMission([] {});
  walk("wait 10");
  EXPECT_EQ(read, 1);
  EXPECT_TRUE(model->missionRed);
  std::vector<missions::TaskTotal> totals;
  // With 0 the claim covers all that is waiting, as the zero from canGetMission afterwards shows.
  model->reqMissionAward(0, [&](const auto& paid) { totals = paid; });
  walk("wait 10");
  EXPECT_EQ(read, 2);
  int64_t sum = 0;
  for (const missions::TaskTotal& total : totals) sum += total.total;
  EXPECT_GT(sum, 0);
  // The paid totals are added to the three charges from entry; totals of 1 and 2, for example,
  // would give 6.
  EXPECT_EQ(model->tMyInfo.charges, 3 + sum);
  EXPECT_EQ(model->missions.canGetMission(), 0);
  EXPECT_FALSE(model->missionRed);
}

TEST_F(TrialModel, TheMissionPanelCountsChargesAndRefusesOutsideTheWindow) {
  enter(wireOf(Reach::local));
  // Set before the panel is built, so that it starts from 0 and a single claim shows as 1.
  model->tMyInfo.charges = 0;
  showMissionPanel({}, *model, {});
  walk(R"(wait 300
          expect text "升堂次数：0"
          expect text "奖励：升堂次数+1"
          expect text "*任务充值范围仅限充值活动、年月卡。不包含RMB礼包、开服基金、四十二章经大学士等活动"
          shot trial-missions.png
          tap _btnGet
          wait 100
          expect text "升堂次数+1")");
  EXPECT_EQ(model->tMyInfo.charges, 1);
  walk(R"(expect text "升堂次数：1"
          clock +2592000
          tap "一键领取"
          expect text "活动已经结束，无法领取奖励")");
  EXPECT_EQ(model->tMyInfo.charges, 1);
}

TEST_F(TrialModel, TheDetailsCountAMissingSettlementAsFiveMinutesAndTheStripKeepsTheRecord) {
  enter(wireOf(Reach::local));
  const int64_t now = timelib::getCurTime();
  // No settlement length is given, so 300 seconds count. Play ended 100 seconds ago, which leaves
  // 200 seconds of settling, just what the clock is moved on by below.
  model->activeTimeConfig = ActivityTime::from({{"smallType", wireOf(Reach::local)},
                                                {"iStart", now - 86400},
                                                {"aStart", now - 7200},
                                                {"aEnd", now - 100},
                                                {"iEnd", now + 86400}});
  // A claimable rank is needed to tell the two states apart: its dot is absent while the ranks
  // settle and present once they have.
  model->tMyInfo.rank = Rank(1);
  ASSERT_EQ(model->checkInRankByRankType(), 1);
  showDetails({}, model, {});
  walk(R"(wait 600
          expect text "活动时间：结算中"
          expect no tag _imgRed1
          expect text "领奖倒计时："
          expect no text "结算倒计时："
          shot trial-details-settling.png
          tap btnClose
          wait 400
          clock +200)");
  showDetails({}, model, {});
  walk(R"(wait 600
          expect text "活动时间：活动已结束"
          expect tag _imgRed1)");
}

// Ids 50 and 53 are both named as charges and 47 as reputation. A loss is red and keeps its own
// minus; a gain is green and gets a plus, and so does an amount of 0.
TEST(TrialFloat, NamesChargesAndReputationAndSignsTheAmount) {
  EXPECT_EQ(floatMarkup(Award::player(47, -20)), "<text color = 'DF320A'>民望-20</text>");
  EXPECT_EQ(floatMarkup(Award::player(50, 1)), "<text color = '6cff00'>升堂次数+1</text>");
  EXPECT_EQ(floatText(Award::player(53, 2)), "升堂次数+2");
  EXPECT_EQ(floatText(Award::player(47, -20)), "民望-20");
  EXPECT_EQ(floatText(Award::from(Value::fromJson("[14, 1, 0, 0]"))), "民望+0");
}

// Only the total takes the colour of its sign. The evaluation stays green even after a loss.
TEST(TrialResult, ALossTurnsTheTotalRed) {
  EXPECT_EQ(resultText(100, "明察秋毫"),
            "大人在处理本次事件中明察秋毫、秉公执法。\n总计：<text color = "
            "'6cff00'>民望+100</text>，目前评价为：<text "
            "color = '6cff00'>明察秋毫</text>");
  EXPECT_EQ(resultText(-20, "初出茅庐"),
            "大人在处理本次事件中明察秋毫、秉公执法。\n总计：<text color = "
            "'DF320A'>民望-20</text>，目前评价为：<text "
            "color = '6cff00'>初出茅庐</text>");
}

}  // namespace
}  // namespace trial
