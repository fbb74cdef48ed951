// The mausoleum dig: its main screen, in either release.
#include "cUI/cui.hpp"
#include "data/runtimeData.hpp"
#include "data/storageData.hpp"
#include "data/storedSlot.hpp"
#include "gamelib/dialogs/rules.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "scene/active/areaImperial/screens.hpp"
#include "scene/shared/boss/eventFront.hpp"
#include "scene/shared/chat/multiChatUI.hpp"
#include "scene/shared/phaseStrip/phaseStrip.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"

namespace areaImperial {
namespace {

constexpr int ruleStyle = 19;
PrefabModule fabs() { return gFabsMgr("active.areaImperialView.areaImperialViewFabs"); }

class AreaImperialView : public ModelScene<AreaImperialViewModel> {
  void create(const SceneParams& params) override {
    // A fresh scene and model come with every visit, so the bindings are made here.
    multiTimeUI::init(model_);
    model_->areaType = runtimeData::data().areaType;
    multiChatUI::resetKuafu();
    gMusic::rePlayBGM("imperial");
    model_->mappingEnter(params.enterData[1]);
    if (model_->isPlayer()) model_->mappingEnter2(params.enterData[2]);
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
    root_["_btnShop"].setVisible(model_->isPlayer());
    status_ =
        &boss::showEventStatus(root_, model_, {.enterTag = "_btnEnter", .onOver = [] { firstVisit.set(0); }});
    refreshRedImg();
  }

  void refreshRedImg() {
    model_->reqEnterAwardList(whileOpen([this] {
      model_->isExistRed = model_->getRed();
      root_["_imgRed"].setVisible(model_->isExistRed == 1);
    }));
  }

  void enter() {
    gMusic::playEffect("button");
    const Node shield = cui::newMaskLayer(root_, 0.01);
    const auto lift = [shield] { shield.removeSelf(); };
    if (!model_->mayAct() || timelib::getCurTime() > model_->time.aEnd) {
      lift();
      root_["_btnEnter"].hide();
      gUI::showTextOption({.texts = {"活动时间已结束"}, .showType = ShowType::okOnly, .parent = root_});
      return;
    }
    model_->reqIntoImperial(whileOpen([this, lift] {
                              createGridView(view(), model_,
                                             {.onClose = lift, .onTimeOver = [this] { status_->refresh(); }});
                              if (!model_->isPlayer() || firstVisit.get() != 0) return;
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
      boss::showRankRewards(
          {.parent = root_,
           .model = model_,
           .look = rankLook(model_),
           .extraTabs = {killPreviewTab()},
           .onComplete = [this] { refreshRedImg(); },
           .tierCards = [model = model_](boss::RankKind kind) { return tierCards(*model, kind); }});
    }));
  }

  inline static const storageData::Slot<int> firstVisit{storageData::data, {"isFirstImperial"}};

  Prefab root_;
  Task breathe_;
  boss::EventStatus* status_ = nullptr;
};

struct SecondReleaseModel : AreaImperialViewModel {
  SecondReleaseModel() : AreaImperialViewModel(secondRelease) {}
};
const RegisteredScreen<AreaImperialView, AreaImperialViewModel> firstScreen{firstRelease.scene};
const RegisteredScreen<AreaImperialView, SecondReleaseModel> secondScreen{secondRelease.scene};

}  // namespace

Prefab createPiece(std::string_view builder, const Value& with) { return fabs().create(builder, with); }

}  // namespace areaImperial
