/*
 * Runs the award side of an activity strip on a one-second timer and hands the current phase to
 * the rank part. A tick refreshes the count-down and, once the end of the phase has passed, calls
 * evaluate, which works out the phase anew, lets the matching show method fill shown_ and then
 * updates the bound texts. Strips of one container share StripMarks, through which a rebuilt strip
 * knows what an earlier one has seen. The free functions at the end serve the stamp's animation
 * and screens that have no strip.
 */
#include "cUI/gColor.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "model/userModel.hpp"
#include "scene/shared/phaseStrip/rankPart.hpp"
#include "scene/shared/phaseStrip/texts.hpp"
#include "tools/animations.hpp"
#include "tools/layout.hpp"
#include "tools/timelib.hpp"
#include "util/logging.hpp"

namespace phaseStrip {
namespace {

void showEndAndLeave() {
  gUI::showTextOption(
      {.texts = {tStr::awardTimeOver}, .okListener = [] { gUI::homeORmap(); }, .showType = ShowType::okOnly});
}

// A team rank that is present, even 0, marks a team activity and overrides the noJoinText option.
const char* noJoinTextOf(const StripOptions& options) {
  if (options.iTeamRank) return tStr::noInTeam;
  switch (options.noJoinText) {
    case NoJoinText::notJoined: return tStr::noJoinText;
    case NoJoinText::noCertificateToClaim: return tStr::noCertificates2;
    case NoJoinText::noCertificate: break;
  }
  return tStr::noCertificates;
}

Value inkOf(Color color) { return Value::list({color.r, color.g, color.b, color.a}); }

class Strip {
 public:
  Strip(Node root, const StripOptions& options)
      : options_(options),
        model_(options.model),
        marks_(options.marks ? options.marks : std::make_shared<StripMarks>()),
        rankPart_(root, options_),
        button_(createStripButton(options, tStr::receiveAwards, options.btnNewType ? 0 : options.btnType)) {
    root.insertWithTag("btnAward", button_.at(stripLayout().point("awardAt")));
    // The button starts disabled until a phase enables it. Whether a tap votes or claims is
    // decided at the tap, not when the caption was set.
    setUsable(button_.onRelease([this] { isVoteOpen() ? options_.onVote() : options_.onClaim(); }), false);
    texts_ = root.add(createPiece("createAwardSide", options)).at(button_.position());
    shown_.statusInk = shown_.timeInk = inkOf(options.rankColor);
    texts_.bind(bindings());
    const double inset = stripLayout().number("redDotInset");
    // The dot sits in from the button's corner: a button of 100 by 40 with an inset of 5 puts it
    // at 45, -15 from the button's middle.
    texts_["_imgRed"].at(button_.width() / 2 - inset, inset - button_.height() / 2);
    texts_["_txtMvp"].setY(button_.height() / 2 + stripLayout().number("mvpGap"));
    // The timer has to exist before evaluate runs, because a strip built after the end cancels it
    // straight away in showOver.
    timer_ = root.every(1s, [this] { tick(); });
    evaluate();
  }

 private:
  // What the award side shows, as the phase last left it.
  struct Shown {
    // An empty timeLeft means that no count-down is running, and tick relies on that.
    std::string status, timeLeft, mvp, refusal;
    Value statusInk, timeInk;
    bool isRefused = false, hasRedDot = false;
  };

  // The lambdas read shown_ afresh, so a change to it needs a texts_.update() to reach the screen.
  cui::Bindings bindings() {
    return {{"status", [this] { return shown_.status; }},
            {"statusInk", [this] { return shown_.statusInk; }},
            {"timeLeft", [this] { return shown_.timeLeft; }},
            {"timeInk", [this] { return shown_.timeInk; }},
            {"mvp", [this] { return shown_.mvp; }},
            {"refusal", [this] { return shown_.refusal; }},
            {"isRefused", [this] { return shown_.isRefused; }},
            {"hasRedDot", [this] { return shown_.hasRedDot; }}};
  }

  // An isMvpGet that is left out also differs from 1 and so does not close the vote.
  bool isVoteOpen() const {
    return userModel::data().isOpenMvpVote.isOn() && options_.isMvpGet != 1 && options_.onVote;
  }
  bool canVoteEarly() const {
    return !options_.noJoin && userModel::data().openMvpVoteTuning.isOn() && isVoteOpen();
  }

