/*
 * Opens the player search over a logged-in game and checks its drop-downs and its result rows. The
 * fixture logs in first and then sets the model up for 240. Opening the view replaces the model's
 * targets, so a case shows just the rows it passes.
 */
#include "cUI/prefab.hpp"
#include "platform/scroll/scrollView.hpp"
#include "scene/active/raiseArmy/screens/overlays.hpp"
#include "support/gameTest.hpp"
#include "util/text.hpp"

namespace raiseArmy {
namespace {

class RaiseArmyQueryScreen : public GameTest {
 protected:
  RaiseArmyQueryScreen() {
    walk("login");
    model->initBaseConfig(240);
  }

  // The search bar of the screen just opened.
  Prefab open(const std::vector<TargetRow>& rows) const {
    model->targets = rows;
    showQueryView(stage(), *model, stage());
    // The view is found by position, as the last child of the stage's last child, so nothing may
    // be added to the stage between showing it and this line.
    const Prefab root = stage().children().back().children().back().as<Prefab>();
    return root["_gSearch"].children().front().as<Prefab>();
  }

  const std::shared_ptr<RaiseArmyViewModel> model = std::make_shared<RaiseArmyViewModel>();
};

TEST_F(RaiseArmyQueryScreen, DropDownsFitTheirServersAndSavedPlayersUpToTheirBounds) {
  struct Case {
    int servers, saved;
    double serverHeight, savedHeight;
  };
  int saved = 0;
  // A server row takes 58 and a saved player 62. 3 servers give 174 and 7 give 406, while 8 would
  // need 464 and stop at 435. 3 players give 186, and 5 would need 310 but stop at 217.
  for (const Case& each :
       {Case{3, 0, 174, 0}, Case{7, 2, 406, 124}, Case{8, 3, 435, 186}, Case{12, 5, 435, 217}}) {
    model->tJoinArea.clear();
    for (int area = 1; area <= each.servers; ++area) model->tJoinArea.push_back(area);
    // The saved players add up from case to case.
    while (saved < each.saved) model->saveStorageDataNumber(concat(240000 + ++saved), "沈云舟", 2);
    const Prefab bar = open({});
    EXPECT_EQ(bar.scroll("_gAreas/_areaScroll").height(), each.serverHeight) << each.servers;
    EXPECT_EQ(bar["_btnRecent"].isVisible(), each.saved > 0) << each.saved;
    if (each.saved > 0)
      EXPECT_EQ(bar.scroll("_gRecent/_recentScroll").height(), each.savedHeight) << each.saved;
    walk("back\nwait 300");
  }
}

TEST_F(RaiseArmyQueryScreen, AnOwnServerRowOffersNoAttackAndAnUnrankedOneReadsSo) {
  open({{{240012, 1}, "慕容承泽", {}, Rank(12), 14570}});
  walk("wait 100\nexpect text \"本区玩家\"\nexpect no text \"前往进攻\"\nback\nwait 300");
  open({{{240035, 12}, "苏子衿", {}, Rank::from("10000+"), 9220}});
  walk("wait 100\nexpect text \"未进榜（攻击范围\"\nexpect text \"前往进攻\"\nexpect no text \"本区玩家\"");
}

}  // namespace
}  // namespace raiseArmy
