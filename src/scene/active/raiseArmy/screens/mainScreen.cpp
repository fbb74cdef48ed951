// The hub of a theme. It redraws whenever the entry answer is asked again, as a screen opened from it closes.
#include "scene/active/raiseArmy/screens/mainScreen.hpp"

#include "cUI/cui.hpp"
#include "cUI/tap.hpp"
#include "data/storageData.hpp"
#include "gamelib/dialogs/backKey.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "gamelib/player/redPoint.hpp"
#include "gamelib/widgets/noticePanel.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shape.hpp"
#include "scene/active/raiseArmy/rules/phases.hpp"
#include "scene/active/raiseArmy/screens/attackEntry.hpp"
#include "scene/active/raiseArmy/screens/commanderScreen.hpp"
#include "scene/active/raiseArmy/screens/mainArmyPanel.hpp"
#include "scene/active/raiseArmy/screens/overlays.hpp"
#include "scene/active/raiseArmy/screens/rankPanel.hpp"
#include "scene/shared/chat/embed.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"
#include "util/text.hpp"

namespace raiseArmy {
namespace {

// Also the line a spectator keeps, since the talk is rewritten for participants alone.
const char* const idleTalk = "末将可为大人<text size = 20 color = '6CFF00'>招募将领</text>";

constexpr Millis bubbleHold = 3000ms, bubbleFade = 100ms;
constexpr int64_t largeArmy = 2999;

WeakeningNotice toWeakening(const NoticeRow& row) {
  return {.attacker = {row.attackerKey.area, row.attackerKey.userID, row.attacker},
          .honorID = row.honorID,
          .victimName = row.weakened,
          .weakened = double(row.power),
          .time = row.time,
          .rank = row.attackerRank};
}

// Used for the board's first rows and again on each entry answer; the order is kept, and no rows
// give an empty list.
std::vector<WeakeningNotice> toWeakenings(const std::vector<NoticeRow>& rows) {
  std::vector<WeakeningNotice> notices;
  for (const NoticeRow& row : rows) notices.push_back(toWeakening(row));
  return notices;
}

// `build()` draws the hub once, and `takeEntryAnswer()` runs at its end and again on each hub
// change to redo what the bindings leave out. The clock is a second source of change: the phase
// checks update the same nodes without a new answer. The group owns this object, so handlers that
// may run late are tied to the group's life.
class MainScreen {
 public:
  MainScreen(Node view, RaiseArmyViewModel& model, const MainViewOptions& options)
      : view_(view), model_(model), options_(options) {}

  // The order matters: the board and the army panel must exist before the first
  // `takeEntryAnswer()`, which uses both, and the details come last so that their cover lies over
  // the finished hub.
  void build() {
    const int theme = options_.iActiveID;
    RedPoint dot(concat("raiseArmy_", theme));
    // Entering clears the theme's dot; `close()` may set it again under the same key.
    if (RaiseArmyViewModel::isShowSingleRed(theme)) dot.clear();
    group_.add(newRect(_W, _H)).at(_MW, _MH).setAlpha(0.01).swallowTouches();
    root_ = group_.add(fabs().create("createDetailView", {{"theme", theme}}));
    root_.rich("_rtxtMsg").setText(idleTalk);
    createRankPanel(view_, model_, root_["_gTopRank"]);
    bobs_ = {animations::upDownAction(root_["_gRoleChat"]),
             animations::upDownAction(root_["_gBusinessChat"])};
    root_["_gChatSystem"].insert(chat::chat({.g = view_,
                                             .cType = 1,
                                             .activityType = activityBigID,
                                             .activeType = theme,
                                             .isJoin = model_.isParticipant()}));
    addBoard();
    army_.emplace(root_, model_);
    // Instant, so that `isShown()` is already true when the first entry answer decides whether to
    // show the army label.
    if (isSettled()) army_->show(true);
    bindToModel(model_, root_, bindings());
    model_.onChange(group_, Topic::hub, [this] { takeEntryAnswer(); });
    takeEntryAnswer();
    wireButtons();
    openDetailAtEntry();
  }

  // Set by `showMainView()` between construction and `build()`, which hangs everything from it.
  Node group_;

 private:
  // These read the clock at each call, so the answer can change with no change of the model.
  bool isSettled() const { return isSettlementOver(model_.tCurActiveConfig, timelib::getCurTime()); }
  bool hasEnded() const { return isPlayOver(model_.tCurActiveConfig, timelib::getCurTime()); }
  bool canRecruit() const { return model_.iCurRates >= model_.iRecruitCost; }