  // Waiting and over yield 0, which the clock has long passed, so a waiting strip is evaluated
  // again on every tick until the activity starts.
  int64_t phaseEnd() const {
    const ActivityTime& time = options_.timeConfig;
    return phase_ == Phase::running    ? time.aEnd
           : phase_ == Phase::settling ? time.settledAt()
           : phase_ == Phase::claiming ? time.iEnd
                                       : 0;
  }

  // The very second of `iEnd` belongs to no phase, and keeps the one before.
  Phase phaseAt(int64_t now) const {
    // With aStart 100, aEnd 200, settledAt 210 and iEnd 300, second 200 is settling, 210 is
    // claiming, 300 keeps the former phase and 301 is over.
    const ActivityTime& time = options_.timeConfig;
    if (now > time.iEnd) return Phase::over;
    if (now < time.aStart) return Phase::waiting;
    if (now < time.aEnd) return Phase::running;
    if (now < time.settledAt()) return Phase::settling;
    return now < time.iEnd ? Phase::claiming : phase_;
  }

  void showTimeLeft() { shown_.timeLeft = timelib::format(phaseEnd() - timelib::getCurTime()); }

  void tick() {
    options_.onTick();
    if (!shown_.timeLeft.empty()) showTimeLeft();
    texts_.update();
    // The comparison is strict, so the count-down can stand at zero for a second before the phase
    // turns.
    if (timelib::getCurTime() > phaseEnd()) evaluate();
  }

  void evaluate() {
    phase_ = phaseAt(timelib::getCurTime());
    options_.onTick();
    switch (phase_) {
      case Phase::waiting:
      case Phase::running: showOpenPlay(); break;
      case Phase::settling: showSettling(); break;
      case Phase::claiming: showClaiming(); break;
      case Phase::over: showOver();
    }
    // A myScore that is left out does not equal 0, so a player whose score is unknown is not taken
    // for one who stayed out.
    const bool hasStayedOut = options_.rankBtnType == RankKind::areaRankAndName &&
                              !options_.myRank.isNumber() && options_.myScore == 0;
    // This comes after the switch in order to override what the phase has just shown. Settling is
    // spared, so its count-down stays.
    if (hasStayedOut && phase_ != Phase::settling) {
      showStatus("");
      showRefusal(tStr::noJoinText);
    }
    rankPart_.show(phase_);
    texts_.update();
    // Centring follows the update, when both texts already hold their new words.
    layout::centerInX(0, {texts_["_txtStatus"], texts_["_txtTime"]});
  }

  // Without the count-down.
  void showStatus(const char* text, std::optional<Color> color = {}) {
    shown_.status = text;
    shown_.statusInk = inkOf(color.value_or(options_.rankColor));
    // Because the count-down is cleared here, showTimeLeft has to be called after showStatus, not
    // before it.
    shown_.timeLeft.clear();
  }

  // In place of the award button; null brings that back.
  void showRefusal(const char* text) {
    shown_.refusal = text ? text : "";
    shown_.isRefused = text != nullptr;
    button_.setVisible(!text);
    // The dot goes out whether a refusal is set or lifted, so showClaimable lights it after
    // calling this.
    shown_.hasRedDot = false;
  }

  void showButton(const char* caption, bool isUsable) const {
    button_.txtLabel().setText(caption);
    setUsable(button_, isUsable);
  }

  void showMvp() {
    const bool isKnown = userModel::data().isOpenMvpVote.isOn() && options_.isMvpGet == 1 && options_.mvpName;
    if (isKnown) shown_.mvp = tStr::mvpTip + *options_.mvpName;
  }

  void showOpenPlay() {
    showStatus(options_.noJoin ? "" : tStr::noClaimTime, gColor::gray);
    if (options_.noJoin) showRefusal(noJoinTextOf(options_));
    // Checked second, so a failed entry condition replaces the text for not having joined. A limit
    // that is left out refuses nobody.
    if (options_.rankLimit == 0) showRefusal(tStr::noQualification);
    if (phase_ != Phase::running || !canVoteEarly()) return;
    showStatus("");
    showButton(tStr::sGoToVote, true);
  }

