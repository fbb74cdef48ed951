/*
 * Builds the popup page of one race, for players or for alliances. A shared base class lays out
 * the entry banner, the header with its clock, the award tiers and the phase strip; two subclasses
 * supply the tier panels, the strip's wording and the rank dialog. The strip is drawn from the
 * model's state at that moment, so it is built anew after a claim, after the settlement's requests
 * and when a rank dialog closes. The popup owns the page object, and replies reach it through
 * `whileAlive`.
 */
#include "scene/active/rankRace/racePage.hpp"

#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/awards/rewardReveal.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/dialogs/numberImage.hpp"
#include "model/queries.hpp"
#include "model/userModel.hpp"
#include "scene/active/rankRace/raceKinds.hpp"
#include "scene/active/rankRace/rankDialogs.hpp"
#include "scene/shared/contest/tierPanel.hpp"
#include "scene/shared/mvpVote/votePanel.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/layout.hpp"
#include "tools/timelib.hpp"

namespace rankRace {
namespace {

using contest::TierPanel;
using phaseStrip::StripOptions;

constexpr int pageIndex = 5;
// Before play too, the count-down is to its end.
const ActivityTime::CountdownLines timeLeftLines{.before = "活动结束倒计时：{1}",
                                                 .preview = "活动结束倒计时：{1}",
                                                 .running = "活动结束倒计时：{1}",
                                                 .settling = "活动结算中",
                                                 .claiming = "活动已结束",
                                                 .over = "活动已结束",
                                                 .countsToPlayEnd = true};

// The medals go by the tier's position, whatever ranks it holds.
Node createTierLabel(const RaceTier& tier, int position) {
  // The same number goes in as both bounds: a second tier holding ranks 2 to 5 is labelled with 2
  // alone, while a fourth tier holding 11 to 20 gets its own bounds.
  return position <= 3 ? contest::createRankLabel(position, position)
                       : contest::createRankLabel(tier.min, tier.max);
}

class RacePage {
 public:
  virtual ~RacePage() = default;

  // Has to run on the finished object, not from the constructor: `showTiers` and `drawStrip` call
  // pure virtual methods, which a base constructor can't dispatch to the subclass. The header
  // comes before the strip, whose tick updates `header_`.
  void build() {
    // A dot raised for the settlement stays through it, both its ends included.
    if (!isSettlingAt(time_, timelib::getCurTime(), LastSecond::included)) model_->redPoint(kind_).clear();
    const RaceData::EntryCondition& condition = model_->data.rankLimit;
    // The header and the tiers move down by the same amount to make room for the banner; without a
    // limit on the kind, or with a bound of 0, they stay put.
    const double drop =
        userModel::hasLimitAc(kind_) && condition.bound > 0 ? gFabsMgr(raceLayout).number("bannerDrop") : 0;
    root_["_gBanner"].add(phaseStrip::createRankLimit({.rankLimit = condition.bound, .aType = kind_}));
    showHeader(drop);
    showTiers(gFabsMgr(raceLayout).number("tiersTop") + drop);
    drawStrip();
  }

 protected:
  struct Look {
    const char* builder;
    int ruleStyle;
    const char* stampAt;  // the layout's point of the stamp and of the strip's line
    int ceremonyIndex;
    bool holdsPlay;  // other ceremonies wait for that of the claim
  };

  RacePage(Popup page, std::shared_ptr<RaceModel> model, int kind, const Look& look)
      : page_(page),
        model_(std::move(model)),
        kind_(kind),
        look_(look),
        stampAt_(gFabsMgr(raceLayout).point(look.stampAt)) {
    const RaceKind& art = raceKind(kind);
    root_ = page.add(
        gFabsMgr(raceLayout)
            .create(look.builder, {{"kind", art.id}, {"art", art.pageArt}, {"header", art.headerArt}}));
    page.closeWith(root_["_btnClose"]);
  }

