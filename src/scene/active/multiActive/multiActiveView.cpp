/*
 * Puts up the entry screen of one activity theme and leads on to the item store, the play view,
 * the score exchange and the rank awards. The main view loads a cross-server or local prefab
 * first, hangs buttons and the opening countdown on it, and binds it to the model last. The
 * countdown and the bindings share the day status, the opening time and the last tick, so each
 * tick only updates those and refreshes the root.
 */
#include "cUI/prefab.hpp"
#include "cUI/tap.hpp"
#include "gamelib/dialogs/rules.hpp"
#include "gamelib/fileCache/packs.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "scene/active/multiActive/itemStore.hpp"
#include "scene/active/multiActive/multiActiveViewModel.hpp"
#include "scene/active/multiActive/playView.hpp"
#include "scene/active/multiActive/rankAwards.hpp"
#include "scene/active/multiActive/scoreExchange.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"
#include "util/numlib.hpp"
#include "util/stringUtil.hpp"

namespace multiActive {
namespace {

Prefab createPiece(std::string_view builder) {
  return gFabsMgr("active.multiActiveView.multiActiveViewFabs").create(builder);
}

const RuleTexts rules{
    {"", "1.活动期间使用活动道具获取奖励道具与积分，积分可兑换道具，活动结束后根据分数排名结算奖励；"},
    {"", "2.活动结束积分不清空，各主题积分单独保存；"},
    {"", "3.活动结束后开启领奖；"},
    {"", "4.活动期间退出联盟，将从联盟活动分数中扣除退盟玩家产生的个人活动分数。"}};

class MultiActiveView : public ModelScene<MultiActiveViewModel> {
  void create(const SceneParams&) override {
    // Without an entry answer the model has no counts, schedule or tiers mapped, so nothing may be
    // built from it.
    if (!model_->hasEntry()) return leaveTheme();
    gMusic::rePlayBGM("find");
    createMainView();
    model_->getActivePropPath();
  }

  // Back where the theme was opened from; also where an opening without an entry answer goes.
  void leaveTheme() const {
    model_->isFromList ? gFunc::gotoScene("active.newMultiActiveView") : gUI::homeORmap();
  }

  void createMainView() {
    // Follows the flag fixed at the opening, which also picks the rule button and the form of the
    // rank limit below.
    const bool isCross = model_->isAreaFlag;
    // Must be set before the helpers below run, since they look up their nodes in it.
    root_ = view().add(createPiece(isCross ? "createCrossServerView" : "createLocalView"));
    root_.image("_imgBg").setPicture({folder() + "bg1.jpg", BaseDir::documents});
    createItemButton();
    createEnterButton();
    root_["_gRule"].add(gUI::createRuleBtn(isCross ? 21 : 19, rules));
    // Runs before the bindings are made, so they read the real day status and not the field's
    // initial `open`.
    watchOpening();
    createBottomButtons();
    // Held only when the entry reply carried a limit table; the strip takes an int, so the 64-bit
    // limit is narrowed first.
    if (model_->rankLimit) {
      using Form = phaseStrip::RankLimitOptions::Form;
      root_["_gRankLimit"].add(phaseStrip::createRankLimit(
          {.rankLimit = mathlib::heldTo<int>(model_->rankLimit->first),
           .isMultiAc = isCross ? Form::crossServerMultiActivity : Form::multiActivity}));
    }
    gUI::sceneJump(view(), backIndex::activity, [this] { close(); });
    leaveWith(root_["_btnClose"], [this] { close(); });
    bindToModel(*model_, root_, bindings());
  }

