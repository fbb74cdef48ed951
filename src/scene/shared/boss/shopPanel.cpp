/*
 * Opens the shop popup in its newer or older frame and switches between the tabs it is given.
 * showShopPanel builds the frame, then hands a root node to a Shop, which clears the content area
 * and calls the chosen tab's build function at each switch. What a tab shows is thus made anew
 * every time, and anything that must outlast a switch belongs in the model. showEventShop combines
 * this with the pack and exchange tabs and a layer for falling awards.
 */
#include "scene/shared/boss/shopPanel.hpp"

#include "cUI/prefab.hpp"
#include "gamelib/dialogs/controls.hpp"
#include "gamelib/dialogs/frames.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"

namespace boss {
namespace {

const PrefabModule fabs = gFabsMgr("shared.boss.shopPanelFabs");

class Shop {
 public:
  // Tabs stand `tabStep` apart: with the default 164 they lie at 0, 164 and 328. A single tab is
  // still created but hidden, so select works the same for it. Each listener captures its own copy
  // of `index`, which goes on rising in the loop.
  Shop(Prefab root, const ShopOptions& options) : root_(root), options_(options) {
    for (int index = 0; const ShopTab& tab : options_.tabs) {
      const Node group = root_["_gTabs"].add(fabs.create("createTab", {{"tabName", tab.name}}));
      group.at(index * options_.tabStep, 0).setVisible(options_.tabs.size() > 1);
      tabs_.push_back(gUI::pakTab(group, {.listener = [this, index] { select(index); },
                                          .defaultColor = options_.tabColor,
                                          .overColor = options_.tabOverColor}));
      ++index;
    }
    // The first tab is opened without the button sound, since nobody tapped it. Without tabs the
    // content stays empty.
    if (!tabs_.empty()) {
      tabs_.front().setChecked(true);
      select(0, false);
    }
  }

 private:
  // The old content is removed before the new is built, so two tabs never overlap. Choosing the
  // current tab again rebuilds it too.
  void select(int index, bool isTapped = true) {
    if (isTapped) gMusic::playEffect("button");
    for (int other = 0; const Tab& tab : tabs_) tab.setChecked(other++ == index);
    root_["_gContent"].removeChildren();
    options_.tabs[size_t(index)].build(newGroup(root_["_gContent"]));
  }

  const Prefab root_;
  const ShopOptions options_;
  std::vector<Tab> tabs_;
};

// The older box has no panel of its own, and is centred by its title's middle.
Node oldFrame(Popup popup, const ShopOptions& options) {
  const Size size = options.frameSize.value_or(Size{700, 950});
  const OldBox box = gUI::createBattlefieldBox(size.width, size.height, popup);
  popup.closeWith(box.btnClose());
  box.setField("imgBase", box.add(fabs.create("createOldPanel", {{"height", options.baseHeight}})));
  box.add(newImage(options.titleArt));
  return box;
}

Node newFrame(Popup popup, const ShopOptions& options) {
  const CommonBox box = gNewUI::createCommonBox(options.boxSize, popup);
  popup.closeWith(box.btnClose());
  box.add(newImage(options.titleArt));
  box.setBaseHeight(options.baseHeight);
  // A box of an event's own size holds its panel from under the tabs, where the content begins.
  if (options.frameSize) {
    box.imgBg().setSize(options.frameSize->width, options.frameSize->height);
    box.imgBase().setWidth(fabs.number("panelWidth")).setY(fabs.number("panelTop"));
    gUI::centreOnCanvas(box);
  }
  return box;
}

}  // namespace

Popup showShopPanel(const ShopOptions& options) {
  const Popup popup = gUI::openPopup(
      {.parent = options.parent, .maskAlpha = options.maskAlpha, .onClose = options.onComplete});
  const Node box = options.isOldFrame ? oldFrame(popup, options) : newFrame(popup, options);
  gUI::sceneJump(popup, options.backIndex, [popup] { popup.close(); });
  const Prefab root = box.add(fabs.create("createShop"));
  // The root owns the Shop, because the tab listeners capture its address.
  root.own<Shop>(root, options);
  return popup;
}

// The layer is found by its tag, so repeated calls on one screen share a single layer. Each call
// also brings it to the front again.
Node dropLayer(Node screen) {
  Node drops = screen.f("gEffectGroup");
  if (!drops) {
    drops = newGroup();
    screen.insertWithTag("gEffectGroup", drops);
  }
  return drops.toFront();
}

// The drop layer is fetched while the tabs are being listed, before the popup opens over it. The
// pack tab brings it forward again at each purchase, so the awards fall in front of the popup.
Popup showEventShop(Node screen, std::shared_ptr<ShopModel> model, int backIndex, Callback closed) {
  return showShopPanel({.parent = screen,
                        .tabs = {packTab(model, dropLayer(screen)), exchangeTab(model)},
                        .backIndex = backIndex,
                        .onComplete = std::move(closed)});
}

}  // namespace boss
