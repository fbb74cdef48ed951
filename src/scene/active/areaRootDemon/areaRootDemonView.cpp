// The demon empress's event: its main screen, in either release.
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/navigation/releases.hpp"
#include "scene/active/areaRootDemon/ranks.hpp"
#include "scene/active/areaRootDemon/screens.hpp"
#include "scene/shared/boss/eventFront.hpp"
#include "scene/shared/boss/rankPanels.hpp"
#include "scene/shared/chat/embed.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"

namespace areaRootDemon {
namespace {

// Selects the captioned form of the rule button.
constexpr int captionedRuleButton = 21;

// The main screen: it offers explore, shop and rank, and leaves for the home or map from the close
// button, the back key or a finished explore screen.
class AreaRootDemonView : public ModelScene<AreaRootDemonViewModel> {
  void create(const SceneParams&) override {
    chat::resetKuafu();
    gMusic::rePlayBGM("rootDemon");
    onBackKey([] {
      gMusic::playEffect("button");
      gUI::homeORmap();
    });
    createMainView();
  }

  void createMainView() {
    root_ = view().add(createPiece("createMainView"));
    root_["_gRule"].add(gUI::createRuleBtn(captionedRuleButton, model_->getTxtRule()));
    boss::fillEventDetails(root_, fabs(), *model_, model_->areaList(), model_->propName);
    // Kept in a field so that the animation's task lasts as long as the scene object.
    breathe_ = animations::breathingScale(root_["_btnExplore"]);
    // The sound waits for the answer.
    gUI::onRelease(root_["_btnExplore"], [this] { explore(); });
    gUI::onClick(root_["_btnShop"], [this] { createBossShopView(); });
    gUI::onClick(root_["_btnRank"], [this] { createBossRankView(); });
    gUI::onClick(root_["_top/btnClose"], [] { gUI::homeORmap(); });
    // These getters read the model anew at an update, so the award dot follows isExistRed without
    // being set by hand.
    bindToModel(*model_, root_,
                {{"isPlayer", [this] { return model_->isPlayer(); }},
                 {"hasAwardNews", [this] { return model_->isExistRed == 1; }}});
    boss::showEventStatus(root_, model_, {.enterTag = "_btnExplore"});
    // Asks for the own ranks and award state at once, with no callback, since the bindings and not
    // this call show the result.
    model_->reqEnterAwardList();
  }

  // Entering the fight comes first and the hours are tested in its answer, so the decision rests
  // on the state after the reply. A closed or finished event gives a notice and no explore screen.
  void explore() {
    model_->reqEnterFight(
        1, whileOpen([this] {
          gMusic::playEffect("button");
          if (!model_->mayAct() || model_->isPlayOver()) {
            gUI::showTextOption({.texts = {"活动时间已结束"}, .showType = ShowType::okOnly, .parent = root_});
            return;
          }
          // The last argument runs when the day's hours end inside the explore screen; its own
          // close button just removes it and returns here.
          createExploreView(root_, model_, [] { gUI::homeORmap(); });
        }));
  }

  void createBossShopView() { model_->openShop(root_, {}); }

  void createBossRankView() {
    // The ranks are fetched before the panel opens, and again when it closes, so that awards
    // claimed inside it are reflected on this screen.
    model_->reqEnterAwardList(whileOpen([this] {
      boss::showRankRewards(
          {.parent = root_, .model = model_, .extraTabs = {killPreviewTab()}, .onComplete = [this] {
             model_->reqEnterAwardList();
           }});
    }));
  }

  Prefab root_;
  Task breathe_;
};

// A namespace-scope constant: its construction at program start registers the one scene class for
// both releases.
const RegisteredReleases<AreaRootDemonView, AreaRootDemonViewModel, firstRelease, secondRelease> screens;

}  // namespace

PrefabModule fabs() { return gFabsMgr("active.areaRootDemonView.areaRootDemonViewFabs"); }

Prefab createPiece(std::string_view builder, const Value& with) { return fabs().create(builder, with); }

}  // namespace areaRootDemon
