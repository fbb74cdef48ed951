/*
 * Sets the runs of activity 11 in the server table and checks how the fund reacts to their times.
 * One test keeps the view open until the last run ends and follows the player home; the other asks
 * a view model whether the entry is open. Times are offsets from the current second, so the table
 * must be set before the view or the model reads it.
 */
#include "data/serverData.hpp"
#include "model/userModel.hpp"
#include "scene/active/specialFunds/specialFundsViewModel.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

namespace specialFunds {
namespace {

using ValueFund = GameTest;

TEST_F(ValueFund, TheLatestRunsEndSendsThePlayerHome) {
  walk("login");
  EXPECT_EQ(userModel::sceneData().isAddRed[24], 1);
  const int64_t now = timelib::getCurTime();
  // The run that ends later is listed first. After 2.5 seconds the one ending at +1 is over, yet
  // the view must stay open until +4, so neither the first end reached nor the last entry decides.
  const auto run = [now](int64_t end) -> Value { return {{"aStart", now - 100}, {"aEnd", now + end}}; };
  serverData::setTable("activeTime",
                       Value::record().set(11, {{"activeDetail", Value::list({run(4), run(1)})}}));
  walk(R"(open active.specialFundsView
    wait 2500
    expect no text "超值基金活动已结束"
    await text "超值基金活动已结束"
    wait 400
    back
    wait 400
    expect scene home.homeView)");
  EXPECT_EQ(userModel::sceneData().isAddRed[24], 0);
}

// Both ends of the window are open, and several runs make one window.
TEST_F(ValueFund, TheEntryIsOpenFromTheEarliestStartThroughTheLatestEnd) {
  const int64_t now = timelib::getCurTime();
  const auto run = [now](int64_t start, int64_t end) -> Value {
    return {{"aStart", now + start}, {"aEnd", now + end}};
  };
  const std::pair<Value, bool> cases[] = {
      {Value::list({run(1, 100)}), false},
      {Value::list({run(0, 100)}), true},
      {Value::list({run(-100, 0)}), true},
      {Value::list({run(-100, -1)}), false},
      {Value::list({run(50, 100), run(-100, -50)}), true},
      {Value::list(), false},
  };
  // In the case with runs from 50 to 100 and from -100 to -50, now lies in the gap between them,
  // but the joint window from -100 to 100 is open. An empty list has no window and is closed.
  for (const auto& [runs, isOpen] : cases) {
    serverData::setTable("activeTime", Value::record().set(11, {{"activeDetail", runs}}));
    EXPECT_EQ(std::make_shared<SpecialFundsViewModel>()->getIsOpen(), isOpen) << runs.toJson();
  }
}

}  // namespace
}  // namespace specialFunds
