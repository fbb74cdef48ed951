/*
 * Moves the test clock to the seconds on and around each boundary and asks a show view model what
 * it allows at that moment. The same model is asked at each second, so its answers have to follow
 * the clock and cannot be kept from an earlier call.
 */
#include "scene/active/show/model/showViewModel.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

namespace show {
namespace {

class ShowClock : public GameTest {
 protected:
  ShowClock() { walk("login"); }

  std::shared_ptr<ShowViewModel> model = std::make_shared<ShowViewModel>();
};

TEST_F(ShowClock, PlaySupportAndResultsKeepTheirBoundarySeconds) {
  // Preview from 100, play 200 to 300, results at 350, claiming until 400.
  model->activeTimeConfig = {.iStart = 100, .aStart = 200, .aEnd = 300, .computeTime = 50, .iEnd = 400};
  // Results start at aEnd + computeTime, 300 + 50 = 350, and that second already counts as after.
  // Joining closes at 300, but support is refused only from 301, so second 300 allows neither
  // joining nor a refusal.
  const struct {
    int64_t at;
    bool isCanJoin, isAfterResult, refusesSupport;
  } cases[] = {{199, false, false, false}, {200, true, false, false}, {299, true, false, false},
               {300, false, false, false}, {301, false, false, true}, {349, false, false, true},
               {350, false, true, true},   {399, false, true, true},  {400, false, true, true}};
  for (const auto& [at, isCanJoin, isAfterResult, refusesSupport] : cases) {
    timelib::setCurTime(at);
    EXPECT_EQ(model->isCanJoin(), isCanJoin) << at;
    EXPECT_EQ(model->isAfterResult(), isAfterResult) << at;
    EXPECT_EQ(model->refusesSupport(), refusesSupport) << at;
  }
  walk("wait 100\nexpect text \"活动已结束\"");
}

TEST_F(ShowClock, TheEntryShowsFromThePreviewThroughTheLastSecondOfClaiming) {
  const ActivityTime run = *ActivityTime::last(9, daughters.code());
  // Both ends are inclusive: iStart and iEnd themselves still count as open.
  for (const auto& [at, isOpen] :
       {std::pair{run.iStart - 1, false}, {run.iStart, true}, {run.iEnd, true}, {run.iEnd + 1, false}}) {
    timelib::setCurTime(at);
    EXPECT_EQ(model->getIsOpen(daughters.code()), isOpen) << at - run.iStart;
  }
}

}  // namespace
}  // namespace show
