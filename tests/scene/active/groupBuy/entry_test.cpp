#include "data/serverData.hpp"
#include "drive/screen.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "scene/active/groupBuy/allServerShoppingViewModel.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"
#include "util/context.hpp"

namespace groupBuy {
namespace {

using GroupBuyEntry = GameTest;

// From the preview's first second through claiming's last, by the last run of the sale's type.
TEST_F(GroupBuyEntry, IsOpenFromTheFirstToTheLastSecondOfItsLastRun) {
  const int64_t now = timelib::getCurTime();
  const auto run = [now](int smallType, int64_t start, int64_t end) -> Value {
    return {
        {"smallType", smallType}, {"iStart", now + start}, {"aStart", now + start + 10}, {"iEnd", now + end}};
  };
  const std::pair<Value, bool> cases[] = {
      {Value::list({run(421, 1, 100)}), false},
      {Value::list({run(421, 0, 100)}), true},
      {Value::list({run(421, -100, 0)}), true},
      {Value::list({run(421, -100, -1)}), false},
      {Value::list({run(421, -100, 100), run(421, -100, -1)}), false},
      {Value::list({run(421, -100, -1), run(421, -100, 100)}), true},
      {Value::list({run(418, -100, 100)}), false},
  };
  for (const auto& [runs, isOpen] : cases) {
    serverData::setTable("activeTime", Value::record().set(9, {{"activeDetail", runs}}));
    const auto model = std::make_shared<AllServerShoppingViewModel>();
    EXPECT_EQ(model->getIsOpen(), isOpen) << runs.toJson();
    EXPECT_EQ(model->getIsNoticeGoto(0).isAllowed, isOpen) << runs.toJson();
  }
}

// The line counts to the end of play until `aEnd`, the preview too, then to the end of claiming, the
// settlement too, until `iEnd`.
TEST_F(GroupBuyEntry, TheCountdownLineChangesAtTheEndOfPlayAndOfClaiming) {
  const Value run{{"smallType", 421}, {"iStart", 100},     {"aStart", 200},
                  {"aEnd", 300},      {"computeTime", 50}, {"iEnd", 400}};
  serverData::setTable("activeTime", Value::record().set(9, {{"activeDetail", Value::list({run})}}));
  const auto model = std::make_shared<AllServerShoppingViewModel>();
  const std::pair<int64_t, Countdown> cases[] = {
      {99, Countdown::play},      {150, Countdown::play},     {299, Countdown::play},
      {300, Countdown::claiming}, {350, Countdown::claiming}, {399, Countdown::claiming},
      {400, Countdown::over},     {401, Countdown::over},
  };
  for (const auto& [at, line] : cases) EXPECT_EQ(model->countdownAt(at), line) << at;
}

// Claiming's end is the line's last change: it says the sale is over and its clock stops.
TEST_F(GroupBuyEntry, TheCountdownStopsOnceClaimingIsOver) {
  walk(
      "login\nopen active.allServerShoppingView\nwait 500\nphase claiming\nwait 1100\nexpect text "
      "\"领奖倒计时：\"");
  const int64_t timers = drive::counts()["timers"].integer();
  walk("phase over\nwait 2100\nexpect text \"活动已结束\"\nexpect no text \"领奖倒计时：\"");
  EXPECT_EQ(drive::counts()["timers"].integer(), timers - 1);
}

// A hand-over brings the entry's answer, with the purchase and a claimed tier, and the configuration, with
// the tiers, in the order of the entry.
TEST_F(GroupBuyEntry, AnOpeningWithTheAnswersAndNoRequestMapsThemAsTheEntryDoes) {
  walk("login");
  state<gFunc::ModelSource>().make = [](std::string_view) { return std::shared_ptr<ViewModel>(); };
  const std::string answer = R"({"info": [1200, 1], "rewardLevels": [100]})";
  const std::string config = R"({"reward": [[100, [[1, 4, 0, 200]]], [1000, [[1, 4, 0, 500]]]]})";
  walk(concat("open active.allServerShoppingView {\"enterData\": [", answer, ", ", config, "]}", R"(
          wait 500
          expect not sent 260000_GC
          expect not sent 000001_GC
          expect text "参团1000人奖励"
          expect text "已领取")"));
}

}  // namespace
}  // namespace groupBuy
