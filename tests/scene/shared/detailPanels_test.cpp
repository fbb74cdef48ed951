/*
 * Opens the detail screens of several activities, taps through their tabs and measures the panel
 * under each list. Nodes are found by tag among what is drawn at that moment, so each measurement
 * comes after a wait for the tapped tab.
 */
#include "drive/screen.hpp"
#include "scene/active/yingtianAc/screens/details.hpp"
#include "support/gameTest.hpp"
#include "util/text.hpp"

namespace {

using DetailPanels = GameTest;

// Gives the first drawn node with the tag, or an empty one if none is drawn. Look it up again
// after a tab change instead of keeping the result.
Node shown(std::string_view tag) {
  for (const drive::Sight& sight : drive::sights()) {
    if (sight.tag == tag) return sight.node;
  }
  return {};
}

// The panel under the open tab's list.
double lowerPanel() { return shown("imgDownBg").height(); }

// The list stands 19 below its panel's top (the panel's top edge 232.8 above the window's middle, the list's
// 213.8), and ends within the panel.
void expectListInPanel(const std::string& where) {
  const Bounds panel = shown("imgDownBg").contentBounds(), list = shown("_scrollViewAward").contentBounds();
  // The tolerance takes up rounding, as the edges lie on fractions.
  EXPECT_NEAR(list.yMin - panel.yMin, 19, 0.01) << where;
  EXPECT_LE(list.yMax, panel.yMax) << where;
}

// The caption is both the text to tap and the label of a failure; panel is the height expected
// once that tab is open.
struct Tab {
  const char* caption;
  double panel;
};

TEST_F(DetailPanels, ATabWithoutAStripTakesItsActivitysOwnPanel) {
  struct Journey {
    const char* name;
    const char* lines;
    std::vector<Tab> tabs;
  };
  const Journey journeys[] = {
      {"mahjong",
       "phase preview mahjong\nwait 500\nopen active.mahjongView\nwait 500",
       {{"奖励预览", 740}, {"排名奖励", 650}}},
      {"court case",
       "open active.trialView {\"openType\": 14}\ntap 375 667\ntap 375 667\nwait 600",
       {{"评价奖励", 750}, {"排名奖励", 650}}},
  };
  for (const Journey& journey : journeys) {
    walk(concat("login\n", journey.lines));
    for (const Tab& tab : journey.tabs) {
      walk(concat("tap \"", tab.caption, "\"\nwait 600"));
      EXPECT_EQ(lowerPanel(), tab.panel) << journey.name << " " << tab.caption;
      expectListInPanel(concat(journey.name, " ", tab.caption));
    }
  }
}

TEST_F(DetailPanels, TheAcademysEvaluationAndIdentityTabsStand750High) {
  walk("login\nclock 10:00");
  const auto model = std::make_shared<yingtianAc::YingtianAcViewModel>();
  // The order matters: enter, then ask for the details, each with a short wait for its answer, and
  // only then show the screen that reads the model.
  model->reqEnter({}, [](const Value&) {});
  walk("wait 10");
  model->reqActiveDetails([] {});
  walk("wait 10");
  yingtianAc::showDetails({}, model, {});
  walk("wait 600");
  // Ending on the tab of 650 proves that the panel shrinks again after two tabs of 750.
  for (const Tab& tab : {Tab{"评价奖励", 750}, {"身份名誉", 750}, {"排名奖励", 650}}) {
    walk(concat("tap \"", tab.caption, "\"\nwait 300"));
    EXPECT_EQ(lowerPanel(), tab.panel) << tab.caption;
    expectListInPanel(tab.caption);
  }
}

}  // namespace
