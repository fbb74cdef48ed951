/*
 * Builds one award tab of a contest's details: a list of tiers, and under it a strip for the rank,
 * the countdown and the claim. The tab lives in its own view and draws from the host's model;
 * after a claim or the settlement it throws the strip away and builds a new one from the model's
 * current data. Requests go through the model, and their answers either are tied to the view or
 * check it first, since the tab may have been closed meanwhile. The red dots are worked out apart
 * from any open tab.
 */
#include "scene/shared/contest/awardTab.hpp"

#include "gamelib/awards/rewardReveal.hpp"
#include "model/userModel.hpp"
#include "scene/shared/contest/rankLists.hpp"
#include "scene/shared/contest/rankPanels.hpp"
#include "scene/shared/contest/tierLists.hpp"
#include "scene/shared/contest/tierPanel.hpp"
#include "scene/shared/mvpVote/votePanel.hpp"
#include "scene/shared/phaseStrip/texts.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"
#include "util/stringUtil.hpp"

namespace contest {
namespace {

using phaseStrip::RankKind;
using phaseStrip::StripOptions;

// What differs between the tabs. `rankKind` decides more than the look: with `personal` the rank
// is the one in `myScore` and a settlement asks the server for the award list, and the alliance
// tab uses it for both reasons.
struct TabStyle {
  int awardType;
  RankKind rankKind;
  const char* caption;  // of the claim, with {1} for the rank
  const char *strRank = "", *btnStr = "";
  // The strip's height in the view and that of the stamp; the alliance tab sets its own pair, 1190
  // and 1170.
  double stripY = 1200, stampY = 1190;
};

// By `TabKind`.
constexpr TabStyle styles[] = {
    {awardKind::area, RankKind::areaResult, "区服奖励"},
    {awardKind::area, RankKind::areaRank, "恭喜大人所在区服获得第{1}名"},
    {awardKind::personal, RankKind::personal, "恭喜大人获得第{1}名", "个人排名：", "个人榜单"},
    {awardKind::join, RankKind::areaRankAndName, "恭喜大人所在区服获得第{1}名"},
    {awardKind::alliance, RankKind::personal, "恭喜大人所在联盟获得第{1}名", "联盟排名：", "联盟榜单", 1190,
     1170},
};

// The kind is used as an index, so the rows of `styles` must keep the order of `TabKind`:
// `alliance` is 4 and takes the fifth row.
const TabStyle& styleOf(TabKind kind) { return styles[static_cast<int>(kind)]; }

class AwardTab {
 public:
  AwardTab(Node view, TabKind kind, TabHost& host)
      : view_(view),
        kind_(kind),
        style_(styleOf(kind)),
        host_(host),
        model_(*host.model),
        smallType_(host.options.smallType) {
    drawTiers();
    drawStrip();
    // These two tabs show who came first, which may still be undecided when the tab opens after
    // the settlement.
    const bool awaitsChampion = kind == TabKind::join || kind == TabKind::alliance;
    // The exchange stands last so that the flag is set only when the other conditions hold. It is
    // kept in the model, so a tab opened later does not settle again on this account.
    if (awaitsChampion && isSettled() && model_.data.mvp.userID == 0 &&
        !std::exchange(model_.data.isRefresh, true))
      settle();
  }

 private:
  // The second of `settledAt()` itself still counts as unsettled.
  bool isSettled() const { return timelib::getCurTime() > host_.time.settledAt(); }
  Point stampPlace() const { return {565, style_.stampY}; }

  // A server's rank comes from the options the dialog was opened with, where 0 or less means
  // unranked and gives the text for that instead of a number.
  Rank rank() const {
    if (style_.rankKind == RankKind::personal) return model_.data.myScore.rank;
    return host_.options.areaRank > 0 ? Rank(host_.options.areaRank)
                                      : Rank::from(phaseStrip::tStr::noRanking);
  }

