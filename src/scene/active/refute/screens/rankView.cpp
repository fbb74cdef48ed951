// What each final placing is worth, the claim of the alliance's, the MVP vote and the list of all alliances.
#include "cUI/cui.hpp"
#include "cUI/prefab.hpp"
#include "cUI/rowList.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/dialogs/backKey.hpp"
#include "gamelib/dialogs/numberImage.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/userModel.hpp"
#include "scene/active/refute/rules/viewRules.hpp"
#include "scene/active/refute/screens/scene.hpp"
#include "scene/shared/claimStamp/claimStamp.hpp"
#include "scene/shared/contest/tierLists.hpp"
#include "scene/shared/details/awardGain.hpp"
#include "scene/shared/mvpVote/votePanel.hpp"
#include "tools/layout.hpp"
#include "tools/timelib.hpp"
#include "util/numlib.hpp"

namespace refute {
namespace {

PrefabModule fabs() { return gFabsMgr("active.refuteView.refuteViewFabs"); }

bool isParticipant() { return userModel::data().isPlayer == 1; }

std::string powerText(int64_t power) { return numlib::Y(static_cast<double>(power)); }

// Band 1 the champion, band 2 the runner-up, then the survivors of a round in number art.
Node bandBadge(const RefuteViewModel& model, int band) {
  if (band == 1) return newImage("assets/image/num/56/champion.png");
  if (band == 2) return newImage("assets/image/num/56/runnerup.png");
  const Node badge = newGroup();
  // The number shown is not the band itself: bandSize looks the band up in the round table, so the
  // art follows the schedule the model holds.
  gUI::createNumImg({.num = bandSize(band, model.roundConfig), .imgType = 56, .parent = badge});
  badge.add(newImage("assets/image/num/56/Q.png"));
  // Centring takes the list of children as it stands, so it has to come after both the number and
  // the picture have been added.
  layout::centerInX(0, badge.children());
  return badge;
}

// The rows, the schedule and the own alliance's name, placing and power are copied or worked out
// here, when the popup opens. A later answer that changes the model does not alter a list already
// open.
void openAllianceList(const StagePtr& scene, Node host) {
  const RefuteViewModel& model = *scene->model;
  const Popup popup = gUI::openPopup({.parent = host, .maskAlpha = 0.8, .backIndex = backIndex::none});
  const Prefab root = popup.add(fabs().create("createRankView")).as<Prefab>();
  popup.closeWith(root["_btnClose"]);
  const std::vector<AllianceRankRow> rows = model.allianceRank;
  const std::vector<RoundRow> schedule = model.roundConfig;
  root.list("_tableView")
      .setItems(rows, {.rowHeight = 80, .delayRow = 2},
                [schedule](Node slot, const AllianceRankRow& row, int) {
                  const Prefab item = slot.add(fabs().create("createRankItemView")).as<Prefab>();
                  const ListPlacing placing = listPlacing(row.won, schedule);
                  // The getters outlive this row builder, so they capture copies of the placing
                  // and the row's fields, not references to `row`.
                  item.bind({{"placing", [placing] { return placing.text; }},
                             {"name", [name = row.name] { return name; }},
                             {"area", [area = row.area] { return gFunc::getPlatString(area); }},
                             {"power", [power = row.power] { return powerText(power); }}});
                  // The whole row takes its placing's colour.
                  const Color colour = Color::hex(std::stoul(placing.colour, nullptr, 16));
                  for (const char* tag : {"_txtRank", "_txtName", "_txtArea", "_txtPower"})
                    item[tag].setFillColor(colour);
                });
  // An empty name stands for a player without an alliance, and the foot of the list then reads "无"
  // in place of a blank.
  const std::string own = model.myRankInfo.allianceName.empty() ? "无" : model.myRankInfo.allianceName;
  root.bind({{"isEmpty", [empty = rows.empty()] { return empty; }},
             {"ownAlliance", [own] { return own; }},
             {"ownPlacing", [placing = model.getFightRank(model.myAllianceRankInfo.won)] { return placing; }},
             {"ownArea", [] { return gFunc::getPlatString(runtimeData::data().areaType); }},
             {"ownPower", [power = model.myAllianceRankInfo.power] { return powerText(power); }}});
}

// Owned by the root prefab, which sits inside the group, so the object ends when the group is
// removed. Callbacks that capture `this` therefore go through group_.whileAlive; an answer
// arriving after the screen has closed must not reach it.
class RankView {
 public:
  RankView(StagePtr scene, Node group, Prefab root) : scene_(std::move(scene)), group_(group), root_(root) {}

