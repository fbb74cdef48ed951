#include "scene/active/chuHanBattle/screens/mainPanel.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

namespace chuHanBattle {
namespace {

class ChuHanMainPanel : public GameTest {
 protected:
  ChuHanMainPanel() {
    walk("login");
    model->reqEnter({}, {});
    walk("wait 100");
  }

  // The clock of a siege whose play ends at `end` (from now) after a settlement of 100 seconds.
  void runs(int64_t firstDay, int64_t start, int64_t end) {
    const int64_t now = timelib::getCurTime();
    model->siege.tCurActiveConfig = {.iStart = now + firstDay,
                                     .aStart = now + start,
                                     .aEnd = now + end,
                                     .computeTime = 100,
                                     .iEnd = now + 5000};
    model->siege.iActiveEarlyEndTime = now + end;
  }

  std::shared_ptr<ChuHanBattleViewModel> model = std::make_shared<ChuHanBattleViewModel>();
};

// The strip names only the fighting, the settling and the claiming; in the other phases the word shown stays.
TEST_F(ChuHanMainPanel, APhaseWithoutAWordLeavesTheLastOneShown) {
  runs(-3000, -2000, -1000);
  stage().add(createMainPanel(model, [] {}));
  walk(R"(expect text "领奖期")");
  const struct {
    const char* phase;
    int64_t firstDay, start, end;
  } cases[] = {{"preview", -100, 1000, 2000}, {"before", 100, 1000, 2000}};
  for (const auto& each : cases) {
    runs(each.firstDay, each.start, each.end);
    model->reqState(Topic::state, {});
    walk(R"(wait 100
            expect text "领奖期"
            expect no text "未开始")");
    EXPECT_FALSE(HasFailure()) << each.phase;
  }
}

}  // namespace
}  // namespace chuHanBattle
