// The story point: give the props asked for, or refuse; either way the point is passed.
#include "scene/active/whiteReligion/screens/plotPoint.hpp"

#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/requests/reports.hpp"
#include "model/queries.hpp"
#include "scene/active/whiteReligion/model/pointTexts.hpp"
#include "scene/active/whiteReligion/screens/pointScreen.hpp"
#include "scene/active/whiteReligion/screens/sidePanels.hpp"
#include "tools/animations.hpp"

namespace whiteReligion {
namespace {

// Behaviour number passed to `gReq::reqClientPoint` when a refusal has been answered.
constexpr int refuseBehaviour = 11;

// The trade and the player's stock are read once, in the constructor, while the state is read from
// the model at each call, so the bindings follow the answer without the screen being rebuilt.
class PlotScreen {
 public:
  PlotScreen(const Screen& screen, Prefab root, Callback done)
      : screen_(screen),
        root_(root),
        done_(std::move(done)),
        plotID_(screen.model->tPlotPointConfig.iPlotID),
        texts_(PlotTexts::of(plotID_)) {
    // With no story row for this plot the trade keeps its default value. The next line reads
    // `trade_.asked`, so the trade has to be set first.
    if (const StoryRow* story = getPoltProps(screen.model->config, plotID_)) trade_ = PlotTrade::of(*story);
    held_ = userModel::getCurNumber(trade_.asked);
  }

  void build() {
    bindToModel(*screen_.model, root_, bindings());
    animations::popIn(root_["_gChat"]);
    gUI::onClick(root_["_btnGive"], [this] { give(); });
    gUI::onClick(root_["_btnCancel"], [this] { refuse(); });
    // Go settles the point through the server; close leaves it as it stands and sends nothing from
    // here.
    gUI::onClick(root_["_btnGo"], [this] { endPoint(screen_, root_, PointState::finished, done_); });
    gUI::onClick(root_["_btnClose"], [this] { closePoint(root_, done_); });
  }

 private:
  // 0 means not yet answered and 1 means given; the bindings show any other value as a refusal.
  int state() const { return screen_.model->tPlotPointConfig.state; }
  bool isGiven() const { return state() == 1; }

  cui::Bindings bindings() const {
    return {
        {"plotID", [this] { return plotID_; }},
        {"title", [this] { return texts_.title; }},
        {"isAsking", [this] { return state() == 0; }},
        {"isAnswered", [this] { return state() != 0; }},
        // The table's own lines are plain text; the trades' lines are markup of ours.
        {"situation", [this] { return markup::escape(texts_.talk1); }},
        {"question", [this] { return plotQuestion(texts_, trade_); }},
        {"answer", [this] { return isGiven() ? plotGiven(trade_) : markup::escape(texts_.leaveaSide); }},
        {"chat",
         [this] {
           if (state() == 0) return plotRequest(texts_, trade_);
           return markup::escape(isGiven() ? texts_.giveTalk : texts_.leaveTalk);
         }},
    };
  }

  // The model has written the answer; the figure speaks again.
  void answered() { animations::popIn(root_["_gChat"]); }

  void give() {
    // Compared with the stock counted when the screen opened. Asked for 10 with 9 held, the player
    // gets the toast and no request is sent; with 10 held the request goes out.
    if (held_ < trade_.asked.amount) return (void)gUI::toast("所需道具不足");
    screen_.model->reqSendProvideState(true, root_.whileAlive([this](const Awards& awards) {
      answered();
      showRewardPopup(screen_, {.reward = awards, .sCongra = "恭喜大人完成任务获得以下道具"});
    }));
  }

  void refuse() {
    gUI::showTextOption({.texts = {"放弃将失去该据点的探索机会"},
                         .okListener = root_.whileAlive([this] {
                           // Counted once the server took the refusal, whether or not the screen stayed.
                           screen_.model->reqSendProvideState(
                               false,
                               [shown = Callback(root_.whileAlive([this] { answered(); }))](const Awards&) {
                                 gReq::reqClientPoint(refuseBehaviour);
                                 // This part is tied to the layout, so it does nothing when the
                                 // screen has closed before the reply.
                                 shown();
                               });
                         }),
                         .okText = "放弃"});
  }

  const Screen screen_;
  const Prefab root_;
  const Callback done_;
  // Declared before `texts_` because members are initialised in order of declaration and `texts_`
  // is looked up by this id.
  const int plotID_;
  const PlotTexts texts_;
  PlotTrade trade_;
  int64_t held_ = 0;
};

}  // namespace

void openPlotPoint(const Screen& screen, Callback done) {
  const Prefab root = openPointLayout(screen, "PlotViewFabs", "createPlotView");
  // The layout owns the screen object, whose handlers capture `this`.
  root.own<PlotScreen>(screen, root, std::move(done)).build();
}

}  // namespace whiteReligion
