#include "drive/screen.hpp"
#include "platform/scenes/sceneManager.hpp"
#include "scene/active/yingtianAc/model/yingtianAcViewModel.hpp"
#include "support/gameTest.hpp"

namespace yingtianAc {
namespace {

Node seen(const std::string& tag) {
  for (const drive::Sight& sight : drive::sights())
    if (sight.tag == tag) return sight.node;
  return {};
}

class AcademyTopUp : public GameTest {
 protected:
  AcademyTopUp() {
    // The opening story, the tour skipped, the details that open by themselves once.
    walk(R"(login
            clock 10:00
            open active.yingtianAcView
            wait 1500
            tap 375 600
            wait 800
            tap 375 600
            wait 800
            tap "跳过"
            wait 600
            tap btnClose
            wait 400)");
    model = std::dynamic_pointer_cast<YingtianAcViewModel>(sceneManager().currentModel());
  }

  // How far the top-up button stands from the end of the action points.
  static double gap() {
    const Node strength = seen("_rtxtStrength");
    return seen("_btnAdd").x() - (strength.x() + strength.width());
  }

  std::shared_ptr<YingtianAcViewModel> model;
};

// Whatever change writes the action points again, the button keeps its distance from their end.
TEST_F(AcademyTopUp, TheButtonFollowsTheActionPointsOnEveryChange) {
  ASSERT_TRUE(model);
  const double before = gap();
  model->curStrength = 1234567890;
  model->reqMission({});
  walk("wait 1");
  EXPECT_DOUBLE_EQ(gap(), before);
}

}  // namespace
}  // namespace yingtianAc
