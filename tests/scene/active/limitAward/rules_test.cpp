/*
 * Checks when goal events are open, which of their tiers can be claimed, in what order they are
 * listed and when their dots show. The fixture pins the clock and fills the activeTime and
 * activeLimit tables that the view model works from, and some tests replace the runs with one of
 * their own. Progress enters through mapEntered or straight into the model's limit map, and
 * openAcctiveupData gives the order that follows from it.
 */
#include "data/serverData.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "scene/active/limitAward/limitAwardViewModel.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"
#include "util/context.hpp"

namespace limitAward {
namespace {

constexpr int64_t now = 1'800'000'000;

class GoalRules : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    timelib::setCurTime(now);
    // The times are passed in the order they fall: preview from iStart, play from aStart, claims
    // from aEnd up to iEnd.
    const auto run = [](int type, int64_t iStart, int64_t aStart, int64_t aEnd, int64_t iEnd) {
      return Value{
          {"smallType", type}, {"iStart", iStart}, {"aStart", aStart}, {"aEnd", aEnd}, {"iEnd", iEnd}};
    };
    // At now, 1 and 36 are in play, 11 is in its preview, 7 is in its last claiming second and 9
    // ended one second ago.
    Value runs = Value::list(
        {run(1, now - 50, now - 10, now + 10, now + 20), run(36, now - 50, now - 10, now + 10, now + 20),
         run(11, now - 50, now + 5, now + 10, now + 20), run(7, now - 50, now - 40, now - 30, now),
         run(9, now - 50, now - 40, now - 30, now - 1)});
    serverData::setTable("activeTime",
                         Value::record().set(static_cast<int>(Family::goals), {{"activeDetail", runs}}));
    // Type 7 lists its goal of 200 before that of 100, which lets the tests tell table order from
    // order by size.
    serverData::setTable("activeLimit", Value::fromJson(R"([
      {"acitveType": 1, "name": "亲密度", "content": "提升亲密度", "reward": [
        {"goal": 100, "rewardFormat": [[2, 1, 0, 1]]}, {"goal": 200, "rewardFormat": [[2, 2, 0, 1]]},
        {"goal": 300, "rewardFormat": [[2, 3, 0, 1]]}]},
      {"acitveType": 7, "name": "势力", "content": "提升势力", "reward": [
        {"goal": 200, "rewardFormat": [[2, 1, 0, 1]]}, {"goal": 100, "rewardFormat": [[2, 2, 0, 1]]}]}])"));
  }

  LimitAwardViewModel model;
};

TEST_F(GoalRules, AnEventIsOpenFromItsRunToTheEndOfItsClaimsAndTheReturningPlayersNever) {
  const auto types = [](const std::vector<ActivityTime>& runs) {
    std::vector<int> list;
    for (const ActivityTime& run : runs) list.push_back(run.smallType);
    return list;
  };
  // 36 is in play by its dates but is the returning players' event, and 11 starts play only in
  // five seconds, so both are missing here. The second list keeps them and drops only 9, whose
  // claims are over.
  EXPECT_EQ(types(model.getOpenAcctive()), (std::vector<int>{1, 7}));
  EXPECT_EQ(types(model.getHadOpenLimitTimeActive()), (std::vector<int>{1, 36, 11, 7}));
  EXPECT_TRUE(model.getIsOpen());
  EXPECT_TRUE(model.getIsNoticeGoto(2).isAllowed);
  EXPECT_FALSE(model.getIsNoticeGoto(1).isAllowed);
  EXPECT_FALSE(model.getIsNoticeGoto(3).isAllowed);
}

