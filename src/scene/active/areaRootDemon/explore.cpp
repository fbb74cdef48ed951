// The explore screen: the finds left, the explores and their cool-down, the ticker and the watch on the
// hours.
#include "gamelib/awards/itemFrame.hpp"
#include "gamelib/dialogs/rules.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/media/skeletalRole.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/prop.hpp"
#include "model/queries.hpp"
#include "model/userModel.hpp"
#include "scene/active/areaRootDemon/config.hpp"
#include "scene/active/areaRootDemon/rules.hpp"
#include "scene/active/areaRootDemon/screens.hpp"
#include "scene/shared/boss/rankPanels.hpp"
#include "scene/shared/chat/embed.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"

namespace areaRootDemon {
namespace {

constexpr int exploreIndex = 7, captionedRuleButton = 21;
// One ticker step; the row moves one unit in each, 50 units a second.
constexpr Millis tickerStep = 20ms;

std::string nameOfProp(int propID) { return propModel::getPropName(propID); }

// Controls the explore screen. Server answers land in the model, and the refresh methods then
// rebuild their own part of the screen from it: info plate, rank strip, buttons or ticker.
// Callbacks are wrapped in whileAlive, so an answer that comes after the screen has gone is
// dropped.
class ExploreScreen {
 public:
  ExploreScreen(Prefab root, Model model, Callback onLeave)
      : root_(root), model_(std::move(model)), onLeave_(std::move(onLeave)) {
    if (gUI::hasSkeletalRole("fire")) root_["_gFire"].add(gUI::newSkeletalRole({.sprineName = "fire"}));
    root_["_gRule"].add(gUI::createRuleBtn(captionedRuleButton, model_->getTxtRule()));
    refreshInfo();
    refreshRank();
    // Explore and purchase buttons are built for players alone; the listener rebuilds them when a
    // cool-down gives back an explore.
    if (model_->isPlayer()) {
      model_->onChange(root_, Topic::explores, [this] { refreshBtn(); });
      refreshBtn();
    }
    bindToModel(*model_, root_, bindings());
    // The countdown runs for spectators alone, as the timeLeft label is all that it moves.
    if (model_->isSpectator())
      spectatorTimer_ = gFunc::everySecond(root_, [this](int64_t) { tickSpectator(); });
    gUI::onRelease(root_["_btnIntel"], [this] { openIntel(); });
    refreshNotice();
    const Node chat = chat::chat({.g = root_, .activityType = 9, .activeType = model_->activeType()});
    root_.add(chat).setAnchor(0.5, 0.5).at(root_["_gChat"].position());
    // Captures a copy of the root and not this object, since the removal ends the screen that owns
    // it.
    gUI::sceneJump(root_, exploreIndex, [root = root_] {
      gMusic::playEffect("button");
      root.removeSelf();
    });
    gUI::onClick(root_["_top/btnClose"], [root = root_] { root.removeSelf(); });
    // Checked once now, in case the window has already shut, then again at each change of the
    // window. Once the notice has been shown, nullopt ends the watch.
    watchHours();
    gFunc::atEachChange(
        root_,
        [this](int64_t now) { return isHoursShut_ ? std::nullopt : nextWindowChange(model_->time, now); },
        [this] { watchHours(); });
    // Last, so that the popup for a find left over from before opens on a finished screen.
    reopenPending();
  }

 private:
  // Rebuilds the plate from scratch. Once the empress is dead, another piece with the killer's
  // name and area takes the place of the usual one.
  void refreshInfo() {
    const Node holder = root_["_gInfo"];
    holder.removeChildren();
    const std::vector<Remaining>& left = model_->remaining;
    const auto leftOf = [&left](int first, int last) {
      double sum = 0;
      // Ids count from 1 and the vector from 0, so enemies 2 to 7 read slots 1 to 6. A list
      // shorter than the range is summed as far as it goes.
      for (int id = first; id <= last && id <= int(left.size()); ++id) sum += left[size_t(id) - 1].left;
      return sum;
    };
    const Remaining empress = left.empty() ? Remaining{} : left.front();
    // An empty list means that nothing is known yet, so it must not count as a kill even though
    // the default row may hold zero.
    const bool isKilled = !left.empty() && empress.left <= 0;
    const Value with{
        {"boss", tables().npc(empressID).name}, {"share", empressShare(empress.left)},
        {"enemies", leftOf(2, lastEnemyID)},    {"chests", leftOf(lastEnemyID + 1, lastChestID)},
        {"killer", empress.killerName},         {"killerArea", gFunc::getPlatString(empress.killerArea)}};
    const Prefab info =
        holder.add(createPiece(isKilled ? "createInfoKilled" : "createInfo", with)).as<Prefab>();
    // A long killer's name widens the plate.
    const Node plate = info["_imgPlate"];
    // Measured after the piece is built, since the width depends on the name that was filled in.
    if (isKilled && info["_txtKiller"].width() > plate.width())
      plate.setWidth(fabs().number("wideKillerPlate"));
    animations::upDownAction(info);
  }