  void build() {
    RefuteViewModel& model = *scene_->model;
    // Without an award table the screen stays bare and no request is sent. Closing still works,
    // because openRankView hooks up the button and the back key before it calls build().
    if (model.awardConfig.empty()) return;
    mvpName_ = model.myMVPName;
    buildTiers();
    stamp_ =
        group_.add(newImage(fabs().picture("claimedStamp"))).at(fabs().point("stampAt")).hide().as<Image>();
    strip_ = group_.add(newGroup());
    // takeSettledAsk() stands second so that it is not called before the settlement time has
    // passed. When both hold, the strip is left undrawn until settle() has its answer, instead of
    // first showing the figures from before it.
    if (isPastSettlement(model.activeTimeConfig, timelib::getCurTime()) && model.takeSettledAsk())
      return settle();
    drawStrip();
  }

 private:
  void buildTiers() const {
    const RefuteViewModel& model = *scene_->model;
    AwardTiers tiers;
    for (const Value& row : model.awardConfig) tiers.push_back(AwardTier::from(row));
    // Entry 1 tells whether there is a claimer at all, and the name is read from entry 3. Without
    // entry 1 the tiers are built with no claimer.
    const std::optional<std::string> claimer =
        model.firstMvp.has(1) ? std::optional(model.firstMvp[3].text()) : std::nullopt;
    // The label callback keeps its own share of the model, so it does not depend on this object
    // being alive when a tier asks for its badge.
    const std::shared_ptr<RefuteViewModel> shared = scene_->model;
    const PrefabModule module = fabs();
    const double inset = module.number("tierListInset");
    // A tier's lower bound doubles as its band: min 1 draws the champion picture, min 2 the
    // runner-up, and a higher one the number from the round table. The inset is used twice, to
    // lower the list's top and to pad its bottom.
    group_.add(contest::createAllianceTiers(
        tiers, claimer,
        {.label = [shared](const AwardTier& tier) { return bandBadge(*shared, tier.min); },
         .list = {.width = module.number("tierListWidth"),
                  .height = module.number("tierListHeight"),
                  .gap = module.number("tierGap"),
                  .bottomPadding = inset},
         .top = module.number("tierListTop") + inset}));
  }

  // Reached from build() and from the strip's own onSettle. Both ways end in drawStrip(), which
  // reads the placing and the claim state from the model again.
  void settle() {
    scene_->model->reqRankAward(group_.whileAlive([this] {
      // An answer without a name keeps the one already shown; mvpName_ exists for this, as the
      // model's own field may be empty by then.
      if (!scene_->model->myMVPName.empty()) mvpName_ = scene_->model->myMVPName;
      drawStrip();
    }));
  }

