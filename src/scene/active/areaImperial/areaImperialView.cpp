// The mausoleum dig: its main screen, in either release.
#include "cUI/cui.hpp"
#include "data/storageData.hpp"
#include "data/storedSlot.hpp"
#include "gamelib/dialogs/rules.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/navigation/releases.hpp"
#include "scene/active/areaImperial/screens.hpp"
#include "scene/shared/boss/eventFront.hpp"
#include "scene/shared/chat/embed.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"

namespace areaImperial {
namespace {

// Builds the event's main screen and leads from it to the shop, the ranks and the field. Creation
// fills the prefab, wires the buttons and then asks for the award list. The screens opened from
// here get the same model, so what they change shows in the bindings here too. When the field
// finds the hours over, it announces this through the model, and the event status refreshes. The
// helpers at the end open the layout that the dig's other screens also draw from.
class AreaImperialView : public ModelScene<AreaImperialViewModel> {
  void create(const SceneParams&) override {
    chat::resetKuafu();
    gMusic::rePlayBGM("imperial");
    onBackKey([] {
      gMusic::playEffect("button");
      gUI::homeORmap();
    });
    createMainView();
  }

  void destroy() override { model_->owed.release(); }

  void createMainView() {
    root_ = view().add(createPiece("createMainView"));
    root_["_gRule"].add(gUI::createRuleBtn(ruleStyle, model_->txtCurRule()));
    boss::fillEventDetails(root_, fabs(), *model_, model_->areaList(), model_->propName);
    breathe_ = animations::breathingScale(root_["_btnEnter"]);
    gUI::onClick(root_["_btnEnter"], [this] { enter(); });
    gUI::onClick(root_["_btnShop"], [this] { model_->openShop(root_, {}); });
    gUI::onClick(root_["_btnRank"], [this] { openRanks(); });
    gUI::onClick(root_["_top/btnClose"], [] { gUI::homeORmap(); });
    // The over handler sets the stored flag back to 0, so a player's first entry after that plays
    // the collapse again.
    boss::EventStatus& status =
        boss::showEventStatus(root_, model_, {.enterTag = "_btnEnter", .onOver = [] { firstVisit.set(0); }});
    // The handler holds the status by reference, so the status has to live as long as this
    // subscription on the root.
    model_->onChange(root_, Topic::hours, [&status] { status.refresh(); });
    bindToModel(*model_, root_,
                {{"isPlayer", [this] { return model_->isPlayer(); }},
                 {"hasAwardNews", [this] { return model_->isExistRed == 1; }}});
    model_->reqEnterAwardList();
  }

  void enter() {
    gMusic::playEffect("button");
    // The mask goes up before any check, so each way out must lift it: the refusal at once, a
    // failed request through the second callback, and a success only when the field closes, as the
    // field calls it from its destructor.
    const Node shield = cui::newMaskLayer(root_, 0.01);
    const auto lift = [shield] { shield.removeSelf(); };
    if (!model_->mayAct() || model_->isPlayOver()) {
      lift();
      root_["_btnEnter"].hide();
      gUI::showTextOption({.texts = {"活动时间已结束"}, .showType = ShowType::okOnly, .parent = root_});
      return;
    }
    model_->reqIntoImperial(whileOpen([this, lift] {
                              createGridView(view(), model_, lift);
                              // A spectator returns before the flag is set, so a later entry as a
                              // player still gets the collapse.
                              if (!model_->isPlayer() || firstVisit.get() != 0) return;
                              // Set before the collapse starts, so a collapse cut short is not
                              // played again.
                              firstVisit.set(1);
                              const Node guard = cui::newMaskLayer(view(), 0.01);
                              gMusic::playEffect("collapse");
                              createCollapseView(view(), [guard] { guard.removeSelf(); });
                            }),
                            lift);
  }

  void openRanks() {
    gMusic::playEffect("button");
    model_->reqEnterAwardList(whileOpen([this] {
      // The tier cards capture the model itself and not this view, unlike the completion callback
      // beside them.
      boss::showRankRewards(
          {.parent = root_,
           .model = model_,
           .look = rankLook(model_),
           .extraTabs = {killPreviewTab()},
           .onComplete = [this] { model_->reqEnterAwardList(); },
           .tierCards = [model = model_](boss::RankKind kind) { return tierCards(*model, kind); }});
    }));
  }

  // The slot's key names no release, so both releases share the one flag.
  inline static const storageData::Slot<int> firstVisit{storageData::data, {"isFirstImperial"}};

  Prefab root_;
  Task breathe_;
};

const RegisteredReleases<AreaImperialView, AreaImperialViewModel, firstRelease, secondRelease> screens;

}  // namespace

PrefabModule fabs() { return gFabsMgr("active.areaImperialView.areaImperialViewFabs"); }

Prefab createPiece(std::string_view builder, const Value& with) { return fabs().create(builder, with); }

// The layout keeps the frame as a point, whose x is the width and y the height.
Size frameSize() {
  const Point frame = fabs().point("frame");
  return {frame.x, frame.y};
}

}  // namespace areaImperial