  Node createTiers() const {
    const AwardTiers tiers = model_.getAwardTiers(smallType_, style_.awardType);
    switch (kind_) {
      case TabKind::race: return createRaceTiers(tiers);
      case TabKind::server:
        return createRankedTiers(tiers,
                                 model_.isAlliActive(smallType_) ? TierLook::alliance : TierLook::standard);
      case TabKind::personal:
        return createRankedTiers(
            model_.isNewSummit(smallType_) ? withSummitAwards(tiers, summitTiers()) : tiers,
            TierLook::standard);
      case TabKind::join:
        // Before the settlement the tiers get no name at all; after it they get the model's, which
        // is empty while the winner is undecided.
        return createJoinTiers(tiers, isSettled() ? std::optional(model_.data.mvp.name) : std::nullopt);
      case TabKind::alliance: return createAllianceTiers(tiers, model_.data.firstMvp);
    }
    return {};
  }

  void drawTiers() {
    tiers_.removeSelf();
    tiers_ = view_.add(createTiers());
  }

  // Binds one of the tab's methods to a button, with the click sound first. The callback holds a
  // bare `this`, so the button must not outlive the tab.
  Callback onButton(void (AwardTab::*action)()) {
    return [this, action] {
      gMusic::playEffect("button");
      (this->*action)();
    };
  }

  // Gathers what a strip needs from the current state. `strip_` must already be the new group, as
  // it is passed on as the parent. Awards for servers are open to spectators too: with `isPlayer`
  // 2, `noJoin` is true on the personal tab but false on the race tab.
  StripOptions stripOptions() {
    StripOptions options{
        .model = host_.model,
        .marks = marks_,
        .activeType = smallType_,
        .awardType = style_.awardType,
        .timeConfig = host_.time,
        .rankBtnType = style_.rankKind,
        .strRank = style_.strRank,
        .btnStr = style_.btnStr,
        .iRank = rank(),
        .noJoin = style_.awardType != awardKind::area && userModel::data().isPlayer != participant,
        .homeEnd = false,
        .btnType = kind_ != TabKind::join && model_.isAlliActive(smallType_) ? 153 : 36,
        .parent = strip_,
        .imgHaveGetXY = stampPlace(),
        .onClaim = onButton(&AwardTab::claim),
        .onTick = host_.showTimeLeft,
        .onSettle = [this] { settle(); },
    };
    const ContestData& data = model_.data;
    if (kind_ == TabKind::personal) options.onRank = onButton(&AwardTab::showPlayers);
    if (kind_ == TabKind::join) {
      options.isFinal = data.mvp.userID != 0;
      options.myRank = data.myScore.rank;
      options.myScore = data.myScore.score;
    }
    if (kind_ == TabKind::alliance) {
      options.btnParam.btnType2 = 154;
      options.isMvpGet = data.isMvpGet;
      options.mvpName = host_.myMvpName;
      options.onRank = onButton(&AwardTab::showAlliances);
      if (!userModel::data().isOpenMvpVote.isOff()) options.onVote = onButton(&AwardTab::showVote);
    }
    return options;
  }

  // A new strip may settle, and so redraw, while it is being built: it then goes with its own holder.
  void drawStrip() {
    strip_.removeSelf();
    // The local name is needed because `strip_` may already stand for a newer group by the time
    // `createDtime` returns.
    const Node holder = strip_ = newGroup(view_);
    holder.add(phaseStrip::createDtime(stripOptions())).setY(style_.stripY);
  }

  void redraw() {
    drawStrip();
    host_.showAwardDots();
  }

  // Brings the tab up to date once the contest is settled. Tabs with a server's rank redraw at
  // once from what the model holds; the personal and alliance tabs first fetch the award list,
  // with alliance 0 for the personal one.
  void settle() {
    // The join tiers are rebuilt because they take the winner's name only from now on.
    if (kind_ == TabKind::join) drawTiers();
    if (style_.rankKind != RankKind::personal) return redraw();
    const bool isAlliance = kind_ == TabKind::alliance;
    model_.reqAwardList(smallType_, isAlliance ? host_.options.allianceID : 0,
                        view_.whileAlive([this, isAlliance](const std::optional<std::string>& myMvpName) {
                          // An answer without a name leaves the known one in place. This comes
                          // before the redraw, which passes the name to the strip.
                          if (isAlliance && myMvpName) host_.myMvpName = myMvpName;
                          redraw();
                        }));
  }

