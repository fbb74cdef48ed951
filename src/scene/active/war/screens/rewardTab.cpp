#include "scene/active/war/screens/rewardTab.hpp"

#include "gamelib/awards/awardBox.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "model/userModel.hpp"
#include "scene/shared/claimStamp/claimStamp.hpp"
#include "scene/shared/contest/tierPanel.hpp"
#include "scene/shared/mvpVote/votePanel.hpp"
#include "scene/shared/phaseStrip/phaseStrip.hpp"
#include "tools/gMusic.hpp"

namespace war {
namespace {

PrefabModule fabs() { return gFabsMgr("active.warView.rewardFabs"); }

Node tierLabel(const StageTier& tier, int position, Stage stage) {
  return fabs().create("createTierLabel", {{"badge", tierBadge(position, tier.max)},
                                           {"rank", war::tierLabel(stage, tier.min, tier.max)}});
}

contest::TierPanel tierCard(const StageTier& tier, int position, Stage stage,
                            const std::optional<std::string>& claimer) {
  const std::vector<TierSection> sections =
      tierSections(stage, userModel::data().isOpenMvpVote.isOn(), tier.isSplit);
  struct Placed {
    const Awards* awards;
    int heading;
    double y;
  };
  const PrefabModule look = fabs();
  const double claimerRoom = look.number("claimerRoom"), headingToIcons = look.number("headingToIcons");
  std::vector<Placed> placed;
  double y = look.number("firstSectionY");
  std::optional<double> claimerY;
  for (const TierSection& section : sections) {
    const Awards& awards = section.list == 1 ? tier.sectionA : tier.sectionB;
    if (section.list == 2 && claimer) claimerY = y, y += claimerRoom;
    if (awards.empty()) continue;  // a table without the section
    placed.push_back({&awards, section.heading, y});
    y += headingToIcons + gUI::awardRowCount(awards) * look.number("iconPitch") + look.number("sectionGap");
  }
  // A tier of one list names the claimer under it.
  if (claimer && !claimerY) claimerY = y, y += claimerRoom;
  // From the next section's place to just under the last icons.
  const contest::TierPanel panel = contest::createTierFrame(
      tierLabel(tier, position, stage), y - look.number("bottomTrim"), {contest::TierLook::alliance});
  for (const Placed& part : placed) {
    panel.add(fabs().create("createSection", {{"heading", part.heading}})).setY(part.y);
    panel.addAwards(*part.awards, part.y + headingToIcons);
  }
  // Under the icons of the list above, which end 100 above the next section's place.
  if (claimer)
    panel.add(fabs().create("createClaimerLine", {{"claimer", *claimer}}))
        .setY(*claimerY - look.number("claimerAbove"));
  return panel;
}

class RewardTab {
 public:
  explicit RewardTab(const RewardTabOptions& options) : options_(options), model_(*options.model) {
    // Heard while the tab is shown: leaving it empties the content.
    model_.onChange(drawTiers(), Topic::stageAwards, [this] { drawStrip(); });
    drawStrip();
  }

 private:
  Node drawTiers() const {
    const bool isFinal = options_.stage == Stage::final;
    const std::vector<StageTier> tiers = stageTiersOf(model_.data.qunxiongRankData, options_.stage);
    std::vector<contest::TierPanel> panels;
    for (size_t index = 0; index < tiers.size(); ++index) {
      const bool claims = isFinal && index == 0;
      panels.push_back(tierCard(tiers[index], static_cast<int>(index) + 1, options_.stage,
                                claims ? firstMvp() : std::nullopt));
    }
    const PrefabModule look = fabs();
    const Point size = look.point("tierListSize");
    return options_.content
        .add(contest::createTierList(panels,
                                     {.width = size.x, .height = size.y, .gap = look.number("tierGap")}))
        .at(look.point("tierListAt"));
  }

  Callback onButton(void (RewardTab::*action)()) {
    return [this, action] {
      gMusic::playEffect("button");
      (this->*action)();
    };
  }

  phaseStrip::StripOptions stripOptions() {
    const bool isFinal = options_.stage == Stage::final;
    phaseStrip::StripOptions options{
        .model = options_.model,
        .marks = marks_,
        .activeType = tournamentID,
        .awardType = static_cast<int>(options_.stage),
        .timeConfig = stageTime(model_, options_.stage),
        .rankBtnType = phaseStrip::RankKind::whileRunning,
        .strRank = "我的联盟排名：",
        .btnStr = isFinal ? "决赛榜单" : "晋级赛榜单",
        .iRank = stageRank(model_, options_.stage),
        .noJoin = !model_.data.isPlayer,
        .isMvpGet = model_.data.isMvpGet ? 1 : 0,
        .homeEnd = false,
        .rankColor = fabs().color("stripRankShade"),
        .fontSize = fabs().number("stripFont"),
        .btnNewType = 2,
        .parent = strip_,
        .imgHaveGetXY = fabs().point("stampAt"),
        .onRank = onButton(&RewardTab::showRanks),
        .onClaim = onButton(&RewardTab::claim),
        .onSettle = [this] { settle(); },
    };
    if (isFinal) options.mvpName = model_.data.myAllMvp;
    // The promotion tab offers no vote once the vote is on.
    if (isFinal || !userModel::data().isOpenMvpVote.isOn()) options.onVote = onButton(&RewardTab::vote);
    return options;
  }

  // A strip may settle, and so redraw, while it is being built: it then goes with its own holder.
  void drawStrip() {
    strip_.removeSelf();
    strip_ = newGroup(options_.content);
    strip_.add(phaseStrip::createDtime(stripOptions())).setY(fabs().number("stripY"));
  }

  void settle() { model_.listRanking({}); }

  void claim() {
    model_.reqOnceAward(static_cast<int>(options_.stage), options_.content.whileAlive([this] {
      const Image stamp =
          strip_.add(phaseStrip::createStamp()).at(fabs().point("stampAt")).hide().as<Image>();
      claimStamp::strike(options_.screen, stamp, [this] {
        gNewUI::createGetAwardView(
            {.parent = options_.view,
             .tAward = model_.data.tReward,
             .text = concat("恭喜大人获得第", stageRank(model_, options_.stage).text(), "名")});
      });
    }));
  }

  void showRanks() { showRankList(options_.view, options_.model, options_.stage); }

  void vote() {
    WarViewModel& model = model_;
    const Node screen = options_.screen;
    model.reqAllianceVote(screen.whileAlive([&model, screen](const Value& answer) {
      const auto voteFun = [&model](int64_t mvpUserID, contest::Voted done) {
        model.reqVote(mvpUserID, [done](const Value& voted) { done(contest::VoteData::from(voted)); });
      };
      screen.add(contest::allianceMvpVoteView({.timeData = model.data.schedule.time,
                                               .resData = contest::VoteData::from(answer),
                                               .voteFun = voteFun}));
    }));
  }

  // `firstMvp`'s name, when it has one.
  std::optional<std::string> firstMvp() const {
    const std::string& name = model_.data.firstMvp;
    return name.empty() ? std::nullopt : std::optional(name);
  }

  RewardTabOptions options_;
  WarViewModel& model_;
  const std::shared_ptr<phaseStrip::StripMarks> marks_ = std::make_shared<phaseStrip::StripMarks>();
  Node strip_;
};

}  // namespace

void createRewardTab(const RewardTabOptions& options) { options.content.own<RewardTab>(options); }

}  // namespace war