  virtual TierPanel createTier(const RaceTier& tier, int position) const = 0;
  virtual void completeStrip(StripOptions& options) = 0;
  virtual void showRanks() = 0;

  // Serves both as a request's last step and as a dialog's `onClose`. Either may come once the
  // page has gone, hence `whileAlive`.
  Callback stripRedrawer() {
    return root_.whileAlive([this] { drawStrip(); });
  }

  const Popup page_;
  const std::shared_ptr<RaceModel> model_;
  const int kind_;
  // Read from `kind_`, so it must stay declared after it: members are initialised in the order of
  // their declaration.
  const ActivityTime time_ = RaceModel::getRankActiveConfig(kind_);

 private:
  void showHeader(double drop) {
    header_ = root_.piece("_header");
    header_.moveBy(0, drop);
    header_["_gRules"].add(gUI::createRuleBtn(look_.ruleStyle, raceRules(kind_)));
    layout::centerInX(
        0, {gUI::createNumImg(
               {.num = model_->lastAwardedRank(kind_), .imgType = 22, .parent = header_["_gCount"]})});
    // Bound as functions, not finished texts, so that `header_.update()` from the strip's tick can
    // bring a new `timeLeft`.
    header_.bind({{"start", [this] { return timelib::formatDayHour(time_.aStart); }},
                  {"end", [this] { return timelib::formatDayHour(time_.aEnd); }},
                  {"timeLeft", [this] { return timeLeft(); }}});
  }

  // The settlement's end is excluded here, so at `settledAt()` itself the clock's own line takes
  // over, while `build` still counts that second as settlement and leaves the dot.
  std::string timeLeft() const {
    const int64_t now = timelib::getCurTime();
    // The settlement's line holds to its own end, even past the end of claiming.
    return isSettlingAt(time_, now) ? timeLeftLines.settling : time_.countdownAt(now, timeLeftLines);
  }

  void showTiers(double top) const {
    // The bottom is fixed, so a banner shortens the list instead of pushing it down. With a top of
    // 300 and a bottom of 900 the list is 600 high around 600; a drop of 40 makes it 560 high
    // around 620.
    const double bottom = gFabsMgr(raceLayout).number("tiersBottom");
    std::vector<TierPanel> panels;
    for (const RaceTier& tier : model_->getRankActiveAwardConfig(kind_))
      panels.push_back(createTier(tier, static_cast<int>(panels.size()) + 1));
    root_["_gTiers"]
        .add(contest::createTierList(panels, {.height = bottom - top}))
        .at(_MW, (top + bottom) / 2);
  }

  // Replaces the whole strip, since the rank and the other options are copied in when it is made.
  // `marks_` is the exception: one shared object is handed to each new strip, so what it holds
  // outlasts a redraw.
  void drawStrip() {
    const Node holder = root_["_gStrip"];
    StripOptions options{.model = model_,
                         .marks = marks_,
                         .activeType = kind_,
                         .timeConfig = time_,
                         .iRank = model_->standing(kind_).rank,
                         .rankColor = Color::hex(0xFDD175),
                         .parent = holder,
                         .imgHaveGetXY = stampAt_,
                         .onRank = [this] { askForRanks(); },
                         .onClaim = [this] { claim(); },
                         .onTick = [this] { header_.update(); }};
    // Has to come before `completeStrip`, because the players' page derives `noJoin` from it.
    if (userModel::hasLimitAc(kind_)) options.rankLimit = model_->data.rankLimit.mayJoin;
    completeStrip(options);
    holder.removeChildren();
    holder.add(phaseStrip::createDtime(options)).setY(stampAt_.y);
  }

  void askForRanks() {
    gMusic::playEffect("button");
    model_->reqPlayerData(kind_, root_.whileAlive([this] { showRanks(); }));
  }