  void claim() {
    // Not wrapped in `whileAlive`, because the dots must change even if the tab was closed before
    // the answer. The view is checked before `this` is touched, and the dots' callback is a copy
    // because the host may be gone as well.
    const ContestModel::Claimed done = [view = view_, this,
                                        showAwardDots = host_.showAwardDots](const Awards& reward) {
      view ? showClaimed(reward) : showAwardDots();
    };
    kind_ == TabKind::alliance ? model_.reqGetAlliAward(smallType_, done)
                               : model_.reqGetAtListAward(smallType_, style_.awardType, done);
  }

  std::string claimCaption() const {
    // In a race, place 1 reads as the winning server and place 2 as the losing one; any other rank
    // keeps the plain caption of the table.
    if (kind_ == TabKind::race && rank().isWithin(1, 2))
      return rank().place() == 1 ? "获胜区奖励" : "战败区奖励";
    return stringUtil::format(style_.caption, rank().text());
  }

  // The strip and the dots change first, then the stamp comes down, and the awards are revealed
  // when its animation is complete.
  void showClaimed(const Awards& reward) {
    redraw();
    const auto reveal = [this, reward] {
      gUI::showRewardReveal(reward, {.parent = host_.root, .caption = claimCaption()});
      if (kind_ == TabKind::personal) drawStrip();
    };
    animations::seal(view_.add(phaseStrip::createStamp()).at(stampPlace()), {.onComplete = reveal});
  }

  void showPlayers() {
    model_.reqRankList(smallType_, view_.whileAlive([this] {
      createRankView(model_, smallType_, host_.root);
      drawStrip();
      if (model_.isNewSummit(smallType_)) followSummitList(model_);
    }));
  }

  void showAlliances() {
    model_.reqGetAlliRankList(smallType_, host_.options.allianceID,
                              view_.whileAlive([this] { newAlliRank(host_.model, smallType_, host_.root); }));
  }

  void showVote() {
    const int64_t allianceID = host_.options.allianceID;
    // Captures the model and the plain values instead of `this`, so a vote does not depend on the
    // tab still being there.
    const auto vote = [model = host_.model, type = smallType_, allianceID](int64_t candidateID, Voted done) {
      model->reqVote(type, allianceID, candidateID, done);
    };
    model_.reqAllianceVote(smallType_, allianceID, view_.whileAlive([this, vote](const VoteData& votes) {
      host_.root.add(allianceMvpVoteView({.timeData = host_.time, .resData = votes, .voteFun = vote}));
    }));
  }

  const Node view_;
  const TabKind kind_;
  const TabStyle& style_;
  // Both references last only as long as the host, and the model must not be exchanged in the host
  // while a tab is open.
  TabHost& host_;
  ContestModel& model_;
  const int smallType_;
  // Handed to each strip in turn, so that what is marked on one carries over to the next.
  const std::shared_ptr<phaseStrip::StripMarks> marks_ = std::make_shared<phaseStrip::StripMarks>();
  Node tiers_, strip_;
};

}  // namespace

void openAwardTab(TabKind kind, TabHost& host, Node parent) {
  const Node view = newGroup(parent);
  // The view owns the tab, so removing the view or its parent ends both.
  view.own<AwardTab>(view, kind, host);
}

bool hasAwardWaiting(TabKind kind, const TabHost& host) {
  const int64_t now = timelib::getCurTime();
  // Both ends are included: with a settlement at 1000 and an end at 2000, a dot may show from 1000
  // to 2000 but not at 999 or 2001.
  if (now < host.time.settledAt() || now > host.time.iEnd) return false;
  const ContestData& data = host.model->data;
  const int smallType = host.options.smallType, awardType = styleOf(kind).awardType;
  if (host.model->rankState(smallType, awardType, Rank(host.options.areaRank)) != claimState::claimable)
    return false;
  // An award for servers also needs an entry that says unclaimed; without any entry for the
  // contest there is no dot. The presence is checked first because `at` throws on a missing key.
  if (awardType == awardKind::area)
    return data.awardState.contains(smallType) && data.awardState.at(smallType).isUnclaimed(awardType);
  // For the join award a player must have a numbered rank or some score: unranked with 0 gives no
  // dot, unranked with 5 does.
  return kind != TabKind::join || data.myScore.rank.isNumber() || data.myScore.score != 0;
}

}  // namespace contest