  // Throws the old strip away and builds another from the model's present values, so whoever
  // changes the model's placing or claim state calls this afterwards.
  void drawStrip() {
    if (!strip_) return;
    RefuteViewModel& model = *scene_->model;
    strip_.removeChildren();
    const bool hasVote = userModel::data().isOpenMvpVote.isOn();
    // An empty MVP name is passed as nullopt, so the strip can tell "no MVP" from a name. The
    // stamp's place is the same "stampAt" point at which build() puts the hidden stamp.
    phaseStrip::StripOptions options{.model = scene_->model,
                                     .marks = marks_,
                                     .activeType = debateSmallID,
                                     .awardType = 1,
                                     .timeConfig = model.activeTimeConfig,
                                     .strRank = "我的联盟排名：",
                                     .btnStr = "联盟榜单",
                                     .iRank = Rank::from(Value(model.getFightRank(model.myAllianceRank))),
                                     .noJoin = !isParticipant(),
                                     .isMvpGet = model.isMvpGet,
                                     .mvpName = mvpName_.empty() ? std::nullopt : std::optional(mvpName_),
                                     .rankColor = Color::hex(0xFEE959),
                                     .fontSize = 24,
                                     .btnType = 153,
                                     .parent = group_,
                                     .imgHaveGetXY = fabs().point("stampAt"),
                                     .onRank = group_.whileAlive([this] { openList(); }),
                                     .onClaim = group_.whileAlive([this] { claim(); }),
                                     .onSettle = group_.whileAlive([this] { settle(); })};
    // With the vote switched off, onVote stays unset; the strip is given no handler at all, not
    // one that does nothing.
    if (hasVote) options.onVote = group_.whileAlive([this] { openVote(); });
    strip_.add(phaseStrip::createDtime(options)).setY(fabs().number("rankStripY"));
  }

  // The popup reads the ranking straight from the model, so it opens in the answer and not beside
  // the request.
  void openList() {
    scene_->model->reqGetAlliRankList(group_.whileAlive([this] { openAllianceList(scene_, group_); }));
  }

  void claim() {
    // The strip is redrawn first, from the model as it stands after the claim; then the stamp is
    // struck, and its callback shows the gain. The awards are captured by copy because the
    // reference belongs to the answer, which has returned by the time the stamp is done.
    scene_->model->reqGetAlliAward(1, group_.whileAlive([this](const Awards& awards) {
      drawStrip();
      const std::string placing = scene_->model->getFightRank(scene_->model->myAllianceRank);
      claimStamp::strike(group_, stamp_, group_.whileAlive([this, awards, placing] {
        details::showAwardGain(group_, awards, details::GainKind::allianceNamed, 0, placing);
      }));
    }));
  }

  // The vote function captures the shared model and not `this`, so casting a vote needs nothing
  // from this view.
  void openVote() {
    const std::shared_ptr<RefuteViewModel> model = scene_->model;
    model->reqAllianceVote(group_.whileAlive([this, model](const contest::VoteData& votes) {
      group_.add(contest::allianceMvpVoteView(
          {.timeData = model->activeTimeConfig,
           .resData = votes,
           .voteFun = [model](int64_t candidate, const RefuteViewModel::Voted& done) {
             model->reqVote(candidate, done);
           }}));
    }));
  }

  StagePtr scene_;
  Node group_;
  Prefab root_;
  Node strip_;
  Image stamp_;
  // The strip is replaced on each draw, but all of them are handed this one object, so what one
  // strip notes in it is still there for the next.
  const std::shared_ptr<phaseStrip::StripMarks> marks_ = std::make_shared<phaseStrip::StripMarks>();
  std::string mvpName_;
};

}  // namespace

void openRankView(const StagePtr& scene, Callback onClose) {
  const Node group = scene->view.add(newGroup());
  cui::newMaskLayer(group);
  const Prefab root = group.add(fabs().create("createRankAwardView"));
  // onClose runs while the group still exists. Removing the group comes last, since the root and
  // the RankView it owns go with it.
  const auto close = [group, onClose] {
    if (onClose) onClose();
    group.removeSelf();
  };
  gUI::onClick(root["_btnClose"], close);
  // The back key shares the button's closure, so the caller's onClose is told whichever way the
  // player leaves.
  gUI::sceneJump(group, backIndex::next, close);
  root.own<RankView>(scene, group, root).build();
}

}  // namespace refute
