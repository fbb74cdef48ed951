#include "drive/screen.hpp"
#include "platform/scroll/scrollView.hpp"
#include "scene/active/show/model/showViewModel.hpp"
#include "scene/active/show/screens/ceremony.hpp"
#include "support/gameTest.hpp"

namespace show {
namespace {

class ShowResultScroll : public GameTest {
 protected:
  ShowResultScroll() { walk("login"); }

  // Place 1 with `count` chosen, each a tenth of its attribute and of its support.
  void open(int count) {
    ResultRow row{.placeID = 1, .totalAttribute = 1000, .totalSupport = 100};
    for (int i = 0; i < count; ++i)
      row.chosen.push_back({.userID = 100 + i,
                            .server = 3,
                            .nickname = "韩望舒",
                            .childName = "沈静姝",
                            .attribute = 100,
                            .support = 10});
    model->resultList = {ResultRow{}, row};
    showResultList(stage(), *model);
  }

  static double listTop() {
    for (const drive::Sight& sight : drive::sights())
      if (sight.tag == "_scroll") return sight.node.as<ScrollView>().getContentPosition().y;
    ADD_FAILURE() << "no list";
    return 0;
  }

  std::shared_ptr<ShowViewModel> model = std::make_shared<ShowViewModel>();
};

TEST_F(ShowResultScroll, ALongListCreepsUpUntilItsEndIsInSight) {
  // A header of 60, ten cards of 200 and a gap of 20 under a window of 870.
  open(10);
  walk("wait 400");
  walk(
      "expect text \"孝贤皇后：10 人\"\nexpect text \"韩望舒（3区）\"\nexpect text \"当前中选概率：10.00%\"");
  EXPECT_EQ(listTop(), 0) << "it keeps still while it unrolls";
  walk("wait 1000");
  // At most 0.4 points a tick of 10 ms; a tick that a frame misses is not made up for.
  EXPECT_LT(listTop(), 0);
  EXPECT_GE(listTop(), -40.4);
  walk("wait 60000");
  EXPECT_NEAR(listTop(), 870 - 2080, 1e-6) << "the end meets the bottom, and no further";
}

TEST_F(ShowResultScroll, AShortListStaysAndNoPlaceSaysSo) {
  open(1);
  walk("wait 2400");
  EXPECT_EQ(listTop(), 0);
  walk("tap \"×\"\nwait 600\nexpect no text \"孝贤皇后：1 人\"");
  model->resultList = {ResultRow{}, ResultRow{}};
  showResultList(stage(), *model);
  walk("wait 600\nexpect text \"暂无子嗣中选\"\nexpect no text \"：0 人\"");
}

}  // namespace
}  // namespace show