  void claim() {
    gMusic::playEffect("button");
    model_->reqClaim(kind_, root_.whileAlive([this](const Awards& reward, const Rank& myRank) {
      // An empty reward skips the ceremony, but the strip is redrawn either way to follow the
      // model's state.
      if (!reward.empty()) celebrate(reward, myRank);
      drawStrip();
    }));
  }

  // Runs in two steps: the stamp's animation, then the reward reveal on its completion. The
  // ceremony's group exists from the start, so that the play flag is already held during the stamp
  // where the look asks for it; the reveal is therefore told to hold nothing itself. Closing the
  // reveal removes the group, while the stamp stays, being a child of `root_`.
  void celebrate(const Awards& reward, const Rank& myRank) const {
    const Node ceremony = newGroup(page_.content());
    if (look_.holdsPlay) holdFlag(ceremony, PlayerFlag::isPlay, false);
    const gUI::RevealOptions options{.parent = ceremony,
                                     .caption = concat("恭喜大人夺得冲榜第 ", myRank.text(), " 名"),
                                     .backIndex = look_.ceremonyIndex,
                                     .onClose = [ceremony] { ceremony.removeSelf(); },
                                     .holdsPlay = gUI::RevealOptions::Hold::none,
                                     .look = {.armDelay = 0ms}};
    animations::seal(root_.add(phaseStrip::createStamp()).at(stampAt_),
                     {.onComplete = [reward, options] { gUI::showRewardReveal(reward, options); }});
  }

  const Look look_;
  const Point stampAt_;
  const std::shared_ptr<phaseStrip::StripMarks> marks_ = std::make_shared<phaseStrip::StripMarks>();
  Prefab root_, header_;
};

class PlayerRacePage : public RacePage {
 public:
  PlayerRacePage(Popup page, std::shared_ptr<AtlistRankViewModel> model, int kind)
      : RacePage(page, model, kind, {"createRacePage", 4, "raceStampAt", backIndex::none, true}) {}

 private:
  TierPanel createTier(const RaceTier& tier, int position) const override {
    return contest::createTierPanel(createTierLabel(tier, position), tier.rewardFormat);
  }

  void completeStrip(StripOptions& options) override {
    options.strRank = "个人排名：";
    options.btnStr = "个人榜单";
    options.fontSize = 28;
    // True just for an explicit 0. An empty optional doesn't equal 0, so a player whose admission
    // is unknown, or a kind without a limit, isn't marked as barred.
    options.noJoin = options.rankLimit == 0;
    options.onSettle = [this] {
      // The reply itself isn't read here: the redraw takes the new state from the model.
      model_->reqEnter({}, [redraw = stripRedrawer()](const Value&) { redraw(); });
    };
  }

  void showRanks() override { showPlayerRanks(page_, kind_, model_->data, stripRedrawer()); }
};

class RushPage : public RacePage {
 public:
  RushPage(Popup page, std::shared_ptr<AllianceRankViewModel> model, int kind)
      : RacePage(page, model, kind, {"createRushPage", 16, "rushStampAt", pageIndex + 1, false}),
        rushModel_(model) {}

 private:
  static bool hasVote() { return userModel::data().isOpenMvpVote.isOn(); }

  enum class Share { leader, member };

  // Gives the y of what follows.
  static double addShare(TierPanel panel, Share share, const Awards& awards, double top) {
    const PrefabModule layout = gFabsMgr(raceLayout);
    const bool isLeader = share == Share::leader;
    const char* label = hasVote() ? (isLeader ? "leaderShareWithMvp" : "memberShareWithMvp")
                                  : (isLeader ? "leaderShare" : "memberShare");
    panel.add(newImage(layout.picture(label))).setY(top + layout.number("shareLabelDrop"));
    panel.addAwards(awards, top + layout.number("shareAwardsDrop"));
    // The share's height grows with its rows of awards: from a top of 100, with a head of 50, a
    // pitch of 120 and two rows, the next part starts at 100 + 50 + 240 = 390.
    return top + layout.number("shareHead") + layout.number("awardRowPitch") * gUI::awardRowCount(awards);
  }

