// The commander's overlay: the merchant's pay missions on one page, recruiting on the other.
#include "scene/active/raiseArmy/screens/commanderScreen.hpp"

#include "gamelib/config/products.hpp"
#include "gamelib/dialogs/backKey.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "platform/display/shape.hpp"
#include "scene/active/raiseArmy/screens/mainScreen.hpp"
#include "scene/active/raiseArmy/screens/missionWindow.hpp"
#include "scene/active/raiseArmy/screens/overlays.hpp"
#include "scene/active/raiseArmy/screens/recruitPage.hpp"
#include "tools/gMusic.hpp"

namespace raiseArmy {
namespace {

// In the numbering of `CommanderOptions::iOpenIndex`.
enum class Page { missions = 1, recruits = 2 };

// Keeps one frame for both pages and swaps what hangs in its `_gDown` slot. `page_` is the state
// that the frame's bindings read, so whatever changes it has to update `root_` afterwards.
class CommanderScreen {
 public:
  CommanderScreen(Node view, RaiseArmyViewModel& model, Node group, const CommanderOptions& options)
      : view_(view), model_(model), group_(group), options_(options) {}

  void build() {
    gMusic::rePlayBGM("feast");
    group_.add(newRect(_W, _H)).at(_MW, _MH).setAlpha(0.01).swallowTouches();
    root_ = group_.add(fabs().create("createCommanderView", {{"theme", model_.iActiveType}}));
    gUI::onClick(root_["_btnGoRecruit"], [this] { showPage(Page::recruits); });
    gUI::onClick(root_["_btnGoMission"], [this] { showPage(Page::missions); });
    gUI::onClick(root_["_btnClose"], [this] { close(); });
    // One above the index the hub registers, as this overlay lies on top of the hub.
    gUI::sceneJump(group_, backIndex::activity + 2, [this] {
      gMusic::playEffect("button");
      close();
    });
    // Any index other than 2 opens the missions, so an unexpected value still gives a page. It is
    // set before the bindings go in, because they read it.
    page_ = options_.iOpenIndex == 2 ? Page::recruits : Page::missions;
    // The purse line follows the page's own answers, not every change of the model.
    root_.bind(bindings());
    showPage(page_);
  }

 private:
  // The shop entry needs both the recruiting page and a gift list that is not empty. The purse and
  // its name switch together: `iCurRates` on the missions, `iMyArmyPower` on recruiting.
  cui::Bindings bindings() {
    const auto isMissions = [this] { return page_ == Page::missions; };
    return {{"isMissionPage", isMissions},
            {"isRecruitPage", [isMissions] { return !isMissions(); }},
            {"hasShop", [this] { return page_ == Page::recruits && !model_.tShopGiftConfig.empty(); }},
            {"themeName", [this] { return model_.sActiveName; }},
            {"purseName", [isMissions] { return isMissions() ? "军饷" : "军力"; }},
            {"purse", [this, isMissions] { return isMissions() ? model_.iCurRates : model_.iMyArmyPower; }}};
  }

  // `page_` changes first, since the update reads it through the bindings. The slot is emptied
  // before the new page is built, so pressing the button of the page already shown builds that
  // page afresh instead of stacking a second one.
  void showPage(Page page) {
    page_ = page;
    root_.update();
    root_["_gDown"].removeChildren();
    if (page == Page::missions) return showMissionPage();
    showRecruitPage();
  }

  void showMissionPage() {
    gMusic::playEffect("getRes");
    const std::string label = statLabel(model_.iActiveType, model_.sActiveName);
    const Prefab page = root_["_gDown"].add(fabs().create("createDownView_1", {{"statName", label}}));
    createMissionWindow(page, model_, label, group_, [this] { root_.update(); });
  }

  void showRecruitPage() {
    gMusic::playEffect("joinFeast");
    const Prefab page = root_["_gDown"].add(fabs().create("createDownView_2"));
    // The page node owns the recruiting object, so emptying `_gDown` ends both. Each visit makes a
    // new object, which is why the shop click is set again here with a reference to the current
    // one.
    RecruitPage& recruit = page.own<RecruitPage>(view_, model_, page, group_, [this] { root_.update(); });
    gUI::onClick(root_["_btnShop"], [this, &recruit] { openShop(recruit); });
    recruit.build();
    root_.update();
  }

  // The shop opens in two steps: the product list is set, and its callback opens the view one
  // millisecond later. Both steps are tied to the group's life, as they use this object.
  void openShop(RecruitPage& recruit) {
    const Callback refresh = group_.whileAlive([&recruit] { recruit.showArmy(); });
    runtimeData::setProductList(group_.whileAlive(
        [this, refresh] { group_.after(1ms, [this, refresh] { showShopView(view_, model_, refresh); }); }));
  }

  // The hub redraws on the answer.
  void close() {
    model_.reqReload(group_.whileAlive([this] { group_.removeSelf(); }));
  }

  Node view_;
  RaiseArmyViewModel& model_;
  Node group_;
  CommanderOptions options_;
  Prefab root_;
  Page page_ = Page::missions;
};

}  // namespace

// The group owns the screen object, so its handlers, which hold `this`, depend on the group
// staying up.
void showCommanderView(Node view, RaiseArmyViewModel& model, const CommanderOptions& options) {
  const Node group = view.add(newGroup());
  group.own<CommanderScreen>(view, model, group, options).build();
}

}  // namespace raiseArmy
