// The city-wall patrol: a board game round thirty walls.
#include "gamelib/awards/multiUse.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "scene/active/defendCity/board.hpp"
#include "scene/active/defendCity/panels.hpp"
#include "scene/active/defendCity/stories.hpp"
#include "tools/gMusic.hpp"
#include "tools/layout.hpp"

namespace defendCity {
namespace {

constexpr int captionedRuleButton = 21;

class DefendCityView : public ModelScene<DefendCityViewModel> {
  // The main view waits until the intro story is done. Asking takeIntroStory also marks the story
  // as told, so it must be asked once per visit.
  void create(const SceneParams&) override {
    gMusic::rePlayBGM("raid");
    // The patrol is left by its close button only; the back key does nothing here.
    onBackKey({});
    if (!model_->takeIntroStory()) return createMainView();
    showIntroStory(view(), [this] { createMainView(); });
  }

  // A patrol's awards are owed from the moment the server answers, so leaving in the middle of the
  // playback has to release those the board has not shown.
  void destroy() override { model_->owed.release(); }

  // The board is built on root_, so root_ comes first, and the bindings need both. The details
  // open by themselves on entry, and that also fetches the first ranks. At the settling time the
  // ranks are requested again.
  void createMainView() {
    root_ = view().add(createPiece("createMainView"));
    board_.emplace(root_, *model_);
    root_["_gRule"].add(gUI::createRuleBtn(captionedRuleButton, model_->ruleExtract()));
    gUI::onClick(root_["_btnGo"], [this] { patrol(); });
    gUI::onClick(root_["_btnMission"], [this] { openMissions(); });
    gUI::onClick(root_["_btnDetail"], [this] { openDetails(); });
    gUI::onClick(root_["_btnClose"], [this] { close(); });
    root_.button("_btnAddTili").onRelease([this] { offerStaminaProps(); });
    bindToModel(*model_, root_, bindings(),
                {.rowHooks = rankStripRowHooks(), .onWritten = [this] { fitGoPlate(); }});
    model_->onChange(root_, Topic::ranks, [this] { showOwnHonor(root_); });
    openDetails();
    gFunc::everySecond(root_, [this] { tick(); });
    gFunc::atSecond(root_, model_->time.settledAt(), [this] { model_->reqGetRank(); });
  }

  // The screen counts as open while the board is still playing, even if the activity ends
  // meanwhile, so a patrol begun in the last seconds plays to its end. isClosed is derived from
  // isOpen, which keeps the two from ever showing together.
  cui::Bindings bindings() {
    const auto isOpen = [this] { return !model_->hasEnded() || !board_->isIdle(); };
    const auto hasMissions = [this] {
      return !model_->hasEnded() && model_->getActiveState() != ActiveState::preview;
    };
    cui::Bindings bindings{
        {"stamina", [this] { return model_->city.stamina; }},
        {"canBuyStamina", [this] { return model_->city.stamina == 0 && !model_->hasEnded(); }},
        {"hasOneKey", [this] { return !model_->isOneKeyClosed(); }},
        {"hasMissions", hasMissions},
        {"hasMissionNews", [this, hasMissions] { return hasMissions() && model_->hasMissionNews(); }},
        {"isOpen", isOpen},
        {"isClosed", [isOpen] { return !isOpen(); }}};
    std::ranges::move(rankStripBindings(*model_), std::back_inserter(bindings));
    return bindings;
  }

  // This is how a patrol's new stamina reaches the screen, since reqForward announces no change.
  // The plate is fitted again only when the update reports something written.
  void tick() {
    if (root_.update()) fitGoPlate();
    if (model_->isEventRefreshDue()) model_->reqRefreshEvent();
  }

  // The stamina line centres on what it shows, and the plate shrinks once the one-key patrol is gone.
  void fitGoPlate() const {
    const Node add = root_["_btnAddTili"];
    layout::centerInX(0, fabs().number("staminaGap"), {root_["_rtxtGoNum"], add.isVisible() ? add : Node()});
    if (model_->isOneKeyClosed()) root_["_imgBtnGoBg"].setHeight(fabs().number("shortGoPlateHeight"));
  }

  // Also shows the toast, so call it in answer to a player's action and not just to test the
  // state.
  bool refusesAsEnded() const {
    if (model_->hasEnded()) gUI::toast("活动已结束");
    return model_->hasEnded();
  }

  void patrol() {
    if (refusesAsEnded()) return;
    if (model_->city.stamina <= 0) {
      gUI::showTextOption({.texts = {"体力不足", "是否前往查看活动任务？"},
                           .okListener = [this] { openMissions(); },
                           .parent = root_});
      return;
    }
    // The box can still be ticked after the one-key patrol has closed, so the time is checked
    // again here.
    const bool isOneKey = root_.checkBox("_chkOneKey").isChecked() && !model_->isOneKeyClosed();
    // The ranks are fetched only once the board has finished. Their answer overwrites the city's
    // defence, which would otherwise change under the steps being shown.
    const auto play = [=, this](const std::vector<Step>& steps) {
      board_->play(steps, isOneKey, [this] { model_->reqGetRank(); });
    };
    model_->reqForward(isOneKey, whileOpen(play));
  }

  // The end is checked when the count comes back, not when the dialog opens, because the activity
  // may run out while the player is choosing.
  void offerStaminaProps() {
    const auto use = [this](int64_t count) {
      if (!refusesAsEnded()) model_->reqUseRecoverProp(count);
    };
    gNewUI::multiUse({.propID = staminaPropID, .parent = root_, .listener = use});
  }

  // The missions are fetched before the panel opens, so it starts from fresh states. The panel
  // takes next as its close callback, which holds the sequence until then.
  void openMissions() {
    Sequence(root_)
        .await([this](Callback next) { model_->reqMission(next); })
        .await([this](Callback next) { showMissionPanel(root_, *model_, next); })
        .play();
  }

  void openDetails() {
    Sequence(root_)
        .await([this](Callback next) { model_->reqGetRank(next); })
        .await([this](Callback next) { showDetailPanel(root_, model_, next); })
        .play();
  }

  // The reminder reads the model's rank and claim state, so it is set before the scene is left.
  void close() const {
    model_->remindOfRankAward();
    leave();
  }

  // The board stays empty while the intro story runs; code that uses it must not run before
  // createMainView.
  Prefab root_;
  std::optional<Board> board_;
};

const RegisteredScreen<DefendCityView, DefendCityViewModel> registration{"active.defendCityView"};

}  // namespace
}  // namespace defendCity