  void refreshRank() { boss::createRankStrip(root_["_gRank"], model_); }

  cui::Bindings bindings() {
    // Shared enemies are flagged for players alone, and just while the pool holds at least one.
    return {{"isPlayer", [this] { return model_->isPlayer(); }},
            {"isSpectator", [this] { return model_->isSpectator(); }},
            {"hasSharedEnemies", [this] { return model_->isPlayer() && model_->allianceCurNum > 0; }},
            {"timeLeft", [this] { return timelib::format(spectatorSecondsLeft()); }}};
  }

  int64_t spectatorSecondsLeft() const {
    return std::max<int64_t>(model_->time.aEnd - timelib::getCurTime(), 0);
  }

  void tickSpectator() {
    // Updated before the test, so the label shows zero before the timer stops.
    root_.update();
    if (spectatorSecondsLeft() == 0) spectatorTimer_.cancel();
  }

  // The explore button while explores are left, else the purchase and the cool-down.
  void refreshBtn() {
    const Node area = root_["_gButtons"];
    area.removeChildren();
    // The old timer holds the button that was just removed, so it must stop before a new one is
    // built.
    coolDown_.cancel();
    const std::optional<OfficeConfig> office = userModel::getOfficeCfg();
    // Without an office entry the cool-down has no span and ends at nextExploreTime itself.
    const int64_t span = office ? office->areaDemonSpanSeconds : 0;
    if (model_->exploreTime > 0) {
      const Prefab button =
          area.add(createPiece("createExploreButton", {{"explores", model_->exploreTime}})).as<Prefab>();
      animations::breathingScale(button["_btnGo"]);
      gUI::onRelease(button["_btnGo"], [this] { explore(); });
      return;
    }
    const Prefab button = area.add(createPiece("createBuyButton")).as<Prefab>();
    animations::breathingScale(button["_btnGo"]);
    gUI::onRelease(button["_btnGo"], [this] { buyExplore(); });
    const auto secondsLeft = [this, span] {
      // Counts from the stored time plus the office's span: 1000 + 600 at time 1200 leaves 400
      // seconds.
      return mathlib::subtracted(mathlib::added(model_->nextExploreTime, span), timelib::getCurTime());
    };
    button.bind({{"coolDown", [secondsLeft] { return timelib::format(secondsLeft()); }}});
    // Updates the label while time is left. At zero it stops the timer and regains one explore,
    // and the explores listener then swaps this button for the explore one.
    const auto tick = [this, button, secondsLeft](int64_t) {
      if (secondsLeft() > 0) return void(button.update());
      coolDown_.cancel();
      model_->regainExplore();
    };
    // Run once at once, so the label need not wait a second and a cool-down that is already over
    // pays out immediately.
    tick(timelib::getCurTime());
    // That first tick may have raised the count from 0 to 1; the timer must not start then, or it
    // would regain another explore.
    if (model_->exploreTime <= 0) coolDown_ = gFunc::everySecond(root_, tick);
  }

  void explore() {
    if (!checkTime(root_, *model_)) return;
    // A full pool asks first: 20 of 20 shows the question, 19 of 20 goes straight on. Confirming
    // explores anyway, while the cancel button leads to the shared list.
    if (model_->allianceMaxNum <= model_->allianceCurNum) {
      gUI::showTextOption({.texts = {"区服共享敌军已达到上限", "是否先前往铲除已共享敌军？"},
                           .okListener = root_.whileAlive([this] { sendExplore(); }),
                           .cancelListener = root_.whileAlive([this] { openList(false); }),
                           .okText = "继续探索",
                           .cancelText = "前往",
                           .parent = root_});
      return;
    }
    sendExplore();
  }

  // Sends the request and opens the popup that fits the find. The button is rebuilt before the
  // popup opens, as the answer may carry a new count of explores.
  void sendExplore() {
    model_->reqExplore(root_.whileAlive([this] {
      root_.update();  // the answers tell no change: the intel dot is written where they land
      const ExploreInfo& found = model_->exploreInfo;
      // Nothing found leaves the buttons as they are and opens no popup.
      if (found.npcType == Found::nothing) return void(gUI::toast("本日敌军已全部击杀！"));
      refreshBtn();
      const FoundOptions options{.host = root_,
                                 .model = model_,
                                 .npcID = found.npcID,
                                 .npcIndex = found.npcIndex,
                                 .onDone = root_.whileAlive([this] { refreshAll(true); })};
      if (found.npcType == Found::enemy) return createEnemyFoundView(options);
      createChestFoundView(options);
    }));
  }

