/*
 * Runs the main scene of a team contest. The main piece stays while its team area is rebuilt
 * whenever the team changes or a stage ends, with the own team, the team actions or a notice on
 * top and the ranking, frame and chat below. The model can also have the whole scene entered anew.
 * Notices of joining or leaving a team are held back by a flag until the opening details are done.
 */
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "gamelib/navigation/openingPictures.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "model/queries.hpp"
#include "model/userModel.hpp"
#include "scene/active/battleRank/panels.hpp"
#include "scene/shared/chat/embed.hpp"
#include "tools/gMusic.hpp"

namespace battleRank {
namespace {

constexpr int raceKinds = 3;

// Returns before the sound when nothing changed. Any change but `joined` is shown as a removal.
void showTeamChange(TeamChange change) {
  if (change == TeamChange::none) return;
  gMusic::playEffect("up_bgm");
  const Popup popup = gUI::openPopup({.maskAlpha = 0.4, .closesOnMaskTap = true, .closeSound = ""});
  const bool isJoined = change == TeamChange::joined;
  popup.add(createPiece("createTeamChange", {{"isJoined", isJoined}, {"isRemoved", !isJoined}}));
}

class BattleRankView : public ModelScene<BattleRankViewModel> {
  void create(const SceneParams&) override {
    // Stays false for as long as the scene is shown; the back button sets it to true again before
    // it leaves.
    setFlag(PlayerFlag::isPlay, false);
    model_->createScene = whileOpen([this] { reenter(); });
    createMultiMainView();
    // The first team area is built with the flag off and tells no change, so a waiting one is
    // asked for here, once the flag is on.
    showDetails(model_, view(), [this] {
      selectBoard_(Board::team);
      tellsTeamChanges_ = true;
      showTeamChange(model_->getChange());
    });
  }

  void reenter() {
    // The old view stays up until the answer is in. The flag must go off before the rebuild, as
    // `buildTeamArea` reads it; after that, changes are not announced.
    model_->reqEnterAgain(whileOpen([this] {
      view().removeChildren();
      tellsTeamChanges_ = false;
      createMultiMainView();
    }));
  }

  void createMultiMainView() {
    // Kinds outside 1 to 3 fall to the nearest: 0 draws as 1, 5 as 3.
    root_ =
        view().add(createPiece("createMainView", {{"kind", std::clamp(model_->imgType(), 1, raceKinds)}}));
    // Made anew with every main piece. The direct call after it builds the first area, which no
    // change of the team would bring about.
    model_->onChange(root_, Topic::team, [this] { buildTeamArea(); });
    buildTeamArea();
    gUI::onClick(root_["_btnBack"], [] {
      setFlag(PlayerFlag::isPlay, true);
      gFunc::gotoScene("active.multiNewListRankView");
    });
    gUI::onClick(root_["_btnDetails"],
                 [this] { showDetails(model_, view(), [this] { selectBoard_(Board::team); }); });
  }

  // Not tied to the notices: a clock that leaps two phases replaces a notice before its end is seen.
  void redrawAtStages(Node owner) {
    // `owner` is the bottom frame, which goes with each rebuild; the new area sets its own timers,
    // so old ones do not pile up.
    gFunc::atSecond(owner, model_->teamTime, [this] { buildTeamArea(); });
    gFunc::atSecond(owner, model_->timeConfig.settledAt(), [this] { buildTeamArea(); });
  }

  // What the area holds depends on the team and the stage, so it is built anew when either changes.
  void buildTeamArea() {
    const Node area = root_["_gTeam"];
    area.removeChildren();
    if (tellsTeamChanges_) showTeamChange(model_->getChange());
    // The order matters: a player with a team sees it at every stage. Without one, the team
    // actions need both the team stage and a high enough office; all others get the notice.
    if (model_->ownTeam.exists()) {
      addMyTeam(area);
    } else if (model_->isPlayer != Eligibility::officeTooLow && model_->getStatus() == Status::teamTime) {
      addTeamActions(area);
    } else {
      addParticipationNotice(area);
    }
    // Replaced on each rebuild, since the former selector belongs to boards that were just
    // removed.
    selectBoard_ = addMainRank(model_, view(), area);
    redrawAtStages(area.add(createPiece("createBottomFrame")));
    addChat(area);
  }

  void addMyTeam(Node area) {
    area.add(createPiece("createShade"));
    area.add(team::createMyTeam(teamHost(model_, view()),
                                {.gainLabel = "京城获得" + model_->scoreKind(),
                                 .playCaption = userModel::data().isOpenBattleField.isOn() ? "前往京城" : "",
                                 .onPlay = [] { gFunc::gotoScene("home.battlefieldView"); }}));
  }

  void addTeamActions(Node area) {
    const Prefab actions = area.add(createPiece("createTeamActions"));
    // Captured by value in the three handlers, which run long after this function has returned.
    const team::Host host = teamHost(model_, view());
    gUI::onClick(actions["_btnAction1"], [host] { team::showCreatePanel(host); });
    gUI::onClick(actions["_btnAction2"], [host] { team::joinAtRandom(host); });
    gUI::onClick(actions["_btnAction3"], [host] { team::showRecommendedTeams(host); });
  }

  void addParticipationNotice(Node area) const {
    const Prefab notice = area.add(createPiece("createParticipation"));
    const auto isTooLow = [this] { return model_->isPlayer == Eligibility::officeTooLow; };
    const auto isTeamTime = [this] { return model_->getStatus() == Status::teamTime; };
    // Bound as functions, so the texts can follow the model. With too low an office, the team
    // stage shows `isTeamTime` alone, and later stages show `isLeftOut` and `isWatching`.
    bindToModel(*model_, notice,
                {{"office", [] { return userModel::getOfficeName(userModel::data().battlefieldOfficeLv); }},
                 {"isTeamTime", isTeamTime},
                 {"isLeftOut", [=] { return !isTeamTime() && isTooLow(); }},
                 {"hasOffice", [=] { return !isTooLow(); }},
                 {"isWatching", [=] { return !isTeamTime(); }}});
  }

  void addChat(Node area) const {
    const Node ticker = chat::chat({.g = view(),
                                    .activityType = contest::crossServerType,
                                    .activeType = model_->activeType,
                                    .teamID = model_->ownTeam.captain.userID,
                                    .teamAreaType = model_->ownTeam.captain.area,
                                    .areaID = contest::areaID(model_->activeType)});
    area.add(ticker).setAnchor(0.5, 0.5).at(root_["_gChat"].position());
  }

  Prefab root_;
  // Set by `buildTeamArea`, so the main view must be built before anything calls it.
  SelectBoard selectBoard_;
  bool tellsTeamChanges_ = false;  // not under the opening details, nor after a notice from the server
};

const RegisteredScreen<BattleRankView, BattleRankViewModel> registration{"active.battleRankView"};
// It opens on the top five of both boards over the first kind of race.
const OpeningPictures opening{
    "active.battleRankView",
    {.builders = {"active.battleRankView.battleRankFabs:createMainView",
                  "active.battleRankView.battleRankFabs:createBottomFrame"},
     .files = {"assets/image/image9/image175.png", "assets/image/image9/image182.png",
               "assets/image/image9/image181.png", "assets/image/image9/image5.png"}}};

}  // namespace
}  // namespace battleRank
