// The horse race's main screen: the team area over the information panel.
#include "cUI/tap.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/rules.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "scene/active/areaHorseRace/rules.hpp"
#include "scene/active/areaHorseRace/screens.hpp"
#include "scene/shared/chat/embed.hpp"
#include "scene/shared/packs/serverLine.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"
#include "util/numlib.hpp"

namespace areaHorseRace {
namespace {

constexpr int ruleStyle = 19;

// The servers' own width on the line, leaving room for "参与区服：" before and the link after.
constexpr double areaLineWidth = 410, areaLinkGap = 12, areaListTop = 30;

class AreaHorseRaceView : public ModelScene<AreaHorseRaceViewModel> {
  void create(const SceneParams&) override {
    chat::resetKuafu();
    gMusic::rePlayBGM("horseRace");
    onBackKey([] {
      gMusic::playEffect("button");
      gUI::homeORmap();
    });
    root_ = view().add(createPiece("createMainView"));
    gUI::onClick(root_["_top/btnClose"], [] { gUI::homeORmap(); });
    root_["_gRule"].add(gUI::createRuleBtn(ruleStyle, model_->getHorseRule()));
    model_->onChange(root_, Topic::team, [this] { rebuildTeam(); });
    buildInformation();
    rebuildTeam();
    // Written, not held: only `homeORmap` raises it again, and the shop's ways out leave it down.
    setFlag(PlayerFlag::isPlay, false);
  }

  void rebuildTeam() {
    const Node area = root_["_gTeam"];
    area.removeChildren();
    buildTeamArea(view(), model_, area, whileOpen([this] { rebuildTeam(); }));
    refreshRedImg();
  }

  void buildInformation() {
    const ActivityTime& time = model_->activeTimeConfig;
    packs::showServerLine(
        {.screen = view(),
         .write = [root = root_](const std::string& shown) { return root.fill("_txtAreas", shown + "区"); },
         .link = root_["_txtAreaLink"],
         .linkGap = areaLinkGap,
         .look = gNewUI::battlefieldAreas("assets/image/title/title222.png", areaListTop,
                                          "assets/image/scene/horseRace/image/image35.png")},
        model_->areaListAll, {.width = areaLineWidth});
    const int64_t formed = model_->formedAt();
    root_.fill("_txtForm", timelib::formatDayHour(time.aStart), timelib::formatDayHour(formed));
    root_.fill("_txtRaceDate", timelib::formatDayHour(formed), timelib::formatDayHour(time.aEnd));
    root_.fill("_txtHours", time.pStart, time.pEnd);
    root_["_btnShop"].setVisible(model_->isPlayer);
    gUI::onClick(root_["_btnShop"], [this] { openShop(); });
    gUI::onClick(root_["_btnRank"], [this] { openRewards(); });
    refreshActivityType();
    tickSettlement(timelib::getCurTime());
    gFunc::everySecond(root_, [this](int64_t now) { tickSettlement(now); });
  }

  void refreshActivityType() {
    const Timed<Forming> status = model_->getTimeStatus2();
    const char* labels[] = {"组队倒计时：", "活动倒计时：", "活动已结束", "今日活动已结束"};
    root_["_txtPhase"].setText(labels[int(status.status)]);
    const Node value = root_["_txtPhaseTime"];
    value.setVisible(status.status == Forming::forming || status.status == Forming::racing);
    if (!value.isVisible()) return;
    value.setText(timelib::format(status.seconds));
    phaseLeft_ = status.seconds;
    const bool isRacing = status.status == Forming::racing;
    phaseTimer_.cancel();
    phaseTimer_ = root_.every(1s, [this, isRacing] {
      // Counted on the screen, not read from the clock.
      if (--phaseLeft_ > 0) return void(root_["_txtPhaseTime"].setText(timelib::format(phaseLeft_)));
      phaseTimer_.cancel();
      root_["_txtPhaseTime"].setText(timelib::format(0));
      if (!isRacing) return;
      root_["_txtPhase"].setText("活动已结束");
      root_["_txtPhaseTime"].hide();
      model_->finishActivity();
    });
  }

  // Gives way on the first tick at or past the end, late or not.
  void tickSettlement(int64_t now) {
    const ActivityTime& time = model_->activeTimeConfig;
    const bool settling = isSettling(time, now);
    root_["_txtSettle"].setVisible(settling);
    root_["_txtPhase"].setVisible(!settling);
    root_["_txtPhaseTime"].setVisible(!settling && phaseLeft_ > 0);
    if (settling) root_.fill("_txtSettle", timelib::format(time.settledAt() - now));
    if (wasSettling_ && !settling) refreshRedImg();
    wasSettling_ = settling;
  }

  void refreshRedImg() {
    root_["_imgRed"].setVisible(model_->checkInRankByRankType(0, 0, {}) == 1 && model_->getComputetime());
  }

  void openShop() {
    model_->reqActivityShop(whileOpen([this] { showRaceShop(view(), model_); }));
  }

  void openRewards() {
    model_->reqEnterAwardList(
        whileOpen([this] { showTeamRewards(view(), model_, whileOpen([this] { refreshRedImg(); })); }));
  }

  Prefab root_;
  Task phaseTimer_;
  int64_t phaseLeft_ = 0;
  bool wasSettling_ = false;
};

const RegisteredScreen<AreaHorseRaceView, AreaHorseRaceViewModel> registration{"active.areaHorseRaceView"};

}  // namespace

Prefab createPiece(std::string_view builder, const Value& with) {
  return gFabsMgr("active.areaHorseRaceView.areaHorseRaceViewFabs").create(builder, with);
}

}  // namespace areaHorseRace
