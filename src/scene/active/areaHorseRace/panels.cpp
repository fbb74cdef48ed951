// The race's shop with its warehouse, and the team rewards.
#include "gamelib/awards/awardIcon.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "model/prop.hpp"
#include "model/userModel.hpp"
#include "platform/scroll/scrollView.hpp"
#include "scene/active/areaHorseRace/screens.hpp"
#include "scene/shared/boss/shopPanel.hpp"

namespace areaHorseRace {
namespace {

// The speed props held, each once.
boss::ShopTab warehouseTab(std::shared_ptr<AreaHorseRaceViewModel> model) {
  return {
      "仓库", [model](Node content) {
        const ScrollView scroll = content.add(createPiece("createWarehouse")).as<Prefab>().scroll("_scroll");
        const double shelfHeight = layout().number("shelfHeight"), shelfGap = layout().number("shelfGap");
        double y = 0;
        for (const Shelf& shelf : model->removeIDTable()) {
          const int64_t held = userModel::propNumber(shelf.propID);
          if (held <= 0) continue;
          const SpeedProp prop = model->getPropValue(shelf.propID);
          const Prefab row = scroll.add(createPiece("createShelf")).at(325, y + shelfHeight / 2).as<Prefab>();
          row["_gIcon"].add(gUI::createEffectSprite({.name = "box_light", .time = 600ms, .loop = 0}));
          row["_gIcon"].add(gUI::createIcon(propModel::getPropFormat(shelf.propID)));
          row.bind({{"name", [id = shelf.propID] { return propModel::getPropName(id); }},
                    {"held", [held] { return held; }},
                    {"speed", [prop] { return prop.speed; }},
                    {"cool", [prop] { return prop.cd; }}});
          y += shelfHeight + shelfGap;
        }
        scroll.setScrollHeight(y);
        if (y == 0) content.add(createPiece("createNoShelf")).at(330, 300);
      }};
}

}  // namespace

boss::ShopOptions raceShopOptions(Node view, const ModelHandle& model) {
  constexpr double listHeight = 810;
  const std::string art = "assets/image/scene/horseRace/";
  return {.parent = view,
          .tabs = {raceShopTab(model, view), warehouseTab(model),
                   boss::exchangeTab(model, "积分兑换", "活动积分：{1}", {},
                                     {.listHeight = listHeight,
                                      .cellStep = 195,
                                      .lineArt = art + "image/row3.png",
                                      .nameColor = "fee959",
                                      .buttonSize = Size{140, 60}})},
          .titleArt = art + "title/title7.png",
          .baseHeight = 840,
          .frameSize = Size{700, 1100},
          .maskAlpha = 0.5,
          .tabStep = 155,
          .tabColor = "yellow",
          .tabOverColor = "yellow"};
}

void showRaceShop(Node view, const ModelHandle& model) { boss::showShopPanel(raceShopOptions(view, model)); }

}  // namespace areaHorseRace