// Open from the first second of play to the last of claiming; the preview opens it only for the returning
// players' list.
TEST_F(GoalRules, AnEventOpensAtItsStartAndClosesAfterItsLastClaimSecond) {
  struct Case {
    int64_t iStart, aStart, aEnd, computeTime, iEnd;
    bool isOpen, hadOpened;
  };
  // All but computeTime are offsets from now. The second row is one second short of play: not
  // open, yet already in the wider list. In the last row the settlement would run to -5 + 20 = 15,
  // but iEnd passed at -1 and closes the event all the same.
  const Case cases[] = {
      {-9, 0, 5, 0, 9, true, true},   {-9, 1, 5, 0, 9, false, true},     {1, 2, 5, 0, 9, false, false},
      {-9, -8, -5, 0, 0, true, true}, {-9, -8, -5, 0, -1, false, false}, {-9, -8, 0, 3, 9, true, true},
      {-9, -8, -2, 3, 9, true, true}, {-9, -8, -5, 20, 0, true, true},   {-9, -8, -5, 20, -1, false, false}};
  for (const Case& c : cases) {
    const Value run{{"smallType", 1},       {"iStart", now + c.iStart},     {"aStart", now + c.aStart},
                    {"aEnd", now + c.aEnd}, {"computeTime", c.computeTime}, {"iEnd", now + c.iEnd}};
    // Setting the table anew leaves this run as the only one, so the list checked below holds one
    // entry or none.
    serverData::setTable("activeTime", Value::record().set(static_cast<int>(Family::goals),
                                                           {{"activeDetail", Value::list({run})}}));
    EXPECT_EQ(model.getIsOpen(), c.isOpen) << run.toJson();
    EXPECT_EQ(model.getHadOpenLimitTimeActive().size(), c.hadOpened ? 1u : 0u) << run.toJson();
  }
}

// A settlement that outlasts the claims holds back neither the end's notice nor the row's last count.
TEST_F(GoalRules, TheEndIsToldAtTheEndOfClaimsWhateverTheSettlement) {
  walk("login");
  // Read after the login, so that the run is dated by the clock the screen goes by.
  const int64_t at = timelib::getCurTime();
  // The settlement would last until at + 90, but claims end at at + 1. The row is therefore still
  // counting after the first 500 ms and is over once two seconds have gone by.
  const Value run{{"smallType", 1},  {"iStart", at - 50},  {"aStart", at - 40},
                  {"aEnd", at - 10}, {"computeTime", 100}, {"iEnd", at + 1}};
  serverData::setTable("activeTime", Value::record().set(static_cast<int>(Family::goals),
                                                         {{"activeDetail", Value::list({run})}}));
  walk(R"(open active.limitAwardView
          wait 500
          expect text "领奖倒计时："
          expect no text "活动已结束"
          wait 1500
          expect text "活动已结束"
          expect text "00:00:00")");
}

// A hand-over names the notice link beside the entry's answer, which is mapped as the entry maps it.
TEST_F(GoalRules, AnOpeningWithTheAnswerAndNoRequestMapsItAndFollowsItsLink) {
  walk("login");
  state<gFunc::ModelSource>().make = [](std::string_view) { return std::shared_ptr<ViewModel>(); };
  // Each info row holds a type, its progress and its claimed goals. The 265万 expected on screen is
  // the 2650000 handed over, so it can show without 090500 being sent.
  walk(
      R"walk(open active.limitAwardView {"gotoTab": 2, "gotoNumItem": 0, "enterData": {"info": [[1, 2650000, []]]}}
          wait 800
          expect not sent 090500
          expect text " (265万 / 50万)")walk");
}

