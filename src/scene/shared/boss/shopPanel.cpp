#include "scene/shared/boss/shopPanel.hpp"

#include "cUI/prefab.hpp"
#include "gamelib/dialogs/boxDialog.hpp"
#include "gamelib/dialogs/controls.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"

namespace boss {
namespace {

constexpr double tabStep = 164, baseHeight = 760;

class Shop {
 public:
  Shop(Prefab root, const ShopOptions& options) : root_(root), options_(options) {
    for (int index = 0; const ShopTab& tab : options_.tabs) {
      const Node group = root_["_gTabs"].add(gFabsMgr("shared.boss.shopPanelFabs").create("createTab"));
      group.at(index * tabStep, 0);
      group["btnName"].setText(tab.name);
      tabs_.push_back(gUI::pakTab(group, {.listener = [this, index] { select(index); },
                                          .defaultColor = options_.tabColor,
                                          .overColor = options_.tabOverColor}));
      ++index;
    }
    if (!tabs_.empty()) {
      tabs_.front().setChecked(true);
      select(0, false);
    }
  }

 private:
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

}  // namespace

Popup showShopPanel(const ShopOptions& options) {
  const BoxDialog dialog =
      gNewUI::openBox({.size = 4,
                       .title = options.titleArt,
                       .popup = {.parent = options.parent, .onClose = options.onComplete}});
  dialog.box.setBaseHeight(baseHeight);
  gUI::sceneJump(dialog.popup, options.backIndex, [popup = dialog.popup] { popup.close(); });
  const Prefab root = dialog.box.add(gFabsMgr("shared.boss.shopPanelFabs").create("createShop"));
  root.own<Shop>(root, options);
  return dialog.popup;
}

Popup showEventShop(Node screen, std::shared_ptr<ShopModel> model, int backIndex, Callback closed) {
  Node drops = screen.f("gEffectGroup");
  if (!drops) {
    drops = newGroup();
    screen.insertWithTag("gEffectGroup", drops);
  }
  return showShopPanel({.parent = screen,
                        .tabs = {packTab(model, drops.toFront()), exchangeTab(model)},
                        .backIndex = backIndex,
                        .onComplete = std::move(closed)});
}

}  // namespace boss
