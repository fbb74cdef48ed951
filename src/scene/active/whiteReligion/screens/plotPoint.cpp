// The story point: give the props asked for, or refuse; either way the point is passed.
#include "scene/active/whiteReligion/screens/plotPoint.hpp"

#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/requests/reports.hpp"
#include "model/queries.hpp"
#include "scene/active/whiteReligion/model/pointTexts.hpp"
#include "scene/active/whiteReligion/screens/pointScreen.hpp"
#include "scene/active/whiteReligion/screens/sidePanels.hpp"
#include "tools/animations.hpp"

namespace whiteReligion {
namespace {

constexpr int refuseBehaviour = 11;
constexpr double answeredLift = 20;
constexpr const char* art = "assets/image/scene2/whiteReligion/image/";

class PlotScreen {
 public:
  PlotScreen(const Screen& screen, Prefab root, Callback done)
      : screen_(screen),
        root_(root),
        done_(std::move(done)),
        plotID_(screen.model->tPlotPointConfig.iPlotID),
        texts_(PlotTexts::of(plotID_)) {
    if (const StoryRow* story = getPoltProps(screen.model->config, plotID_)) trade_ = PlotTrade::of(*story);
    held_ = userModel::getCurNumber(trade_.asked);
  }

  void build() {
    root_["_gBg"].add(newImage(concat(art, "plotBg/bg", plotID_, ".jpg")));
    root_["_gRole"].add(newImage(concat(art, "plotRole/role", plotID_, ".png")));
    root_["_txtTip"].setText(texts_.title);
    gUI::onClick(root_["_btnGive"], [this] { give(); });
    gUI::onClick(root_["_btnCancel"], [this] { refuse(); });
    gUI::onClick(root_["_btnGo"], [this] { endPoint(screen_, root_, PointState::finished, done_); });
    gUI::onClick(root_["_btnClose"], [this] { closePoint(root_, done_); });
    const int state = screen_.model->tPlotPointConfig.state;
    if (state == 0) return ask();
    answered(state == 1);
  }

 private:
  void ask() {
    root_["_btnGo"].hide();
    say(plotRequest(texts_, trade_));
    root_.rich("_txtMsg").format("{1}", texts_.talk1);
    root_.rich("_rtxtMsg2").setText(plotQuestion(texts_, trade_));
  }

  void answered(bool isGiven) {
    for (const char* tag : {"_btnGive", "_btnCancel", "_txtMsg"}) root_[tag].hide();
    root_["_btnGo"].show();
    if (!isMoved_) root_["_rtxtMsg2"].moveBy(0, -answeredLift);
    isMoved_ = true;
    if (isGiven) {
      say(markup::escape(texts_.giveTalk));
      root_.rich("_rtxtMsg2").setText(plotGiven(trade_));
    } else {
      say(markup::escape(texts_.leaveTalk));
      root_.rich("_rtxtMsg2").format("{1}", texts_.leaveaSide);
    }
  }

  void say(const std::string& line) {
    root_.rich("_txtChat").setText(line);
    animations::popIn(root_["_gChat"]);
  }

  void give() {
    if (held_ < trade_.asked.amount) return (void)gUI::toast("所需道具不足");
    screen_.model->reqSendProvideState(true, root_.whileAlive([this](const Awards& awards) {
      answered(true);
      showRewardPopup(screen_, {.reward = awards, .sCongra = "恭喜大人完成任务获得以下道具"});
    }));
  }

  void refuse() {
    gUI::showTextOption(
        {.texts = {"放弃将失去该据点的探索机会"},
         .okListener = root_.whileAlive([this] {
           // Counted once the server took the refusal, whether or not the screen stayed.
           screen_.model->reqSendProvideState(
               false, [shown = Callback(root_.whileAlive([this] { answered(false); }))](const Awards&) {
                 gReq::reqClientPoint(refuseBehaviour);
                 shown();
               });
         }),
         .okText = "放弃"});
  }

  const Screen screen_;
  const Prefab root_;
  const Callback done_;
  const int plotID_;
  const PlotTexts texts_;
  PlotTrade trade_;
  int64_t held_ = 0;
  bool isMoved_ = false;
};

}  // namespace

void openPlotPoint(const Screen& screen, Callback done) {
  const Prefab root = openPointLayout(screen, "PlotViewFabs", "createPlotView");
  root.own<PlotScreen>(screen, root, std::move(done)).build();
}

}  // namespace whiteReligion