  // The clock's part of them is written again at each edge of a phase.
  cui::Bindings bindings() {
    // Gives both lines of the spectator's hint as a pair: the first goes above, the second below.
    const auto hint = [this] {
      return model_.getTextHint(spectatorHintKind(model_.tCurActiveConfig, timelib::getCurTime()));
    };
    cui::Bindings bindings{{"backdrop", [this] { return armyBackground(model_.iMyArmyPower); }},
                           {"hasSomeArmy", [this] { return armyBackground(model_.iMyArmyPower) == 2; }},
                           {"hasLargeArmy", [this] { return armyBackground(model_.iMyArmyPower) == 3; }},
                           {"isParticipant", [this] { return model_.isParticipant(); }},
                           {"isSpectator", [this] { return !model_.isParticipant(); }},
                           {"isPlaying", [this] { return !hasEnded(); }},
                           {"themeName", [this] { return model_.sActiveName; }},
                           {"cannons", [this] { return model_.cannonCount(); }},
                           {"hasReportNews", [this] { return model_.iShowMsgRed; }},
                           {"hintAbove", [hint] { return hint().first; }},
                           {"hintBelow", [hint] { return hint().second; }}};
    // A label whose general the answer leaves out keeps showing.
    for (int id = 1; id <= generalCount; ++id) {
      // An entry with a count of 0 hides the label. The id is captured by value because the loop
      // moves on before the binding is read.
      bindings.emplace_back(concat("hasGeneral", id), [this, id] {
        const auto general = model_.tArmy.find(id);
        return general == model_.tArmy.end() || general->second.count > 0;
      });
    }
    // One flag for each theme, of which the hub's own is true, so the prefab can show the matching
    // merchant.
    for (const Theme& theme : themes) {
      bindings.emplace_back(concat("isMerchant", theme.smallID),
                            [this, theme] { return options_.iActiveID == theme.smallID; });
    }
    return bindings;
  }

  // Markup, which a binding would show as it stands.
  void writeTalk() const {
    // The end of play is tested first, so a purse that covers the recruiting cost no longer
    // invites the player once play is over.
    const char* talk = hasEnded()     ? "大人<text size = 20 color = 'df320a'>活动已结束</text>"
                       : canRecruit() ? "<text size = 20 color = '6CFF00'>报，军饷充足可招募将领</text>"
                                      : idleTalk;
    root_.rich("_rtxtMsg").setText(talk);
  }

  void addBoard() {
    // The board gets its rows here for the first time; later answers replace them through
    // `setMiddleData()`.
    const NoticePanelOptions::Condition condition{model_.iCondition, model_.attackRank};
    const auto fetch = [this](Fn<void(const Value&)> done) { model_.reqNoticeBoard(done); };
    board_ = gFabInit::createNoticePanel(
        {.initData = toWeakenings(model_.firstGGMsg),
         .condition = condition,
         .checkMoreFunc = fetch,
         .tActiveConfig = model_.tCurActiveConfig,
         .isJoin = model_.isParticipant(),
         .funFight = group_.whileAlive(
             [this](const AttackTarget& target, const Rank& rank) { boardAttack(target, rank); }),
         .isCanAttack = [this](const Rank& rank) { return model_.isCanAttack(rank) == Reach::within; }});
    group_.insert(board_);
    board_.at(_MW, _H);
  }

  // A board row brings the attacker's rank; a remembered target comes without one and counts as in range.
  void boardAttack(const AttackTarget& target, const Rank& rank) {
    // The handle is copied so that closing the board needs nothing from this screen. The same
    // callback serves the asker and the weapon check.
    const NoticePanel board = board_;
    const Callback closeBoard = [board] { board.checkMore(); };
    enterAttack(view_, model_,
                {.target = {target.userID, target.area},
                 .name = target.name,
                 .reach = rank.isKnown() ? model_.isCanAttack(rank) : Reach::within,
                 .insertInto = group_,
                 .closeAsker = closeBoard,
                 .onWeaponOk = closeBoard,
                 .onComplete = [this] { reload(); }});
  }

  // Passes no callback: the answer comes back through the hub listener that `build()` registers.
  void reload() { model_.reqReload(); }