  // Fills the frame from the top down, with `y` as the running position: the leader's share, the
  // claimer's line if there is one, then the members' share. The background's height is set last,
  // as it depends on where all of these end.
  TierPanel createTier(const RaceTier& tier, int position) const override {
    const PrefabModule layout = gFabsMgr(raceLayout);
    const Prefab frame = layout.create("createRushTier");
    frame["_gLabel"].add(createTierLabel(tier, position));
    const TierPanel panel = frame.as<TierPanel>();
    double y = addShare(panel, Share::leader, tier.leaderAwards, layout.number("firstShareTop"));
    const auto& name = rushModel_->rush.mvpInfo;
    // The name is that of the winning alliance's MVP, so it belongs to the first tier alone.
    const bool hasClaimer = name && position == 1 && hasVote();
    // The name is read just when `hasClaimer` holds, since reading an empty optional is undefined.
    // Both values are captured as copies because the bindings outlive this call.
    frame.bind({{"claimer", [claimer = hasClaimer ? *name : std::string()] { return claimer; }},
                {"hasClaimer", [hasClaimer] { return hasClaimer; }}});
    if (hasClaimer) {
      frame["_txtClaimer"].setY(y + layout.number("claimerDrop"));
      y += layout.number("claimerHeight");
    }
    frame["_imgBg"].setHeight(addShare(panel, Share::member, tier.memberAwards, y) +
                              layout.number("tierFoot"));
    return panel;
  }

  void completeStrip(StripOptions& options) override {
    options.strRank = "联盟排名：";
    options.btnStr = "联盟榜单";
    options.fontSize = 26;
    options.btnParam.height = 70;
    options.isMvpGet = rushModel_->rush.isMvpGet;
    options.mvpName = rushModel_->rush.mvpName;
    options.onVote = [this] { askForVotes(); };
    // Two requests in a row: `reqEnter` for the state after the settlement, then `reqEnterAward`
    // for the MVP fields and the entry condition. Redrawing after the first would show the old MVP
    // fields.
    options.onSettle = [this] {
      model_->reqEnter(
          {}, page_.whileAlive([this](const Value&) { rushModel_->reqEnterAward(kind_, stripRedrawer()); }));
    };
  }

  void showRanks() override { showAllianceRanks(page_, kind_, rushModel_, stripRedrawer()); }

  void askForVotes() {
    gMusic::playEffect("button");
    // Captures the model and the kind instead of `this`, so a vote can still be sent without going
    // through the page object.
    const auto vote = [model = rushModel_, kind = kind_](int64_t userID, AllianceRankViewModel::Voted done) {
      model->reqVote(kind, userID, done);
    };
    rushModel_->reqAllianceVote(kind_, page_.whileAlive([this, vote](const contest::VoteData& votes) {
      page_.add(contest::allianceMvpVoteView({.timeData = time_, .resData = votes, .voteFun = vote}));
    }));
  }

  const std::shared_ptr<AllianceRankViewModel> rushModel_;
};

Popup openPage(const RacePageOptions& options) {
  return gUI::openPopup({.parent = options.parent,
                         .backIndex = pageIndex,
                         .motion = PopupOptions::Motion::none,
                         .isCentred = false,
                         .onClose = options.onClose});
}

}  // namespace

Node openRacePage(std::shared_ptr<AtlistRankViewModel> model, const RacePageOptions& options) {
  const Popup page = openPage(options);
  // Building is a separate step after `own` has constructed the page, as `build` relies on the
  // subclass's overrides.
  page.own<PlayerRacePage>(page, model, options.kind).build();
  return page;
}

Node openRacePage(std::shared_ptr<AllianceRankViewModel> model, const RacePageOptions& options) {
  const Popup page = openPage(options);
  page.own<RushPage>(page, model, options.kind).build();
  return page;
}

}  // namespace rankRace
