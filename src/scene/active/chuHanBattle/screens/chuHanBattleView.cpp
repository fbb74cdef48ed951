// The two-camp siege: the camps face to face, the live list of generals and the countdown of each round.
#include "cUI/prefab.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "gamelib/navigation/openingPictures.hpp"
#include "gamelib/widgets/rename.hpp"
#include "scene/active/chuHanBattle/screens/battleScreen.hpp"
#include "scene/active/chuHanBattle/screens/mainPanel.hpp"
#include "scene/active/chuHanBattle/screens/roundCountdown.hpp"
#include "scene/active/chuHanBattle/screens/roundReport.hpp"
#include "scene/active/chuHanBattle/screens/siegeDetails.hpp"
#include "scene/shared/chat/embed.hpp"
#include "tools/gMusic.hpp"

namespace chuHanBattle {
namespace {

constexpr int captionedRuleButton = 21;

PrefabModule fabs() { return gFabsMgr("active.chuHanBattleView.OtherViewFabs"); }

// Holds the frame that the main panel and the battle screen share. There is a single close action
// for the button and the back key; the battle screen swaps it through its host while it is open,
// and mainLeave_ is what it returns to.
class ChuHanBattleView : public ModelScene<ChuHanBattleViewModel> {
  void create(const SceneParams&) override {
    gMusic::rePlayBGM("raidFight");
    createMainView();
  }

  void createMainView() {
    frame_ = view().add(fabs().create("createOutFrameView"));
    // The chat and mainLeave_ come before the battle screen because its host takes the chat node
    // and hands mainLeave_ back. The main panel follows, since its button leads to battle_.
    const Node chat = addChat();
    mainLeave_ = [this] { leaveMain(); };
    battle_ = &createBattleScreen({.view = view(),
                                   .gView = frame_["_gView"],
                                   .gNotice = frame_["_gNotice"],
                                   .gReport = frame_["_gReport"],
                                   .gChatView = chat,
                                   .setCloseListener = [this](Callback onClose) { closeAction_ = onClose; },
                                   .restoreLeave = [this] { closeAction_ = mainLeave_; }},
                                  model_);
    frame_["_gView"].add(createMainPanel(model_, [this] { enterBattle(); }));
    model_->gotoMainView(whileOpen([this] { backToMain(); }));
    startRoundCountdown(frame_, model_, [this](RoundCountdown&) { onRoundEnd(); });

    closeAction_ = mainLeave_;
    // Both listeners look closeAction_ up at the press. Passing closeAction_ itself would fix the
    // action it holds now, and the battle screen's replacement would never run.
    gUI::onRelease(frame_["_objTitle/btnClose"], [this] { closeAction_(); });
    onBackKey([this] { closeAction_(); });
    frame_["_gRule"].add(gUI::createRuleBtn(captionedRuleButton, model_->ruleExtract()));

    showRoundReport(frame_["_gReport"], *model_, ReportReason::entry);
    gUI::onClick(frame_["_btnDetail"], [this] { openDetails({}); });
    // When takeFirstDetails says so, the details open by themselves, and the offer to rename waits
    // until they are closed.
    if (model_->takeFirstDetails()) openDetails([this] { offerRename(); });
  }

  Node addChat() {
    // The camp serves as the chat's team, and goes along a second time as text in attachData.
    const int camp = model_->siege.tMyData.campID;
    chat::chat({.g = frame_["_gChat"],
                .cType = 1,
                .isActive = chat::Mode::activity,
                .activityType = activeBigType,
                .activeType = activeType,
                .teamID = camp,
                .teamAreaType = model_->getTeamAreaType(),
                .areaID = model_->siege.iAreaID,
                .attachData = std::to_string(camp)});
    return frame_["_gChat"];
  }

  void enterBattle() {
    // createWar reads the model at once, so it runs from the reply and not beside the request.
    model_->reqEnterActive(whileOpen([this] { battle_->createWar(); }));
  }

  // After a duel was refused: the battle screen gives way to the main screen.
  void backToMain() {
    // clear removes only the battle screen's own nodes, so the frame is put back here with the
    // same steps as in BattleScreen::close. No new state is requested on this path.
    battle_->clear();
    frame_["_gNotice"].removeChildren();
    frame_["_gChat"].setY(fabs().number("chatY"));
    frame_["_gReport"].show();
    closeAction_ = mainLeave_;
  }

  void leaveMain() {
    gMusic::playEffect("button");
    model_->noteLeft();
    leave();
  }

  // The screens redraw on the state; what a round's end adds is its report.
  void onRoundEnd() {
    // After the claiming there is no further round to load: the one button leaves the scene, and
    // no state is requested.
    if (model_->isClaimingOver()) {
      gUI::showTextOption({.texts = {"领奖时间已结束"},
                           .okListener = whileOpen([this] { leave(); }),
                           .showType = ShowType::okOnly});
      return;
    }
    // The report reads the model, so it waits for the reply in order to show the round that has
    // just ended.
    model_->reqState(Topic::state, frame_.whileAlive([this] {
      showRoundReport(frame_["_gReport"], *model_, ReportReason::roundEnd);
    }));
  }

  void openDetails(Callback onClose) {
    gMusic::playEffect("button");
    model_->reqDetail(whileOpen([this, onClose] { showSiegeDetails(view(), model_, frame_, onClose); }));
  }

  void offerRename() {
    if (!model_->siege.isShowChangeName) return;
    // The completion callback needs the dialog's handle, which exists only after rename has
    // returned. The shared holder is captured empty and filled by the assignment; by the time a
    // name is entered, it holds the dialog.
    const auto named = std::make_shared<Popup>();
    *named = gNewUI::rename(
        {.birth = RenameOptions::Mode::camp,
         .defaultName = model_->ownFieldName(),
         .len = model_->siege.iFieldNameLimit,
         .onComplete = whileOpen([this, named](const std::string& name) { confirm(name, *named); }),
         .parent = view()});
  }

  void confirm(const std::string& name, Popup renameDialog) {
    const Node text = fabs().create("createRenameConfirm", {{"name", name}});
    // The rename dialog stays open beneath the confirmation, so declining leads back to it. Only
    // renamed, run when the name change completes, takes it away.
    gUI::showCusOption({.obj = text, .okListener = whileOpen([this, name, renameDialog] {
                                       model_->reqChangeName(
                                           name, whileOpen([this, renameDialog] { renamed(renameDialog); }));
                                     })});
  }

  void renamed(Popup renameDialog) {
    renameDialog.removeSelf();
    gUI::toast("改名成功！");
    setFlag(PlayerFlag::isPlay, true);
  }

  Prefab frame_;
  BattleScreen* battle_ = nullptr;  // lives with the view
  Callback closeAction_, mainLeave_;
};

const RegisteredScreen<ChuHanBattleView, ChuHanBattleViewModel> registration{"active.chuHanBattleView"};
// An entry reads module:function. Two functions share the name createMainView: the one in
// MainViewFabs builds the battle screen, the one in OtherViewFabs the main panel.
const OpeningPictures opening{"active.chuHanBattleView",
                              {.builders = {"active.chuHanBattleView.OtherViewFabs:createOutFrameView",
                                            "active.chuHanBattleView.MainViewFabs:createMainView",
                                            "active.chuHanBattleView.OtherViewFabs:createMainView"}}};

}  // namespace
}  // namespace chuHanBattle
