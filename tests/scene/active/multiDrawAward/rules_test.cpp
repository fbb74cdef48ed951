/*
 * Checks the prize draw: how a cycle's answer is read, which prize was won and how the light runs
 * to it, what the next draw costs and when the draw can be opened. The early tests work on values
 * alone; the later ones set tables, log in or drive the screen. For the view model the order
 * matters: the config table and activeID must be in place before the entry answer is mapped, since
 * mapping looks up the prices by that id.
 */
#include "data/serverData.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "scene/active/multiDrawAward/multiDrawAwardViewModel.hpp"
#include "scene/shared/lightRun/lightRun.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"
#include "util/context.hpp"

namespace multiDraw {
namespace {

using DrawRules = GameTest;

// The draws of a damaged answer hold as a count, so that the next draw's count cannot overflow.
TEST_F(DrawRules, TheDrawsOfACycleHoldAsACount) {
  // The draws are the first cell. Too large a number ends at the top of int32 and a negative one
  // at 0.
  EXPECT_EQ(Cycle::from(Value::fromJson("[9223372036854775807, 2, []]")).draws, 2147483647);
  EXPECT_EQ(Cycle::from(Value::fromJson("[-4, 2, []]")).draws, 0);
}

TEST_F(DrawRules, TheWonPrizeIsTheFirstChangedFlagAndItsPlaceAmongTheFree) {
  struct Case {
    std::vector<int> before, after;
    std::optional<int> award, light;
  };
  // In the first case the flag at index 2 changes, which makes it prize 3 counted from 1. Before
  // the draw the free places were 0, 2 and 3, and index 2 is the second of these, so the light's
  // place is 1 counted from 0.
  const Case cases[] = {{{0, 1, 0, 0}, {0, 1, 1, 0}, 3, 1},
                        {{0, 0, 1}, {1, 0, 1}, 1, 0},
                        {{0, 1, 0}, {0, 1, 0}, std::nullopt, std::nullopt},
                        {{0, 0, 0, 0}, {0, 0, 0, 1}, 4, 3}};
  for (const Case& c : cases) {
    EXPECT_EQ(awardLocation(c.before, c.after), c.award);
    EXPECT_EQ(lightLocation(c.before, c.after), c.light);
  }
}

TEST_F(DrawRules, TheLightSweepsFourTimesThenStopsOnTheWonPrizeAndBlinksThrice) {
  std::string trace;
  // Three lights, prize 2 and six blinking steps. A dash marks a step of 200ms, so the trace shows
  // that only the last four steps of the sweep are slowed. In the blinking part 0 stands for no
  // light lit.
  for (const lightRun::Step& step : lightRun::steps(3, 2, 6))
    trace += concat(step.lit, step.time == 200ms ? "-" : "");
  EXPECT_EQ(trace,
            "123212"
            "3-2-1-2-"
            "202020");
}

TEST_F(DrawRules, TheCostRisesByDrawAndAFixedCostSaysSo) {
  const Value row = Value::fromJson(R"({"activeID": 7, "costDetail": [[30, 1], [30, 2], [30, 3]]})");
  const DrawConfig rising = DrawConfig::from(row);
  EXPECT_FALSE(rising.isUnchanged());
  EXPECT_EQ(rising.costOf(1), Award::prop(30, 1));
  EXPECT_EQ(rising.costOf(3), Award::prop(30, 3));
  // Beyond the last row the price stays at the last one, so any later draw still has a cost.
  EXPECT_EQ(rising.costOf(9), Award::prop(30, 3));
  // Only the amounts are compared: the two rows name different items, but both cost 2.
  const DrawConfig fixed = DrawConfig::from(Value::fromJson(R"({"costDetail": [[30, 2], [31, 2]]})"));
  EXPECT_TRUE(fixed.isUnchanged());
  // A config without rows also counts as unchanged, yet it has no price, so callers must handle
  // the empty cost.
  EXPECT_TRUE(DrawConfig{}.isUnchanged());
  EXPECT_EQ(DrawConfig{}.costOf(1), std::nullopt);
}

// The screen shows the pool on the model's change: each count prices the draw after those the cycle has made.
TEST_F(DrawRules, EachCountOfTheNextDrawPricesItAndAnnouncesTheChange) {
  serverData::setTable("multiDrawAward",
                       Value::fromJson(R"([{"activeID": 7, "costDetail": [[30, 1], [30, 2], [30, 3]]}])"));
  MultiDrawAwardViewModel model;
  model.activeID = 7;
  // The cycle has one draw behind it, so the next is the second and costs 2. The count after that
  // gives 3, and the third stays at 3 because the rows have run out.
  model.mapEntered(Value::fromJson(R"({"reward": [], "info": [1, 1, [0, 0]]})"));
  int changes = 0;
  // Attached after the entry is mapped, so the three changes counted come from countNextDraw
  // alone.
  model.onChange(newGroup(), [&changes] { ++changes; });
  const std::optional<Award> expected[] = {Award::prop(30, 2), Award::prop(30, 3), Award::prop(30, 3)};
  for (const std::optional<Award>& cost : expected) {
    EXPECT_EQ(model.countNextDraw(), cost);
    EXPECT_EQ(model.nextCost, cost);
  }
  EXPECT_EQ(changes, 3);
}

TEST_F(DrawRules, ADrawIsListedAtItsBoundsButOpensOnlyWithin) {
  walk("login");
  MultiDrawAwardViewModel model;
  const auto runs = ActivityTime::all(multiDrawActivity);
  ASSERT_FALSE(runs.empty());
  const ActivityTime run = runs.front();
  // Both ends are closed for opening and one second after the start is open, while the list keeps
  // the draw in each of these cases.
  const std::pair<int64_t, bool> bounds[] = {{run.iStart, false}, {run.iEnd, false}, {run.iStart + 1, true}};
  for (const auto& [time, isOpen] : bounds) {
    timelib::setCurTime(time);
    EXPECT_EQ(model.getIsOpen(run.smallType), isOpen) << time;
    EXPECT_EQ(model.getAllOpenActive().size(), runs.size()) << time;
  }
  // With an empty table both answers turn negative without a new model, so neither is held over
  // from the earlier reads.
  serverData::setTable("activeTime", Value::record());
  EXPECT_TRUE(model.getAllOpenActive().empty());
  EXPECT_FALSE(model.getIsOpen(run.smallType));
}

TEST_F(DrawRules, TheEntryAnswerFindsTheConfigOnlyOnceTheIdIsSet) {
  walk("login");
  MultiDrawAwardViewModel model;
  const Value answer = Value::fromJson(
      R"({"reward": [[[2, 1, 0, 1], [2, 2, 0, 1]], [[2, 3, 0, 1]]], "notice": [["张三", [2, 1, 0, 2]]],
          "info": [2, 2, [0, 1]]})");
  // Mapped while activeID is still unset, so no config row is found and the config keeps its id of
  // 0.
  model.mapEntered(answer);
  EXPECT_EQ(model.drawConfig.activeID, 0);
  model.activeID = ActivityTime::all(multiDrawActivity).front().smallType;
  model.mapEntered(answer);
  EXPECT_EQ(model.drawConfig.activeID, model.activeID);
  ASSERT_EQ(model.tAward.size(), 2u);
  EXPECT_EQ(model.tAward[0].size(), 2u);
  EXPECT_EQ(model.tTxtNotice.front().name, "张三");
  EXPECT_EQ(model.awardInfo.layer, 2);
  EXPECT_EQ(model.awardInfo.flags, (std::vector<int>{0, 1}));
}

// A hand-over names the draw beside its entry answer, which is mapped for that draw as the entry maps it.
TEST_F(DrawRules, AnOpeningWithTheAnswerAndNoRequestMapsItForTheDrawItNames) {
  walk("login\nawait text \"珍宝阁\"\ntap \"珍宝阁\"\nwait 1500");  // the draw's pictures
  // The source now yields a null model, so the activeID and enterData of the opening are what the
  // screen has to work with. The walk below also checks that no entry request went out.
  state<gFunc::ModelSource>().make = [](std::string_view) { return std::shared_ptr<ViewModel>(); };
  const int id = ActivityTime::all(multiDrawActivity).front().smallType;
  const std::string answer =
      R"({"reward": [[[2, 1, 0, 1], [2, 2, 0, 1]]], "notice": [["张三", [2, 1, 0, 2]]], "info": [0, 1, [0, 0]]})";
  walk(concat("open active.multiDrawAwardView {\"activeID\": ", id, ", \"enterData\": ", answer, "}", R"(
          wait 500
          expect scene active.multiDrawAwardView
          expect not sent 092600
          expect text "消耗【寻宝令】进行抽奖；")"));
}

// Play's last second still draws; the next one tells the end and sends nothing.
TEST_F(DrawRules, TheLastSecondOfPlayStillDraws) {
  walk("login\nawait text \"珍宝阁\"\ntap \"珍宝阁\"\nwait 1500\ntap \"珍宝阁\"\nwait 500");
  walk("expect scene active.multiDrawAwardView");
  const ActivityTime run = ActivityTime::all(multiDrawActivity).front();
  // The late second is tried first, while no draw has been sent yet, so the check that nothing was
  // sent cannot meet the request of the valid tap.
  timelib::setCurTime(run.aEnd + 1);
  walk("tap _btnDraw\nexpect text \"活动时间已结束\"\nexpect not sent 092601\nwait 2500");
  // The clock is set back on the same open screen, which shows that the end is judged anew at each
  // tap and that aEnd itself still belongs to play.
  timelib::setCurTime(run.aEnd);
  walk("tap _btnDraw\nexpect sent 092601");
}

}  // namespace
}  // namespace multiDraw
