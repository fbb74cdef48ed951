// The yamen last stand: the alliance map, its duels, rankings and claims. Each release registers it with its
// own model.
#include "cUI/cui.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/navigation/openingPictures.hpp"
#include "gamelib/navigation/releases.hpp"
#include "model/userModel.hpp"
#include "scene/active/jueDiYaMen/model/jueDiYaMenViewModel.hpp"
#include "scene/active/jueDiYaMen/screens/allianceMap.hpp"
#include "scene/shared/chat/embed.hpp"
#include "scene/shared/yamen/court.hpp"
#include "scene/shared/yamen/duel/fightEnd.hpp"
#include "scene/shared/yamen/duel/preFight.hpp"
#include "scene/shared/yamen/visits/reportDialog.hpp"
#include "tools/gMusic.hpp"

namespace jueDiYaMen {
namespace {

constexpr const char* scoreName = "活动分数";
// The second release lays out the player's side of the pre-fight view anew, its bar across the bottom.
constexpr const char* secondReleasePanel = "createLastStandOwnPanel";

// Owns the stage that the other screens share, and the one pre-fight layer lying over the map. The
// screens ask for a fight through the callbacks placed on the stage; the fight reports back to the
// end handlers here, which clear the layer or start the next bout and then tell the model.
class JueDiYaMenView : public ModelScene<JueDiYaMenViewModel> {
  void create(const SceneParams&) override {
    gMusic::rePlayBGM("raid");
    chat::resetKuafu();
    // Filled before the map is built, because the screens take their view, court and pre-fight
    // callback from it.
    stage_ = std::make_shared<Stage>();
    stage_->view = view();
    stage_->preFightView =
        whileOpen([this](bool showAttrPanel, bool fromMap) { preFightView(showAttrPanel, fromMap); });
    // The court's callback has no arguments, so the origin is worked out when it is called:
    // without an own alliance view on the stage, the fight counts as coming from the map.
    stage_->court = {.model = model_, .gPar = view(), .preFightView = whileOpen([this] {
                                                        preFightView(true, !stage_->ownAlliance);
                                                      })};
    createAllianceMapView(stage_, model_);
    offerCarriedAward();
  }

  void offerCarriedAward() const {
    // Offers an award still open from an earlier run of wins. A lastCombo of 3 qualifies if the
    // number needed for it is also 3 and the award has not been received; a needed number of 5 or
    // a combo of 0 offers nothing.
    const yamen::YamenData& data = model_->data;
    if (data.lastCombo != 0 && data.lastCombo == model_->getCurNeedWinNum(data.lastCombo) &&
        !data.haveReceive)
      yamen::winAward(stage_->court, data.lastCombo);
  }

  // Each release is governed by its own switch.
  bool hasOneKey() const {
    const Switch& on = model_->release().own.isRankWindowed ? userModel::data().isNewJuediOnekey
                                                            : userModel::data().isJuediOnekey;
    return on.isOn();
  }

  // Also serves as the step to the next bout, so it first removes the layer of the one before.
  // `fromMap` is copied into the end handlers, and so survives from bout to bout until the model
  // is told.
  void preFightView(bool showAttrPanel, bool fromMap) {
    gMusic::rePlayBGM("yamenFight");
    preFight_.removeSelf();
    preFight_ = view().add(newGroup());
    // Laid into the group before the fight view is given the same parent, so that it lies beneath
    // it.
    cui::newMaskLayer(preFight_, 1);
    yamen::preFightView(
        {.court = stage_->court,
         .parent = preFight_,
         .showAttrPanel = showAttrPanel,
         .onCompleteBack = whileOpen([this] { closePreFight(); }),
         .createFightEndListener =
             whileOpen([this, fromMap](bool isOver, bool) { boutEnded(isOver, fromMap); }),
         .oneKeySwitch = hasOneKey() ? 1 : 0,
         .strScore = scoreName,
         .onResultClosed = whileOpen([this, fromMap] { oneKeyClosed(fromMap); }),
         .curSceneLv = index::preFight,
         .ownPanel = model_->release().own.isRankWindowed ? secondReleasePanel : "createOwnPanel"});
  }

  // Leaving without a finished bout: the model hears duelClosed and not boutEnded, and the play
  // flag is left alone.
  void closePreFight() {
    preFight_.removeSelf();
    gMusic::rePlayBGM("yamen");
    model_->duelClosed();
  }

  void oneKeyClosed(bool fromMap) {
    setFlag(PlayerFlag::isPlay, true);
    preFight_.removeSelf();
    model_->boutEnded(fromMap);
  }

  // Over means the layer goes, the scene's music returns and the report of the fight opens for the
  // servant who fought. Otherwise the next bout opens at once, and isYaMenShow decides whether its
  // attribute panel shows.
  void boutEnded(bool isOver, bool fromMap) {
    setFlag(PlayerFlag::isPlay, true);
    if (isOver) {
      preFight_.removeSelf();
      gMusic::rePlayBGM("yamen");
      yamen::createSelect(stage_->court, {.index = model_->data.fightInfo.fightData.roleOne.servantID,
                                          .isFightEnd = true,
                                          .imgBgType = yamen::ReportHall::lastStand,
                                          .curSceneLv2 = index::report});
    } else {
      preFightView(model_->data.isYaMenShow, fromMap);
    }
    // Told last in both cases, when the report or the next bout is already in place.
    model_->boutEnded(fromMap);
  }

  StagePtr stage_;
  Node preFight_;
};

// Constructed when the program starts, which is what registers the view under both releases;
// nothing needs to call it.
const RegisteredReleases<JueDiYaMenView, JueDiYaMenViewModel, firstRelease, secondRelease> screens;

// Both open on the map under their details, whose awards glow.
const Opening pictures{.builders = {"active.jueDiYaMenView.mapFabs:createMainView",
                                    "active.jueDiYaMenView.standingFabs:createRoundResult",
                                    "common.activeDetailViewFabs:createDetailView_2",
                                    "common.activeDetailViewFabs:createAwardItem_2"},
                       .files = {"assets/sheet/effect/box_light.png"}};
const OpeningPictures openings[] = {{firstRelease.scene, pictures}, {secondRelease.scene, pictures}};

}  // namespace
}  // namespace jueDiYaMen
