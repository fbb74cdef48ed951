/*
 * Plays the plot point's screen through scripted server answers and taps, then checks the texts
 * shown, the requests sent and the changes to the model and the player's props. The fixture joins
 * route 3 on a model it makes itself and hangs the screen in a layer inside the opened scene. A
 * test first scripts the entry answer, has the model request it and settles; only then does it
 * open the screen, which reads what the model holds.
 */
#include "drive/screen.hpp"
#include "model/prop.hpp"
#include "model/userModel.hpp"
#include "scene/active/whiteReligion/gainPoint.hpp"
#include "scene/active/whiteReligion/mysteryShopPoint.hpp"
#include "scene/active/whiteReligion/packPoint.hpp"
#include "scene/active/whiteReligion/plotPoint.hpp"
#include "support/gameTest.hpp"

namespace whiteReligion {
namespace {

constexpr int64_t point = 300100222;

// The point screens over a model that has joined route 3; each entry answer is scripted, the rest is the
// stand-in's.
class PointScreens : public GameTest {
 protected:
  PointScreens() {
    walk("login\nclock 12:00\nopen active.whiteReligionView {\"openType\": 12}\nwait 300");
    // Into the scene's view, where the point dispatch puts them, beneath the pop-ups.
    for (const drive::Sight& sight : drive::sights()) {
      if (sight.tag == "_cusScrollMap") layer = newGroup(sight.node.parent().parent());
    }
    model->reqEnter({}, [](const Value&) {});
    settle();
    model->reqMapType(3, [] {});
    settle();
  }

  void settle() { walk("wait 50"); }
  void answer(const std::string& code, const std::string& json) { walk("reply " + code + " " + json); }
  void open(void (*screen)(const Screen&, Callback)) {
    // Clearing the layer and the count lets one test open screens several times: closings then
    // tells only about the latest one.
    layer.removeChildren();
    closings = 0;
    screen({layer, model, std::make_shared<SceneHooks>()}, [this] { ++closings; });
    walk("wait 300");
  }
  bool shows(std::string_view text) { return drive::showsText(text); }

  std::shared_ptr<WhiteReligionViewModel> model = std::make_shared<WhiteReligionViewModel>();
  Node layer;
  int closings = 0;
};

TEST_F(PointScreens, AStoryGivesThePropsAskedForAndThenGoesOn) {
  answer("280117", R"({"info": [1, 0]})");
  model->reqPlotPiont(point, [] {});
  settle();
  walk("grant [[2, 2, 0, 3]]");
  // Read after the grant, so the differences checked below come from the trade alone: one prop 2
  // given, two of prop 71 received.
  const int64_t held = userModel::propNumber(2), restores = userModel::propNumber(71);
  open(openPlotPoint);
  walk("texts");
  EXPECT_TRUE(shows("给落难书生？"));
  EXPECT_FALSE(shows("继续前进"));
  walk("shot whiteReligion-plot.png");
  answer("280118", R"({"info": [[2, 71, 0, 2]]})");
  walk("tap \"提供\"");
  walk(R"(expect sent 280118 {"isAgree": 1})");
  EXPECT_EQ(userModel::propNumber(2), held - 1);
  EXPECT_EQ(userModel::propNumber(71), restores + 2);
  walk(
      "expect text \"恭喜大人完成任务获得以下道具\"\nshot whiteReligion-plotGiven.png\ntap 375 200\nwait "
      "400");
  EXPECT_TRUE(shows("交出"));
  EXPECT_FALSE(shows("提供"));
  walk("tap \"继续前进\"");
  walk(R"(expect sent 280105 {"type": 1})");
  EXPECT_EQ(closings, 1);
  EXPECT_EQ(model->myCurPoint->state, PointState::finished);
}

TEST_F(PointScreens, AStoryRefusedOrDecidedBeforeShowsItsOutcomeAtOnce) {
  answer("280117", R"({"info": [2, 0]})");
  model->reqPlotPiont(point, [] {});
  settle();
  // With only 10 money the offer must fail on the client: the shortage tip appears and no 280118
  // goes out.
  walk(R"(set player {"money": 10})");
  open(openPlotPoint);
  walk("tap \"提供\"\nexpect text \"所需道具不足\"\nexpect not sent 280118\nwait 1200");
  answer("280118", R"({"info": []})");
  walk("tap \"离开\"\nwait 300\nexpect text \"放弃将失去该据点的探索机会\"\ntap \"放弃\"");
  walk(R"(expect sent 280118 {"isAgree": 0})");
  EXPECT_TRUE(shows("卖花娘子低头拭泪"));
  walk("shot whiteReligion-plotRefused.png\ntap _btnClose");

  // State 1 is a story already given to and 2 one refused; setting it directly shows that the
  // screen takes its outcome from the model without a new request.
  for (const auto& [state, line] : {std::pair{1, "交出"}, {2, "卖花娘子低头拭泪"}}) {
    model->tPlotPointConfig.state = state;
    open(openPlotPoint);
    EXPECT_TRUE(shows(line)) << state;
    EXPECT_FALSE(shows("是否提供")) << state;
  }
  walk("tap _btnClose");
  EXPECT_EQ(closings, 1) << "the close button keeps the point open";
}

}  // namespace
}  // namespace whiteReligion