TEST_F(GoalRules, OnlyTheFirstUnclaimedTierDecidesTheDot) {
  struct Case {
    int type;
    int64_t progress;
    std::vector<int64_t> claimed;
    bool isRed;
    std::vector<int64_t> canGet;
  };
  // A goal is reached when progress equals it. In the last case 150 makes the goal of 100
  // claimable, but 200 stands before it in the table and is neither claimed nor reached, so there
  // is no dot.
  const Case cases[] = {{1, 250, {100}, true, {200}}, {1, 200, {}, true, {100, 200}},
                        {1, 99, {}, false, {}},       {1, 400, {100, 200, 300}, false, {}},
                        {7, 250, {200}, true, {100}}, {7, 150, {}, false, {100}}};
  for (const Case& c : cases) {
    model.limit[c.type] = {c.type, c.progress, c.claimed};
    // getRed takes an index and not a type: type 1 is at 0 and type 7 at 1.
    EXPECT_EQ(model.getRed(c.type == 1 ? 0 : 1), c.isRed) << c.type << " " << c.progress;
    EXPECT_EQ(model.getCurCanGetLevel(c.type), c.canGet) << c.type << " " << c.progress;
  }
  model.limit[7] = {7, 250, {200}};
  // Tiers count from 1 in table order, so tier 1 of type 7 is the claimed goal of 200 and tier 2
  // the unclaimed one of 100.
  EXPECT_TRUE(model.getIsGetAward(7, 1));
  EXPECT_FALSE(model.getIsGetAward(7, 2));
}

TEST_F(GoalRules, ClaimableEventsComeFirstAndKeepTheirPlace) {
  // Type 1 at 50 is short of its first goal of 100, while type 7 at 200 reaches the tier it lists
  // first, so 7 moves ahead.
  model.mapEntered(Value::fromJson(R"({"info": [[1, 50, []], [7, 200, []]]})"));
  const auto order = model.openAcctiveupData();
  ASSERT_EQ(order.size(), 2u);
  EXPECT_EQ(order[0].smallType, 7);
  EXPECT_EQ(order[1].smallType, 1);
  EXPECT_EQ(model.redIndex[7], 1);
  EXPECT_TRUE(model.limitGetinfo[7]);
  EXPECT_FALSE(model.limitGetinfo[1]);
}

// Leaving an event's tiers takes its dot away once nothing is left to claim, and never puts one back.
TEST_F(GoalRules, LeavingAnEventsTiersTakesItsDotOnlyOnceAllIsClaimed) {
  model.mapEntered(Value::fromJson(R"({"info": [[1, 250, [100]], [7, 50, []]]})"));
  // The returned order is not needed here; the call is made so that the dots are worked out from
  // the mapped progress.
  model.openAcctiveupData();
  ASSERT_TRUE(model.showsAwardDot(1));
  model.recheckAward(1);
  EXPECT_TRUE(model.showsAwardDot(1));  // 200 still waits
  // The claim is written into the model's own record. The remaining goal of 300 is out of reach at
  // 250, so nothing is left to claim.
  model.progressOf(1).claimed.push_back(200);
  model.recheckAward(1);
  EXPECT_FALSE(model.showsAwardDot(1));

  // 200 now reaches both of type 7's goals, yet the recheck must leave its dot off.
  model.progressOf(7).value = 200;
  model.recheckAward(7);
  EXPECT_FALSE(model.showsAwardDot(7));
}

TEST_F(GoalRules, TheDatesLeaveOutTheYearAndOneKeyAwardsMerge) {
  const ActivityTime run{.aStart = now, .aEnd = now + timelib::day};
  const std::string start = timelib::formatDate(now), end = timelib::formatDate(now + timelib::day);
  // find gives the first byte of 年, so the character's length in bytes is added to cut behind it.
  const size_t year = start.find("年") + std::string("年").size();
  EXPECT_EQ(LimitAwardViewModel::getLimitActiveDate(run), start.substr(year) + "-" + end.substr(year));
  const Awards merged =
      mergeAwards({{Award::prop(1, 2), Award::gold(5)}, {Award::prop(1, 3)}, {Award::prop(2, 1)}});
  // A merged award keeps the place where it first appeared: prop 1 stays in front with 2 + 3 = 5.
  EXPECT_EQ(merged, (Awards{Award::prop(1, 5), Award::gold(5), Award::prop(2, 1)}));
}

}  // namespace
}  // namespace limitAward
