// The horse race's main screen: the team area over the information panel.
#include <array>

#include "cUI/tap.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/rules.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/bound.hpp"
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

// Two clocks run side by side here: phaseLeft_ falls by one on each tick of phaseTimer_, while
// now_ is handed in by everySecond and drives the settlement texts. Both end in root_.update(),
// which has the bindings read again.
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
    // The bindings are set here, ahead of the first rebuildTeam, which ends by updating the whole
    // root.
    buildInformation();
    rebuildTeam();
    // Written, not held: only `homeORmap` raises it again, and the shop's ways out leave it down.
    setFlag(PlayerFlag::isPlay, false);
  }

  // The area is emptied first, so a second run replaces the team pieces instead of stacking them.
  // It runs at creation, on Topic::team, and when the team area asks for it through the callback
  // passed in.
  void rebuildTeam() {
    const Node area = root_["_gTeam"];
    area.removeChildren();
    buildTeamArea(view(), model_, area, whileOpen([this] { rebuildTeam(); }));
    root_.update();
  }

  void buildInformation() {
    const PrefabModule layout = areaHorseRace::layout();
    packs::showServerLine(
        {.screen = view(),
         .write = [root = root_](const std::string& shown) { return root.fill("_txtAreas", shown + "区"); },
         .link = root_["_txtAreaLink"],
         .linkGap = layout.number("areaLinkGap"),
         .look = gNewUI::battlefieldAreas(layout.picture("areasTitle"), layout.number("areaListTop"),
                                          layout.picture("areasPlate"))},
        model_->areaListAll, {.width = layout.number("areaLineWidth")});
    gUI::onClick(root_["_btnShop"], [this] { openShop(); });
    gUI::onClick(root_["_btnRank"], [this] { openRewards(); });
    // The phase and now_ are filled before bindToModel, because the bindings read them. With now_
    // still at 0, isSettling would be judged against the wrong moment.
    startPhaseCount();
    now_ = timelib::getCurTime();
    bindToModel(*model_, root_, bindings());
    gFunc::everySecond(root_, [this](int64_t now) {
      now_ = now;
      root_.update();
    });
  }

  // `time` refers to the model's own activeTimeConfig, so a later assignment to that field shows
  // at the next update without binding again. The arguments given to checkInRankByRankType are
  // placeholders: the model ignores them and judges by its claim flag, rank and tiers.
  cui::Bindings bindings() {
    const ActivityTime& time = model_->activeTimeConfig;
    const auto isSettlingNow = [this] { return isSettling(model_->activeTimeConfig, now_); };
    return {{"formStart", [&time] { return timelib::formatDayHour(time.aStart); }},
            {"formEnd", [this] { return timelib::formatDayHour(model_->formedAt()); }},
            {"raceEnd", [&time] { return timelib::formatDayHour(time.aEnd); }},
            {"hourFrom", [&time] { return time.pStart; }},
            {"hourTo", [&time] { return time.pEnd; }},
            {"phase", [this] { return phaseLabels[int(phase_)]; }},
            {"phaseLeft", [this] { return timelib::format(phaseLeft_); }},
            {"isPhaseShown", [isSettlingNow] { return !isSettlingNow(); }},
            {"isCounting", [this, isSettlingNow] { return !isSettlingNow() && phaseLeft_ > 0; }},
            {"isSettling", isSettlingNow},
            {"settleLeft", [this, &time] { return timelib::format(time.settledAt() - now_); }},
            {"isPlayer", [this] { return model_->isPlayer; }},
            {"hasTeamAward",
             [this] { return model_->checkInRankByRankType(0, 0, {}) == 1 && model_->getComputetime(); }}};
  }

  // The phase's count-down is counted on the screen, not read from the clock.
  void startPhaseCount() {
    const Timed<Forming> status = model_->getFormingStatus();
    phase_ = status.status;
    const bool isRacing = phase_ == Forming::racing;
    // The other two states have nothing to count: phaseLeft_ stays 0, no timer starts, and
    // isCounting is false.
    if (!isRacing && phase_ != Forming::forming) return;
    phaseLeft_ = status.seconds;
    // With 3 seconds left the ticks give 2, 1 and 0, and the third one cancels the timer. A start
    // at 0 gives -1 on the first tick, which is why phaseLeft_ is then set back to 0.
    phaseTimer_ = root_.every(1s, [this, isRacing] {
      if (--phaseLeft_ > 0) return void(root_.update());
      phaseTimer_.cancel();
      phaseLeft_ = 0;
      if (!isRacing) return void(root_.update());
      // The phase changes before finishActivity, because that raises Topic::team, whose rebuild
      // updates the root and reads the phase label.
      phase_ = Forming::over;
      model_->finishActivity();
      root_.update();
    });
  }

  void openShop() {
    model_->reqActivityShop(whileOpen([this] { showRaceShop(view(), model_); }));
  }

  void openRewards() {
    // The inner callback updates the main screen, so hasTeamAward is worked out again once a claim
    // has changed isClaimed.
    model_->reqEnterAwardList(
        whileOpen([this] { showTeamRewards(view(), model_, whileOpen([this] { root_.update(); })); }));
  }

  // Indexed by int(phase_), so the order must follow the enumerators of Forming, and a new
  // enumerator needs a label here or the read runs past the array.
  static constexpr std::array<const char*, 4> phaseLabels{"组队倒计时：", "活动倒计时：", "活动已结束",
                                                          "今日活动已结束"};

  Prefab root_;
  Task phaseTimer_;
  Forming phase_ = Forming::forming;
  int64_t phaseLeft_ = 0, now_ = 0;
};

const RegisteredScreen<AreaHorseRaceView, AreaHorseRaceViewModel> registration{"active.areaHorseRaceView"};

}  // namespace

// Shared with the other sources of the namespace: the shop panel takes its measures and pieces
// from this same module.
PrefabModule layout() { return gFabsMgr("active.areaHorseRaceView.areaHorseRaceViewFabs"); }

Prefab createPiece(std::string_view builder, const Value& with) { return layout().create(builder, with); }

}  // namespace areaHorseRace