  void showSettling() {
    showRefusal(nullptr);
    showStatus(tStr::settleAccounts);
    showTimeLeft();
    // Remembered in the shared marks, so that a strip rebuilt before claiming begins can still
    // report the settlement.
    marks_->sawSettlement = true;
    // The vote caption stays on the button during settling, but the button is greyed.
    if (canVoteEarly()) showButton(tStr::sGoToVote, false);
  }

  void showClaiming() {
    if (!model_) return logging::error("The phase strip has no model");
    // Claimed is tested first, so an award already taken neither triggers onSettle nor depends on
    // isFinal.
    if (model_->rankState(options_.activeType, options_.awardType, options_.iRank) == 0) return showClaimed();
    // The exchange clears the mark as it reads it, so one settlement calls onSettle once, even
    // across strips that share the marks. Without an onSettle the mark is left alone.
    if (options_.onSettle && std::exchange(marks_->sawSettlement, false)) {
      showStatus(tStr::settlement);
      return options_.onSettle();
    }
    if (!options_.isFinal) return showStatus(tStr::settlement);
    if (model_->checkInRankByRankType(options_.activeType, options_.awardType, options_.iRank) == 1)
      return showClaimable();
    showStatus(tStr::noClaimConditions, gColor::red);
  }

  void showClaimed() {
    showStatus("");
    showMvp();
    button_.hide();
    // Once showClaimable has run for these marks, the claim happened while the container was open,
    // and the stamp is left to the caller's animation. A still stamp here would double it.
    if (!marks_->stampsClaimed) return;
    options_.parent.add(createStamp()).at(options_.imgHaveGetXY.value_or(stripLayout().point("stampAt")));
  }

  void showClaimable() {
    marks_->stampsClaimed = false;
    // While the MVP is undecided the button leads to the vote, and neither count-down nor red dot
    // appears.
    const bool awaitsMvp = isVoteOpen() && options_.isMvpGet == 0;
    showRefusal(nullptr);
    showButton(awaitsMvp ? tStr::sGoToVote : tStr::receiveAwards, true);
    showStatus(awaitsMvp ? tStr::sVoteTxt : tStr::countdown);
    if (awaitsMvp) return;
    showTimeLeft();
    shown_.timeInk = inkOf(gColor::green);
    shown_.hasRedDot = true;
    showMvp();
  }

  void showOver() {
    // Over has an end of 0, so a timer left running would evaluate again on each tick and reopen
    // the dialog.
    timer_.cancel();
    shown_.timeInk = inkOf(gColor::red);
    if (options_.homeEnd) showEndAndLeave();
  }

  // Declared ahead of rankPart_, which keeps a reference to this copy. Members are built in order
  // of declaration, so moving it below would hand over an object not yet built.
  const StripOptions options_;
  const std::shared_ptr<const AwardState> model_;
  const std::shared_ptr<StripMarks> marks_;
  RankPart rankPart_;
  const CommonButton button_;
  Prefab texts_;
  Shown shown_;
  Task timer_;
  // Starting as over settles the case of a strip built in the very second of iEnd, for which
  // phaseAt returns this value.
  Phase phase_ = Phase::over;
};

}  // namespace

Node createDtime(const StripOptions& options) {
  const Node root = newGroup();
  // The node owns the Strip, so the caller has just the node to place and remove.
  root.own<Strip>(root, options);
  return root;
}

Node createStamp() { return newImage(stripLayout().picture("stamp")); }

void sealStamp(Node parent, Point at, Callback landed) {
  const Node stamp = parent.add(createStamp()).at(at);
  // Both hooks hold copies of this lambda but share one pending callback. It is emptied before it
  // is called, so if landed itself removes the stamp, the second call finds nothing to run.
  const auto once = [pending = std::make_shared<Callback>(std::move(landed))] {
    if (*pending) std::exchange(*pending, {})();
  };
  stamp.onRemove(once);
  animations::seal(stamp, {.onComplete = once});
}

void createPreviewDtime(const PreviewOptions& options) {
  options.onTick();
  const Node ticker = newGroup(options.parent);
  ticker.every(1s, [=] {
    options.onTick();
    // Same bound as in phaseAt: the second of iEnd does not yet count as over.
    if (timelib::getCurTime() <= options.timeConfig.iEnd) return;
    ticker.removeSelf();
    if (options.homeEnd) showEndAndLeave();
  });
}

}  // namespace phaseStrip
