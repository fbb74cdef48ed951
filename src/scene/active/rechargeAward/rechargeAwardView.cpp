// Recharge rewards: the daily, rebate and accumulative events, one tab each.
#include "gamelib/dialogs/controls.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "gamelib/offers/giftOffers.hpp"
#include "scene/active/rechargeAward/rows.hpp"
#include "scene/active/rechargeAward/tabs.hpp"
#include "sdks/sdk.hpp"
#include "tools/gMusic.hpp"

namespace rechargeAward {
namespace {

constexpr int openedEvent = 79;

// Holds the frame and the tab buttons, while the content belongs to the chosen tab, which select
// builds afresh each time. The tabs get the hidden-gift offer as a callback and start their
// scrolling after it.
class RechargeAwardView : public ModelScene<RechargeAwardViewModel> {
  void create(const SceneParams&) override {
    sdk::submitExtraData(openedEvent);
    root_ = view().add(createPiece("createMainView"));
    leaveWith(root_["_btnClose"]);
    for (const int tab : {dailyTab, rebateTab, accumulativeTab}) {
      // The tab number is part of the widget's name, so dailyTab is "_tab1".
      tabs_[tab] = gUI::pakTab(root_[concat("_tab", tab)], {.listener = [this, tab] {
                                 gMusic::playEffect("button");
                                 select(tab);
                               }});
    }
    bindToModel(*model_, root_,
                {{"hasDailyNews", [this] { return model_->isTabRed(dailyTab); }},
                 {"hasRebateNews", [this] { return model_->isTabRed(rebateTab); }},
                 {"hasAccumulativeNews", [this] { return model_->isTabRed(accumulativeTab); }}});
    select(arrangeTabs());
  }

  // Gives the tab to begin with.
  int arrangeTabs() {
    // The check also marks the rebate items as news when no run is on.
    const Node rebate = tabs_[rebateTab].group().setVisible(checkRechargeRebateOpen());
    tabs_[accumulativeTab].group().setVisible(accumulativeRechargeOpen());
    // The link is only read here; the tab clears it once it has scrolled to the row.
    if (memory().gotoTab != 0) return memory().gotoTab;
    if (checkDayRechargeOpen()) return dailyTab;
    // With the daily event closed, the rebate button takes the place of the hidden daily one.
    rebate.at(tabs_[dailyTab].group().hide().position());
    return rebateTab;
  }

  void select(int chosen) {
    for (const auto& [number, tab] : tabs_) tab.setChecked(number == chosen);
    // The old content must go before the new group is added, or two tabs would lie on top of each
    // other.
    root_["_gContent"].removeChildren();
    const TabHost host{*model_, view(), newGroup(root_["_gContent"]),
                       [this](Callback next) { offerHiddenGift(next); }};
    if (chosen == dailyTab) showDailyTab(host);
    if (chosen == rebateTab) showRebateTab(host);
    if (chosen == accumulativeTab) showAccumulativeTab(host);
  }

  void offerHiddenGift(Callback next) const {
    // The amount is tested first, so the one-time flag is not spent when there is nothing to
    // offer. In either case next is called, at once or when the gift completes, because the tabs
    // wait for it.
    if (model_->iMaxCondition <= 0 || !std::exchange(memory().isShowRMB, false)) return next();
    gUI::hideGift({.iTriggerType = gUI::HiddenGift::Kind::invitation,
                   .iCondition = model_->iMaxCondition,
                   .parent = view(),
                   .onComplete = next});
  }

  Prefab root_;
  std::map<int, Tab> tabs_;
};

const RegisteredScreen<RechargeAwardView, RechargeAwardViewModel> registration{"active.rechargeAwardView"};

}  // namespace
}  // namespace rechargeAward
