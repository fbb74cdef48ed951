#include "data/serverData.hpp"
#include "drive/screen.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "scene/active/areaImperial/areaImperialViewModel.hpp"
#include "scene/active/areaImperial/screens.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"
#include "util/text.hpp"

namespace areaImperial {
namespace {

class AreaImperialClock : public GameTest {
 protected:
  AreaImperialClock() { walk("login"); }

  // A run of the first release; its daily hours are the whole day.
  static Value run(int64_t aStart, int64_t aEnd, int64_t computeTime, int64_t iEnd) {
    return Value::fromJson(concat(R"({"smallType": 402, "iStart": )", aStart - 3600, R"(, "aStart": )",
                                  aStart, R"(, "aEnd": )", aEnd, R"(, "computeTime": )", computeTime,
                                  R"(, "iEnd": )", iEnd, R"(, "pStart": 0, "pEnd": 24})"));
  }

  std::shared_ptr<AreaImperialViewModel> model = std::make_shared<AreaImperialViewModel>(firstRelease);
  const int64_t now = timelib::getCurTime();
};

// The entry shows from the second that play begins through the one that claiming ends.
TEST_F(AreaImperialClock, TheDigIsOpenFromPlaysStartThroughClaimingsEnd) {
  const struct {
    int64_t aStart, iEnd;
    bool isOpen;
  } cases[] = {
      {now + 1, now + 900, false}, {now, now + 900, true}, {now - 900, now, true},
      {now - 900, now - 1, false}, {0, now + 900, false},  // a record without a start of play
  };
  for (const auto& c : cases) {
    serverData::setTable(
        "activeTime",
        Value{{"9", Value{{"activeDetail", Value::list({run(c.aStart, now + 300, 60, c.iEnd)})}}}});
    EXPECT_EQ(model->getIsOpen(), c.isOpen) << c.aStart - now << " " << c.iEnd - now;
  }
}

// The field opens through `aEnd` itself; the day's window stays until the settlement's last second.
TEST_F(AreaImperialClock, PlayEndsAfterItsLastSecondAndTheWindowAfterTheSettlements) {
  const struct {
    int64_t aEnd, computeTime;
    bool isPlayOver;
    boss::Window window;
  } cases[] = {
      {now, 60, false, boss::Window::open},
      {now - 1, 60, true, boss::Window::open},
      {now - 60, 60, true, boss::Window::open},  // the settlement's last second
      {now - 61, 60, true, boss::Window::over},
  };
  for (const auto& c : cases) {
    model->time = ActivityTime::from(run(now - 900, c.aEnd, c.computeTime, now + 900));
    EXPECT_EQ(model->isPlayOver(), c.isPlayOver) << c.aEnd - now;
    EXPECT_EQ(model->getTimeStatus().status, c.window) << c.aEnd - now;
  }
}

// A field built once the day's hours are over, as from an entry answered past them, tells of their end once,
// though its first second ticks before its timer is in hand.
TEST_F(AreaImperialClock, AFieldBuiltPastItsHoursTellsOfTheirEndOnce) {
  std::shared_ptr<AreaImperialViewModel> entered;
  state<gFunc::ModelSource>().make = [&entered](std::string_view sceneName) -> std::shared_ptr<ViewModel> {
    const ViewModelMaker* maker = Registered<ViewModelMaker>::find(sceneName);
    const std::shared_ptr<ViewModel> made = maker ? (*maker)() : nullptr;
    if (const auto imperial = std::dynamic_pointer_cast<AreaImperialViewModel>(made)) entered = imperial;
    return made;
  };
  walk(R"(clock +79200
          open active.areaImperialView
          tap "进入皇陵"
          wait 3000
          back
          wait 600
          clock +43210
          wait 1100)");
  ASSERT_TRUE(entered);
  createGridView(stage(), entered, {});
  walk("wait 2500");
  EXPECT_EQ(std::ranges::count(drive::sights(), "活动时间已结束", &drive::Sight::text), 1);
}

}  // namespace
}  // namespace areaImperial