  void wireButtons() {
    // Skips the slide, so the panel is already out of the way when the next screen opens over the
    // hub.
    const auto hidePanel = [this] {
      if (army_->isShown()) army_->hide(true);
    };
    // The screen opens in the answer to its request, not on the press, so it finds its data in the
    // model. The answer is tied to the group, as the hub may have been closed in the meantime. The
    // other buttons below follow the same pattern.
    const auto openCommander = [this, hidePanel](int page) {
      gMusic::playEffect("button");
      hidePanel();
      model_.reqEnterCommander(
          group_.whileAlive([this, page] { showCommanderView(view_, model_, {.iOpenIndex = page}); }));
    };
    root_.button("_btnCommander").onRelease([openCommander] { openCommander(2); });
    // The merchant's button is named after the theme, such as `btn241`, and opens page 1, the
    // missions; the commander's opens page 2, recruiting.
    root_["_gBusiness"].f(concat("btn", options_.iActiveID)).as<cui::Button>().onRelease([openCommander] {
      openCommander(1);
    });
    gUI::onClick(root_["_btnAttack"], [this, hidePanel] {
      hidePanel();
      model_.reqGetQuaryList(group_.whileAlive([this] { showQueryView(view_, model_, group_); }));
    });
    gUI::onClick(root_["_btnDetail"], [this, hidePanel] {
      hidePanel();
      model_.reqEnterRankDetail(group_.whileAlive([this] { showDetailView(view_, model_, [] {}); }));
    });
    gUI::onClick(root_["_btnMsg"], [this, hidePanel] {
      hidePanel();
      model_.reqGetDefendMsg(group_.whileAlive([this] { showMessageView(view_, model_, group_); }));
    });
    gUI::onClick(root_["_btnClose"], [this] { close(); });
    gUI::sceneJump(group_, backIndex::activity + 1, [this] {
      gMusic::playEffect("button");
      close();
    });
  }

  // Once the settlement is over, the three rank kinds are tried in turn and the first that answers
  // 1 sets the dot and saves it. The dot belongs to the whole theme, so one hit is enough and the
  // loop stops.
  void close() {
    const int theme = options_.iActiveID;
    if (isSettled()) {
      for (int kind = 1; kind <= 3; ++kind) {
        if (model_.checkInRankByRankType(theme, kind) != 1) continue;
        RedPoint(concat("raiseArmy_", theme)).setFlag(true);
        storageData::saveRedPointData();
        break;
      }
    }
    // Copied out first: removing the group ends this object and its options with it. Nothing after
    // the removal may touch a member.
    const Callback onComplete = options_.onComplete;
    if (options_.isReturnListView) group_.removeSelf();
    if (onComplete) onComplete();
  }

  // The details open by themselves at the first entry into a theme; the bubbles settle once they close.
  void openDetailAtEntry() {
    if (!model_.takeFirstDetails(options_.iActiveID)) return;
    // Set after the first entry answer has been taken. Until the bubbles settle it keeps later
    // answers from changing the commander's bubble.
    isFirstTime_ = true;
    // Takes the touches meant for the hub while the request is out and the details are up. The
    // lift is also passed as the request's second callback, so the cover can go without the
    // details having opened.
    const Node cover = group_.add(newRect(_W, _H)).at(_MW, _MH).setAlpha(0.01).swallowTouches();
    const Callback lift = [cover] { cover.removeSelf(); };
    model_.reqEnterRankDetail(group_.whileAlive([this, lift] {
      showDetailView(view_, model_, group_.whileAlive([this, lift] {
        lift();
        settleBubbles();
      }));
    }),
                              lift);
  }

  void settleBubbles() {
    // After the end of play nothing is faded, and the first-time flag stays set, which leaves the
    // commander's bubble to `checkParticipantPhase()`.
    if (hasEnded()) return;
    fadeUnless(root_["_gBusinessChat"], model_.isCompleteTask);
    fadeUnless(root_["_gRoleChat"], canRecruit());
    isFirstTime_ = false;
  }

  // A fade due once play has ended would hide what the end of play has just shown.
  void fadeUnless(Node bubble, bool isShown) {
    // The bubble is first shown in full. If it is not to stay, it holds for 3 seconds and fades in
    // a tenth of one. The end of play is tested when the fade is due: if play ends 2 seconds into
    // the hold, the bubble stays.
    bubble.setAlpha(1);
    if (isShown) return;
    bubble.after(bubbleHold, [this, bubble] {
      if (!hasEnded()) bubble.to({.time = bubbleFade, .alpha = 0});
    });
  }

  // What the bindings do not show: the music, the board, the growth told once, the army's rows, the clock.
  void takeEntryAnswer() {
    // Brings the hub's music back after a screen with its own, such as the commander's.
    gMusic::rePlayBGM("raidFight");
    board_.setMiddleData(toWeakenings(model_.firstGGMsg));
    board_.func_refreshTopMsg();
    root_["_gAllArmyLab"].setVisible(!army_->isShown());
    // A spectator stops here, with no growth, rows or talk to write. The two roles also watch the
    // clock with different edges, closed for a spectator and half-open for a participant.
    if (!model_.isParticipant()) return watchPhase([this] { writeHint(); }, ActivityTime::closed);
    // A converted amount of zero or less opens no panel.
    if (const int64_t converted = model_.takeOverRates(); converted > 0) showGrowthOverview(converted);
    army_->fillRows();
    writeTalk();
    if (!isFirstTime_) root_["_gRoleChat"].setAlpha(canRecruit() ? 1 : 0);
    // Comes last because, once play has ended, its check overrides the talk and the bubble written
    // just above.
    watchPhase([this] { checkParticipantPhase(); }, ActivityTime::halfOpen);
  }

