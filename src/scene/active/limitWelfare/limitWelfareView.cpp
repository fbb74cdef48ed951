/*
 * Shows gift packs in tabs and builds the chosen tab's cards a few at a time. Opening the screen
 * places the tabs and opens one; `openTab` then starts the delayed build, which calls `addCard`
 * for each offer and `finish` at the end. A `Listing` owned by the page carries the running
 * height, scroll target and revealed packs through these steps. A gift link steers the first tab
 * opened and takes precedence over revealing hidden packs.
 */
#include <algorithm>

#include "cUI/timing.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "gamelib/navigation/openingPictures.hpp"
#include "gamelib/offers/giftOffers.hpp"
#include "gamelib/widgets/fabInit.hpp"
#include "scene/active/limitWelfare/packCard.hpp"
#include "tools/animations.hpp"

namespace limitWelfare {
namespace {

// A tab's list while it is being built.
struct Listing {
  // `height` is the sum of the cards so far and thus the top of the next one; `linkedGift` is 0
  // without a link.
  ScrollView list;
  Node shield;
  int linkedGift = 0;
  double height = 0;
  double target = 0;             // the top of the linked card, or of the last revealed one
  std::vector<Node> highlights;  // of the hidden packs that this build reveals

  void scrollToTarget(Callback done = {}) const {
    // Scrolling down makes y negative, and the larger value stops at the list's end: with an end
    // of -500, a target of 300 scrolls to -300, and one of 800 only to -500.
    list.scrollToPosition({.y = std::max(-target, list.endPosition().y), .time = 1s, .onComplete = done});
  }

  void pointOutRevealed() const {
    for (const Node frame : highlights) {
      animations::breathingAlpha(frame.show(), {.hideAlpha = 0.2, .time = 1s, .loop = 3});
      // The timer sits on the frame itself and hides it after 7.2 seconds.
      frame.after(7200ms, [frame] { frame.hide(); });
    }
    scrollToTarget();
  }
};

class LimitWelfareView : public ModelScene<LimitWelfareViewModel> {
  void create(const SceneParams& params) override {
    if (params["gotoTab"].isPresent()) linkedGift_ = params["gotoNumItem"].asInt();
    root_ = view().add(build("createMainView"));
    leaveWith(root_["_btnClose"]);
    model_->takeTabNews();
    bindToModel(*model_, root_, bindings());
    createTabs(Tab{params["gotoTab"].asInt()});
  }

  // Each tab gets two bindings named after it, so the layout must use the same "Shown" and
  // "HasDot" endings.
  cui::Bindings bindings() {
    cui::Bindings bindings;
    for (const Tab tab : allTabs) {
      bindings.emplace_back(concat(nameOf(tab), "Shown"), [this, tab] { return model_->offers.isOpen(tab); });
      bindings.emplace_back(concat(nameOf(tab), "HasDot"), [this, tab] { return model_->hasDot(tab); });
    }
    return bindings;
  }

  // The open tabs close up from the left; a link to a closed tab leads to the first open one.
  void createTabs(Tab wanted) {
    const PrefabModule look = welfareFabs();
    const double firstX = look.number("tabX"), step = look.number("tabStep");
    std::vector<cui::Button> buttons;
    std::vector<Tab> open;
    for (const Tab tab : allTabs) {
      // The x counts only the open tabs before this one: if the second of three is closed, the
      // third moves to firstX + step. A closed tab gets a position too, but its "Shown" binding is
      // false. `buttons` takes closed tabs as well and so follows `allTabs`.
      const Node group = root_[concat("_gTab", numberOf(tab))].setX(firstX + step * open.size());
      buttons.push_back(group["btn"].as<cui::Button>());
      if (model_->offers.isOpen(tab)) open.push_back(tab);
    }
    if (open.empty()) return;
    const Tab first = model_->offers.isOpen(wanted) ? wanted : open.front();
    gFabInit::initTabGroup({buttons, numberOf(first), [this](int number) { openTab(Tab{number}); }});
  }

  void openTab(Tab tab) {
    // The old page goes first, and its `Listing` with it, before the model switches tabs and a new
    // page is made.
    root_["_gList"].removeChildren();
    model_->openTab(tab);
    const Prefab page = root_["_gList"].add(build("createList"));
    Listing& listing = page.own<Listing>();
    listing.list = page.scroll("_scrollCards");
    // The shield hangs on the view, not on the page, so removing the page does not remove it;
    // `finish` has to.
    listing.shield = view().add(gFabsMgr("shared.packFabs").create("createShield"));
    // Taking the link resets it, so a tab opened later starts with 0 and may reveal its hidden
    // packs.
    listing.linkedGift = std::exchange(linkedGift_, 0);
    holdFlag(listing.shield, PlayerFlag::isPlay, false);

    const std::vector<Offer> offers = model_->offers.sorted(tab);
    // The steps hold `listing` by reference, and it lives in `page`, which is why the page is also
    // their group. `number` counts from 1, hence the - 1 in the index.
    gFunc::delayToFunc(
        {.group = page,
         .delayFunc = [this, &listing, offers](int number) { addCard(listing, offers[number - 1]); },
         .totalTimes = static_cast<int>(offers.size()),
         .doTimes = 4,
         .time = 4ms,
         .onComplete = [this, &listing] { finish(listing); }});
  }

  void addCard(Listing& listing, const Offer& offer) {
    // Kept before `height` grows, as it is both the card's position and a possible scroll target.
    const double top = listing.height;
    const PrefabModule look = welfareFabs();
    const Node holder = newGroup(listing.list).at(look.number("cardX"), top);
    const PackCard& card = holder.own<PackCard>(holder, offer, view(), *model_);
    listing.height += card.height() + (offer.tab == Tab::timed ? 0 : look.number("periodCardGap"));
    // Under a link no pack is revealed at all. Otherwise `reveal` is called only for hidden packs
    // with purchases left, and each success moves the target, so the last one wins.
    if (listing.linkedGift != 0) {
      if (offer.giftID == listing.linkedGift) listing.target = top;
    } else if (offer.addType == hiddenGroup && offer.purchasesLeft() > 0 && reveal(offer.giftID)) {
      listing.target = top;
      if (card.highlight()) listing.highlights.push_back(card.highlight());
    }
  }

  void finish(const Listing& listing) {
    // With a link the shield stays until the scroll has finished.
    if (listing.linkedGift != 0)
      return listing.scrollToTarget([shield = listing.shield] { shield.removeSelf(); });
    listing.shield.removeSelf();
    if (listing.highlights.empty()) return;
    // The callback copies the listing, because the page that owns the original may be replaced
    // before the dialog is done.
    gUI::hideGift({.iCondition = std::max<int64_t>(model_->offers.iMaxCondition, 0),
                   .parent = view(),
                   .onComplete = [listing] { listing.pointOutRevealed(); }});
  }

  Prefab root_;
  // The gift from the opening link, 0 for none or once a tab has taken it.
  int linkedGift_ = 0;
};

const RegisteredScreen<LimitWelfareView, LimitWelfareViewModel> registration{"active.limitWelfareView"};
// Its packs open glowing.
const OpeningPictures opening{
    "active.limitWelfareView",
    {.builders = {"active.limitWelfareView.limitWelfareViewFabs:createMainView",
                  "active.limitWelfareView.limitWelfareViewFabs:createSkinCard"},
     .files = {"assets/sheet/effect/welfareLight.png", "assets/sheet/effect/box_light.png"}}};

}  // namespace
}  // namespace limitWelfare
