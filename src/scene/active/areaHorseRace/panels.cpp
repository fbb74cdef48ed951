// The race's shop with its warehouse, and the team rewards.
#include "gamelib/awards/awardIcon.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "model/prop.hpp"
#include "model/userModel.hpp"
#include "scene/active/areaHorseRace/screens.hpp"
#include "scene/shared/boss/shopPanel.hpp"

namespace areaHorseRace {
namespace {

constexpr double shelfGap = 170;

// The speed props held, each once.
boss::ShopTab warehouseTab(std::shared_ptr<AreaHorseRaceViewModel> model) {
  return {"仓库", [model](Node content) {
            double y = 90;
            int shown = 0;
            for (const Shelf& shelf : model->removeIDTable()) {
              const int64_t held = userModel::propNumber(shelf.propID);
              if (held <= 0) continue;
              const SpeedProp prop = model->getPropValue(shelf.propID);
              const Prefab row = content.add(createPiece("createShelf")).at(330, y).as<Prefab>();
              row["_gIcon"].add(gUI::createEffectSprite({.name = "box_light", .time = 600ms, .loop = 0}));
              row["_gIcon"].add(gUI::createIcon(propModel::getPropFormat(shelf.propID)));
              row.fill("_txtName", propModel::getPropName(shelf.propID));
              row.fill("_txtHeld", held);
              row.fill("_txtSpeed", prop.speed);
              row.fill("_txtCool", prop.cd);
              y += shelfGap;
              ++shown;
            }
            if (shown == 0) content.add(createPiece("createNoShelf")).at(330, 300);
          }};
}

}  // namespace

void showRaceShop(const Screen& screen) {
  const Node effects = screen.view;
  boss::showShopPanel({.parent = screen.view,
                       .tabs = {raceShopTab(screen.model, effects), warehouseTab(screen.model),
                                boss::exchangeTab(screen.model)}});
}

}  // namespace areaHorseRace