  void buyExplore() {
    if (!checkTime(root_, *model_)) return;
    // The price follows from the purchases already made and is fixed here, so the amount shown is
    // the amount tested on confirming.
    const int64_t price = explorePrice(model_->buyExploreTimes);
    gNewUI::createItemFrame({.format = Award::gold(userModel::data().gold),
                             .num = price,
                             .text1 = "是否消耗",
                             .text2 = "购买一次探索次数",
                             .okListener = root_.whileAlive([this, price] {
                               // Gold is read again on confirming, since it may have changed while
                               // the dialog was open.
                               if (price > userModel::data().gold)
                                 return void(gUI::toast("元宝不足，无法购买！"));
                               model_->reqBuyExploreTimes(root_.whileAlive([this] {
                                 coolDown_.cancel();
                                 refreshNotice();
                                 refreshInfo();
                                 refreshBtn();
                               }));
                             })});
  }

  void openIntel() {
    if (!checkTime(root_, *model_)) return;
    // The list opens on the answer, so it starts from fresh data.
    model_->reqAllianceEnemy(1, root_.whileAlive([this] { openList(true); }));
  }

  // The flag decides whether the rank strip is rebuilt too when the list calls back; ticker and
  // info plate are refreshed either way.
  void openList(bool withRank) {
    createSharedEnemyView(root_, model_, root_.whileAlive([this, withRank] {
      root_.update();
      refreshNotice();
      refreshInfo();
      if (withRank) refreshRank();
    }));
  }

  // The ticker and the info plate are refreshed first; without the flag it stops there and leaves
  // bindings and rank strip alone.
  void refreshAll(bool withRank) {
    refreshNotice();
    refreshInfo();
    if (!withRank) return;
    root_.update();
    refreshRank();
  }

  void reopenPending() {
    const int npcID = model_->lastNpcID, npcIndex = model_->lastNpcIndex;
    // A zero in either field means that no find is waiting.
    if (npcID == 0 || npcIndex == 0) return;
    FoundOptions found{.host = root_, .model = model_, .npcID = npcID, .npcIndex = npcIndex};
    if (!isEnemy(npcID)) return createChestFoundView(found);
    found.onDone = root_.whileAlive([this] { refreshAll(false); });
    createEnemyFoundView(found);
  }

  // The ticker runs on from where it was.
  void refreshNotice() {
    // The old timer goes first, or two of them would move the row at double speed.
    ticker_.cancel();
    const ScrollView scroll = root_.scroll("_scrollNotice");
    const Point from = fabs().point("tickerFrom");
    // The row is created once and later just refilled, which is how its position survives a
    // refresh.
    if (!row_) row_ = scroll.add(newGroup()).at(from);
    row_.removeChildren();
    double x = 0;
    const double gap = fabs().number("tickerGap");
    const Tables& config = tables();
    for (const Notice& notice : model_->notices) {
      const std::string line =
          noticeText(notice, config.npc(notice.npcID).name, gFunc::getPlatString(notice.area), nameOfProp);
      const Node text = row_.add(createPiece("createNotice", {{"line", line}})).at(x, 0);
      // Lays the notices end to end: widths of 200 and 150 with a gap of 50 start at 0 and 250 and
      // give a length of 400.
      x += text.width() + gap;
    }
    const double length = x;
    const bool hasNotices = !model_->notices.empty();
    ticker_ = row_.every(tickerStep, [row = row_, length, hasNotices, from] {
      row.setX(row.x() - 1);
      // Once the whole length has passed the scroll's origin, the row returns to its starting
      // point.
      if (hasNotices && row.x() < -length) row.setX(from.x);
    });
  }

  // The flag is set before the dialog opens, so later calls return early and the notice cannot
  // appear twice. Confirming runs onLeave_, which leaves the event and not just this screen.
  void watchHours() {
    if (isHoursShut_ || model_->getTimeStatus().status == boss::Window::open) return;
    isHoursShut_ = true;
    gUI::showTextOption(
        {.texts = {"今日活动已结束"}, .okListener = onLeave_, .showType = ShowType::okOnly, .parent = root_});
  }

  const Prefab root_;
  const Model model_;
  const Callback onLeave_;
  Node row_;
  Task coolDown_, ticker_, spectatorTimer_;
  bool isHoursShut_ = false;  // told once
};

}  // namespace

// The screen node owns its controller, so whoever removes the node also ends its timers and
// callbacks.
Node createExploreView(Node root, Model model, Callback onLeave) {
  const Prefab screen = root.add(createPiece("createExploreView")).as<Prefab>();
  screen.own<ExploreScreen>(screen, std::move(model), std::move(onLeave));
  return screen;
}

void showTimeOver(Node host) {
  // Confirming removes the host itself, so the caller's screen closes with the notice.
  gUI::showTextOption({.texts = {"活动时间已结束"},
                       .okListener = [host] { host.removeSelf(); },
                       .showType = ShowType::okOnly,
                       .parent = host});
}

// The gate in front of actions on the explore screen and its popups. It plays the button sound for
// the caller, and on false it has already shown the notice, so callers just return.
bool checkTime(Node host, const AreaRootDemonViewModel& model) {
  gMusic::playEffect("button");
  if (model.mayAct()) return true;
  showTimeOver(host);
  return false;
}

}  // namespace areaRootDemon
