/*
 * Builds the details pop-up: the rules, the times, the award tiers of each board, and a strip with
 * the rank and the claim button. `showDetails` requests the ranks first where there are some, then
 * opens the pop-up and gives a `Details` to its root, which keeps it alive. Choosing a tab runs
 * `showTab`, which rebuilds tiers and strip; a change of awards rebuilds the strip alone. When the
 * settlement ends, the entry and then the ranks are requested again.
 */
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/awards/rewardReveal.hpp"
#include "gamelib/dialogs/frames.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/bound.hpp"
#include "scene/active/battleRank/panels.hpp"
#include "scene/shared/contest/contestModel.hpp"
#include "scene/shared/contest/ruleLink.hpp"
#include "scene/shared/contest/tierPanel.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"

namespace battleRank {
namespace {

using namespace contest;
using Phase = ActivityTime::Phase;

constexpr int medals = 3, stripButtonType = 36;

// The captains' awards over the members', each under its label.
TierPanel createPairPanel(const AwardTier& tier, const AwardTier& partner) {
  const PrefabModule layout = fabs();
  const double firstLabelY = layout.number("pairLabelTop"), labelToIcons = layout.number("pairLabelToIcons");
  const gUI::AwardTableOptions table{.rowStep = layout.number("pairIconStep")};
  // `positionId` 1 marks the captains' tier, so the two tiers of a pair may come in either order.
  const Awards& captains = (tier.positionId == 1 ? tier : partner).rewardFormat;
  const Awards& members = (tier.positionId == 1 ? partner : tier).rewardFormat;
  const int firstRows = gUI::awardRowCount(captains);
  // The second label moves down with the rows of captains' awards: with a top of 20, a step of 50
  // and a gap of 10, two rows put it at 130.
  const double secondLabelY =
      firstLabelY + layout.number("pairLabelStep") * firstRows + layout.number("pairLabelGap");
  const double height = layout.number("pairFrameBase") +
                        layout.number("pairFrameStep") * (firstRows + gUI::awardRowCount(members));
  // A tier that starts among the medals is labelled with its first place alone, a later one with
  // its range, such as 4 to 10.
  const TierPanel panel =
      createTierFrame(createRankLabel(tier.min, tier.min <= medals ? tier.min : tier.max), height);
  panel.add(createPiece("createPairLabels", {{"firstY", firstLabelY}, {"secondY", secondLabelY}}));
  return panel.addAwards(captains, firstLabelY + labelToIcons, table)
      .addAwards(members, secondLabelY + labelToIcons, table);
}

// Lives as long as `root`, which owns it; callbacks that may come later are tied to `root` because
// they use `this`.
class Details {
 public:
  Details(const Model& model, Node view, Popup popup, Prefab root)
      : model_(model), view_(view), time_(model->timeConfig), popup_(popup), root_(root) {
    root["_gRules"].add(createRulesWithLink(
        {.text = model_->ruleSummary(), .rules = model_->getActiveDetailsText(), .underline = 1}));
    // The bindings must be in place before the first tab is selected, since `showTab` ends by
    // updating them.
    bindToModel(*model_, root, bindings());
    model_->onChange(root, Topic::awards, [this] { buildStrip(); });
    const SelectBoard select = connectTabs(root, [this](Board board) { showTab(board); });
    // This first selection fills the tiers and the strip, which are empty until then. A player
    // whose office is too low starts on the personal board.
    select(model_->isPlayer == Eligibility::officeTooLow ? Board::personal : Board::team);
  }

 private:
  // The team time is told first, also before play; the settlement runs to its own end, even where claiming
  // ends first. The claim dots follow the claiming time.
  cui::Bindings bindings() const {
    // These read the clock when called, so an update is enough to move the label, the time and its
    // tone from one phase to the next.
    const auto isTeamTime = [this] { return timelib::getCurTime() < model_->teamTime; };
    const auto isCounting = [this, isTeamTime] { return isTeamTime() || time_.phase() <= Phase::running; };
    const auto time = [this, isTeamTime, isCounting] {
      const int64_t now = timelib::getCurTime();
      // Counts down to the end of the team time first, then to the end of play: with 10 minutes of
      // team time left it shows those 10 minutes, not the whole race.
      if (isCounting()) return timelib::format((isTeamTime() ? model_->teamTime : time_.aEnd) - now);
      return std::string(now < time_.settledAt() ? "结算中" : "活动已结束");
    };
    const auto hasAward = [this](Board board) {
      // Both are needed: a claimable rank shows no dot outside the claiming time, and the claiming
      // time shows none for an award already claimed.
      return time_.phase(ActivityTime::claimThroughEnd) == Phase::claiming &&
             model_->rankState(board) == claimState::claimable;
    };
    return {{"theme", [this] { return model_->getText().title; }},
            {"start", [this] { return timelib::formatDate(time_.aStart); }},
            {"end", [this] { return timelib::formatDate(time_.aEnd); }},
            {"timeLabel", [isTeamTime] { return isTeamTime() ? "组队时间：" : "活动时间："; }},
            {"time", time},
            {"timeTone", [isCounting] { return isCounting() ? "running" : "stopped"; }},
            {"hasTeamAward", [hasAward] { return hasAward(Board::team); }},
            {"hasPersonalAward", [hasAward] { return hasAward(Board::personal); }}};
  }

  void showTab(Board board) {
    // Set before the rest, because the strip and its callbacks take the board from here.
    board_ = board;
    const AwardTiers tiers = model_->getRankActiveAwardConfig(board);
    root_["_gTiers"].removeChildren();
    // The stamp of a claim on the other board must not stay over this one.
    root_["_gStamp"].removeChildren();
    root_["_gTiers"].add(board == Board::team ? createTeamTiers(tiers) : createPersonalTiers(tiers));
    *marks_ = {};
    buildStrip();
    root_.update();
  }