  cui::Bindings bindings() {
    // The bindings keep a reference into the model, so a schedule loaded later into the same
    // object shows at the next update.
    const ActivityTime& time = model_->timeConfig;
    cui::Bindings bindings{{"firstDay", [&time] { return timelib::formatDate(time.aStart); }},
                           {"lastDay", [&time] { return timelib::formatDate(time.aEnd); }},
                           {"firstHour", [&time] { return time.pStart; }},
                           {"lastHour", [&time] { return time.pEnd; }},
                           {"name", [&time] { return time.name; }},
                           {"plain", [&time] { return time.row["plain"].text(); }},
                           {"hasItemNews", [this] { return model_->getPropRed(); }},
                           {"hasRankNews", [this] { return model_->isExistRed == 1; }},
                           {"isOpen", [this] { return day_ == Day::open; }},
                           {"isClosed", [this] { return day_ != Day::open; }},
                           {"startLine", [this] { return startLine(); }},
                           {"startColor", [this] { return day_ == Day::over ? "ended" : "waiting"; }}};
    // The area list is filled from the theme's group when a cross-server theme opens.
    if (model_->isAreaFlag) {
      bindings.emplace_back(
          "areas", [this] { return stringUtil::join(numlib::quSortConnact(model_->areaList), "、"); });
    }
    return bindings;
  }

  std::string folder() const {
    return gFileCache::packFolder(gFileCache::LoadType::active, model_->activeID) + "/";
  }

  void createItemButton() {
    const Node button = root_["_btnItem"];
    root_.image("_imgItem").setPicture({folder() + "btn1.png", BaseDir::documents});
    animations::breathingScale(button, {.showScale = 1, .hideScale = 0.95});
    // Stamps today's check before the bindings read the item dot. From then on the dot stays lit
    // today only if some pack can still be bought.
    model_->setPropRed();
    gFunc::setTap(button, [this] {
      gMusic::playEffect("button");
      showItemStore(view(), model_, {});
    });
  }

  void createEnterButton() {
    const Node button = root_["_btnEnter"];
    root_.image("_imgEnter").setPicture({folder() + "btn2.png", BaseDir::documents});
    animations::breathingScale(button, {.showScale = 1, .hideScale = 0.95});
    gFunc::setTap(button, [this] {
      gMusic::playEffect("button");
      activeView(view(), model_);
    });
  }

  // The entry opens once, when the day's hours begin; an opened entry stays open.
  void watchOpening() {
    const auto [status, seconds] = model_->getTimeStatus();
    day_ = status;
    // An open or finished day needs no timer; `opensAt_` then stays 0, and `startLine` returns
    // before reading it.
    if (status != Day::notYet) return;
    // Kept as a point in time, so the remaining seconds come from a subtraction and late ticks
    // cannot make the countdown drift.
    opensAt_ = timelib::getCurTime() + seconds;
    countdown_ = gFunc::everySecond(view(), [this](int64_t now) {
      // Stored so that the text shows the same second that the check below uses.
      now_ = now;
      if (now >= opensAt_) {
        day_ = Day::open;
        countdown_.cancel();
      }
      root_.update();
    });
  }

  // Before the first tick `now_` is empty and the current time stands in. With an opening at 1000
  // and a tick at 940, the text shows 60 seconds formatted.
  std::string startLine() const {
    if (day_ == Day::over) return "活动已结束";
    if (day_ == Day::open) return "";
    return concat("活动开始倒计时：", timelib::format(opensAt_ - now_.value_or(timelib::getCurTime())));
  }

  void createBottomButtons() {
    root_.button("_gExchange/btn").onRelease([this] {
      gMusic::playEffect("button");
      showScoreExchange(view(), model_);
    });
    root_.button("_gRankAward/btn").onRelease([this] {
      gMusic::playEffect("button");
      // The awards view is shown from the reply, so it starts with fresh standings and claim
      // states.
      model_->reqOwnStanding(whileOpen([this] { showRankAwards(view(), model_); }));
    });
    // Asked once without a callback, just to refresh the standings and the rank dot while the
    // screen is up.
    model_->reqOwnStanding();
  }

  void close() const {
    gMusic::playEffect("button");
    leaveTheme();
  }

  Prefab root_;
  // Held as a member so that the tick itself can cancel it once the entry opens.
  Task countdown_;
  Day day_ = Day::open;
  // Has a meaning only while `day_` is `notYet`.
  int64_t opensAt_ = 0;
  std::optional<int64_t> now_;
};

// Constructed during static initialisation, which makes the scene known under this name.
const RegisteredScreen<MultiActiveView, MultiActiveViewModel> scene{"active.multiActiveView"};

}  // namespace
}  // namespace multiActive
