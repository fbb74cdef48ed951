// The fief scene: one view whose screens replace one another as the player's standing changes.
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/rules.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "gamelib/navigation/openingPictures.hpp"
#include "platform/input/textField.hpp"
#include "scene/active/country/model/countryViewModel.hpp"
#include "scene/active/country/model/ruleTexts.hpp"
#include "scene/active/country/screens/celebration.hpp"
#include "scene/active/country/screens/court.hpp"
#include "scene/active/country/screens/fiefBoard.hpp"
#include "scene/active/country/screens/foundTab.hpp"
#include "scene/active/country/screens/memberEdicts.hpp"
#include "scene/active/country/screens/myFief.hpp"
#include "scene/active/country/screens/notices.hpp"
#include "tools/gMusic.hpp"

namespace country {
namespace {

constexpr int captionedRuleButton = 21, fiefListOverCourt = 6;

// The tab chosen decides both what fills the content node and which of the screen's bound flags is
// true.
enum class FiefTab { myFief, ranking, founding };

// The model's activeType picks the first screen: the court for a ruler, the fief list, or the
// members' edicts. The list and the court then replace one another in the same view, with court_
// telling whether a court stands under the list.
class CountryView : public ModelScene<CountryViewModel> {
  void create(const SceneParams& params) override {
    gMusic::rePlayBGM("palace");
    const OpenType openType = model_->activeType;
    if (openType == OpenType::ownFief) return showCourt();
    if (openType == OpenType::fiefList || openType == OpenType::fiefListAfterLoss)
      return createCountryListView();
    if (openType == OpenType::memberEdicts) {
      // The opener hears of each answer, and of the screen gone.
      const Callback& opener = params.onComplete;
      // The subscription is tied to the view, while the closing callback below calls the opener
      // once more, after leave().
      if (opener) model_->onChange(view(), Topic::edictAnswered, opener);
      return showMemberEdicts(view(), *model_, [this, opener] {
        leave();
        if (opener) opener();
      });
    }
    // With none of the standings above, the list data is asked for first and the list is built
    // only when the answer comes, so the view stays empty until then.
    model_->reqEnter2(whileOpen([this](const Value&) { createCountryListView(); }), OpenType::fiefList);
  }

  void showCourt() {
    court_ =
        showMyFief(view(), *model_, [this](Callback onClose) { createCountryListViewOverCourt(onClose); });
    leaveWith(court_["_top/btnClose"]);
  }

  // While the player rules a fief the list lies over the court and closes back to it.
  void createCountryListViewOverCourt(Callback onClose) {
    // Without a court to return to, or once the player rules no fief, the list becomes the main
    // screen and its close button leaves the scene instead of closing a popup.
    if (model_->activeType != OpenType::ownFief || !court_) return createCountryListView();
    const Popup over = gUI::openPopup({.parent = view(),
                                       .maskAlpha = 0,
                                       .backIndex = fiefListOverCourt,
                                       .motion = PopupOptions::Motion::none,
                                       .isCentred = false,
                                       .onClose = std::move(onClose)});
    // This assigns screen_, so it has to run before the close button is looked up in it.
    buildFiefList(over.content());
    over.closeWith(screen_["_top/btnClose"]);
  }

  void createCountryListView() {
    // Forgetting the court makes a later call for the list over the court fall back to this plain
    // list.
    court_ = {};
    buildFiefList(view());
    leaveWith(screen_["_top/btnClose"]);
  }

  void buildFiefList(Node parent) {
    const PrefabModule fabs = gFabsMgr("active.countryView.countryViewFabs");
    // Beside the form's fields, a tap puts the keyboard away.
    mask_ = parent.add(fabs.create("createFiefListMask"));
    mask_.onTap([] { return textEntry::end(), true; });
    screen_ = parent.add(fabs.create("createFiefList"));
    screen_["_gRule"].add(gUI::createRuleBtn(captionedRuleButton, ruleExtract(model_->config)));
    // Taken once as the list is built, so the founding tab's availability stays as it was then,
    // whereas the tab flags below read tab_ afresh at each update.
    const bool canFound = model_->activeType != OpenType::ownFief;
    tab_ = FiefTab::myFief;
    screen_.bind({{"onMyFief", [this] { return tab_ == FiefTab::myFief; }},
                  {"onRanking", [this] { return tab_ == FiefTab::ranking; }},
                  {"onFounding", [this] { return tab_ == FiefTab::founding; }},
                  {"canFound", [canFound] { return canFound; }}});
    for (const auto [button, tab] : {std::pair{"_btnTab1", FiefTab::myFief},
                                     {"_btnTab2", FiefTab::ranking},
                                     {"_btnTab3", FiefTab::founding}}) {
      gUI::onClick(screen_[button], [this, tab] { selectTab(tab); });
    }
    // Fills the content and refreshes the flags, so it comes after the bindings and the click
    // handlers.
    selectTab(FiefTab::myFief);
    const OwnStatus& status = model_->MyranSata;
    if (status.isNoticeDue)
      showCountryLossNotice({LossNotice::Kind(status.noticeKind), status.monarch, status.fiefName});
  }

  // Swaps the content in a fixed order: the old tab's nodes go, tab_ changes, the flags are
  // redrawn from it, and only then is the new tab built into the emptied node.
  void selectTab(FiefTab tab) {
    // Before the field goes, so that a raised screen comes down.
    textEntry::end();
    const Node content = screen_["_gContent"];
    content.removeChildren();
    tab_ = tab;
    screen_.update();
    if (tab == FiefTab::myFief) return createMyCountryTab(content, *model_);
    if (tab == FiefTab::founding)
      return createCountryFoundTab(content, screen_, *model_, [this] { founded(); });
    // What is left is the ranking tab, which is given a way to send the player back to the first
    // tab.
    createCountryRankTab(content, screen_, *model_, [this] { selectTab(FiefTab::myFief); });
  }

  // The new monarch's court takes the list's place, the celebration over it.
  void founded() {
    // The court and then the celebration join the view after the list, so the list is already
    // covered when its mask and screen are removed.
    showCourt();
    showFoundingCelebration(view());
    mask_.removeSelf();
    screen_.removeSelf();
  }

  Node mask_;
  Prefab screen_;
  Prefab court_;  // while the player's court stands
  FiefTab tab_ = FiefTab::myFief;
};

const RegisteredScreen<CountryView, CountryViewModel> registration{"active.countryView"};
const OpeningPictures opening{"active.countryView",
                              {.builders = {"active.countryView.countryViewFabs:createFiefList",
                                            "active.countryView.countryViewFabs:createMyCountryTab"}}};

}  // namespace
}  // namespace country