  // The strip is built for the board and the ranks shown.
  void buildStrip() const {
    // The old strip goes first, as this also runs for a change of awards while one is shown.
    root_["_gStrip"].removeChildren();
    const Node holder = newGroup(root_["_gStrip"]);
    holder.add(phaseStrip::createDtime(stripOptions(holder))).setY(fabs().point("stampAt").y);
  }

  phaseStrip::StripOptions stripOptions(Node holder) const {
    const bool isTeam = board_ == Board::team;
    // The rank and the team's absence are copied in here, so a strip shows new ranks only once it
    // is built again. `awardType` carries the board's number, which the model's `rankState` turns
    // back into a `Board`.
    return {.model = model_,
            .marks = marks_,
            .activeType = model_->activeType,
            .awardType = static_cast<int>(board_),
            .timeConfig = time_,
            .strRank = isTeam ? "队伍排名：" : "个人排名：",
            .btnStr = isTeam ? "队伍榜单" : "个人榜单",
            .iRank = model_->standing(board_).rank,
            .iTeamRank = 0,
            .noJoin = model_->ownTeam.members.empty(),
            .rankColor = Color::hex(0xFFE958),
            .btnType = stripButtonType,
            .parent = holder,
            .imgHaveGetXY = fabs().point("stampAt"),
            .onRank = [this] { openRanks(); },
            .onClaim = [this] { claim(); },
            .onTick = [this] { root_.update(); },
            .onSettle = [this] { reload(); }};
  }

  void openRanks() const {
    gMusic::playEffect("button");
    showRankList(model_, view_, board_, popup_);
  }

  // The ranks held from before the settlement could refuse a rightful claim.
  void reload() const {
    // The two requests run in sequence, and the second is skipped if the pop-up has been closed
    // meanwhile.
    model_->reqEnterAgain(root_.whileAlive([this] { model_->reqAwardList({}); }));
  }

  void claim() const {
    // Answers from the ranks held, so a player outside the tiers gets the message without a
    // request being sent.
    if (!model_->isInTier(board_)) {
      gUI::toast("尚未到达领奖条件");
      return;
    }
    gMusic::playEffect("button");
    model_->reqGetAtListAward(board_, root_.whileAlive([this](const Rank& rank, const Awards& awards) {
      // Copies the rank and the awards, since it runs after the stamp's animation, when the
      // references passed in may be gone.
      const auto reveal = [=] {
        gUI::showRewardReveal(awards, {.caption = "恭喜大人获得第" + rank.text() + "名"});
      };
      // The stamp has its own holder, so rebuilding the strip after the claim does not remove it
      // in mid-animation.
      animations::seal(root_["_gStamp"].add(phaseStrip::createStamp()).at(fabs().point("stampAt")),
                       {.onComplete = reveal});
    }));
  }

  const Model model_;
  const Node view_;
  // A copy from the opening: entering again renews the model's times but not this one.
  const ActivityTime time_;
  const Popup popup_;
  const Prefab root_;
  // Shared with the strips, so the marks outlast a rebuild after a change of awards; `showTab`
  // resets them for the new board.
  const std::shared_ptr<phaseStrip::StripMarks> marks_ = std::make_shared<phaseStrip::StripMarks>();
  Board board_ = Board::team;
};

}  // namespace

// Relies on the order of the list: the first three tiers are taken as places 1, 2 and 3, whatever
// their `min`, and from the fourth on the label shows the tier's own range.
Node createPersonalTiers(const AwardTiers& tiers) {
  std::vector<TierPanel> panels;
  for (int position = 1; const AwardTier& tier : tiers) {
    // The medals keep their own size; only the places in numbers are drawn smaller.
    const Node label = position <= medals ? createRankLabel(position, position, TierLook::standard, 1)
                                          : createRankLabel(tier.min, tier.max);
    panels.push_back(createTierPanel(label, tier.rewardFormat));
    ++position;
  }
  return createTierList(panels);
}

Node createTeamTiers(const AwardTiers& tiers) {
  std::vector<TierPanel> panels;
  // Neighbouring tiers form a pair. Testing `i + 1` keeps the second one in range, also for an
  // empty list; with five tiers, two pairs are made and the fifth is not drawn.
  for (size_t i = 0; i + 1 < tiers.size(); i += 2) panels.push_back(createPairPanel(tiers[i], tiers[i + 1]));
  const PrefabModule layout = fabs();
  return createTierList(panels,
                        {.width = layout.number("pairListWidth"), .gap = layout.number("pairListGap")});
}

void showDetails(const Model& model, Node view, Callback onClose) {
  // The answer may come after the screen has closed, in which case nothing is opened.
  const Callback open = view.whileAlive([=] {
    const Popup popup = gUI::openPopup({.parent = view,
                                        .backIndex = backIndex::none,
                                        .motion = PopupOptions::Motion::popOut,
                                        .isCentred = false,
                                        .onClose = onClose});
    const Point box = fabs().point("detailsBox");
    popup.closeWith(gUI::createCommonBox(box.x, box.y, popup).btnClose());
    const Prefab root = popup.add(createPiece("createDetails"));
    root.own<Details>(model, view, popup, root);
  });
  // Before the ranks exist there is nothing to request, so the pop-up opens at once.
  model->hasRanks() ? model->reqAwardList(open) : open();
}

}  // namespace battleRank