  // Started by the first entry answer; the later ones check once more. The participant's check is done once
  // the settlement is over.
  void watchPhase(Callback check, ActivityTime::Edges edges) {
    // Runs on each entry answer, even after the watch is done; the flag below keeps the timers
    // from being registered a second time.
    check();
    if (isWatching_) return;
    isWatching_ = true;
    const Callback recheck = [this, check] {
      if (!isWatchDone_) check();
    };
    // For example, with `iEnd` at 1000 and `settledAt()` at 1200, one more check is due at 1200,
    // or at 1201 when the edges count the last second as part of the settlement. With
    // `settledAt()` at 900 no extra timer is set.
    const ActivityTime& time = model_.tCurActiveConfig;
    time.onPhaseChange(group_, [recheck](ActivityTime::Phase) { recheck(); }, edges);
    // A settlement that outlasts the end of claiming ends after the clock's last edge.
    if (time.settledAt() > time.iEnd)
      gFunc::atSecond(group_, time.settledAt() + (edges.settlement == LastSecond::included), recheck);
  }

  // Goes as far as the phase allows. During play it just updates the bindings; after the end it
  // also fixes the talk and the bubble; once the settlement is over it puts the army panel in
  // place and marks the watch done, so later edges change nothing.
  void checkParticipantPhase() {
    root_.update();
    if (!hasEnded()) return;
    writeTalk();
    root_["_gRoleChat"].setAlpha(1);
    // Index 0 is the commander's bubble, as stored in `build()`; the merchant's keeps bobbing.
    bobs_[0].cancel();
    if (!isSettled()) return;
    army_->show(true);
    isWatchDone_ = true;
  }

  void writeHint() {
    const int kind = spectatorHintKind(model_.tCurActiveConfig, timelib::getCurTime());
    // Hint kind 1 asks for the ranks, and the answer calls this method again. The flag is set
    // before the request goes out, so that second call does not ask once more.
    if (kind == 1 && !hasAskedRanks_) {
      hasAskedRanks_ = true;
      model_.reqEnterRankDetail(group_.whileAlive([this] { writeHint(); }));
    }
    // Rewrites the two hint lines, whose bindings work the hint out again from the clock and the
    // model.
    root_.update();
  }

  void showGrowthOverview(int64_t converted) {
    const Node overlay = group_.add(newGroup());
    // A mask, not a button: a press must not shrink it, and it takes every touch under the panel.
    const Node dim = cui::newMaskLayer(overlay, fabs().number("overviewDim"));
    const Prefab panel =
        overlay.add(fabs().create("createOverView")).at(_MW, _MH - fabs().number("overviewLift"));
    panel.fill("_rtxt1", statLabel(options_.iActiveID, model_.sActiveName), model_.iIncrease);
    panel.fill("_rtxt2", converted);
    animations::popIn(panel);
    // The flag is shared because a lambda's own captures are constant here.
    gFunc::touchRelease(dim, [overlay, panel, isClosing = std::make_shared<bool>(false)] {
      // The exchange returns the old value, so the first touch closes the panel and a second one
      // during the pop-out is ignored; otherwise the pop-out and the removal would be started
      // twice.
      if (std::exchange(*isClosing, true)) return;
      gMusic::playEffect("button");
      animations::popOut(panel, {.onComplete = [overlay] { overlay.removeSelf(); }});
    });
  }

  Node view_;
  RaiseArmyViewModel& model_;
  MainViewOptions options_;
  Prefab root_;
  NoticePanel board_;
  // Optional because it needs `root_`, which has its prefab only from `build()` on.
  std::optional<ArmyPanel> army_;
  std::array<Task, 2> bobs_;
  bool isWatching_ = false, isWatchDone_ = false, isFirstTime_ = false, hasAskedRanks_ = false;
};

}  // namespace

// The bounds are inclusive: 0 or less gives 1, from 1 to 2999 gives 2, and 3000 gives 3. The
// backdrop and the two army flags of the hub rest on these numbers.
int armyBackground(int64_t power) {
  if (power <= 0) return 1;
  return power <= largeArmy ? 2 : 3;
}

// Themes 241 and 243 put "红颜" before the name; any other id returns the name unchanged.
std::string statLabel(int smallType, const std::string& statName) {
  return smallType == 241 || smallType == 243 ? "红颜" + statName : statName;
}

void showMainView(Node view, RaiseArmyViewModel& model, const MainViewOptions& options) {
  const Node group = view.add(newGroup());
  // The group makes and owns the hub, so the hub gets its group afterwards. This has to happen
  // before `build()`, which adds its first nodes to it.
  MainScreen& hub = group.own<MainScreen>(view, model, options);
  hub.group_ = group;
  hub.build();
}

}  // namespace raiseArmy
