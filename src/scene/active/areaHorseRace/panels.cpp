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
  // The shelves are read from the model when the tab's content is built, not when the tab is
  // declared.
  return {"仓库", [model](Node content) {
            const ScrollView scroll =
                content.add(createPiece("createWarehouse")).as<Prefab>().scroll("_scroll");
            const double shelfHeight = layout().number("shelfHeight"), shelfGap = layout().number("shelfGap");
            const double shelfX = layout().number("shelfX");
            // The top edge of the next shelf. It moves only when a shelf is drawn, so props not
            // held leave no gap. With a height of 100 and a gap of 10, the first two centres lie
            // at 50 and 160.
            double y = 0;
            for (const Shelf& shelf : model->removeIDTable()) {
              const int64_t held = userModel::propNumber(shelf.propID);
              if (held <= 0) continue;
              // A shelf whose prop is missing from rideProps is still drawn, with zero speed and
              // cool-down.
              const SpeedProp prop = model->getPropValue(shelf.propID);
              const Prefab row =
                  scroll.add(createPiece("createShelf")).at(shelfX, y + shelfHeight / 2).as<Prefab>();
              row["_gIcon"].add(gUI::createEffectSprite({.name = "box_light", .time = 600ms, .loop = 0}));
              row["_gIcon"].add(gUI::createIcon(propModel::getPropFormat(shelf.propID)));
              // The bindings capture copies, since the shelf list is gone once the loop ends. The
              // count shown is therefore the one held when the row was built, and updating the row
              // does not change it.
              row.bind({{"name", [id = shelf.propID] { return propModel::getPropName(id); }},
                        {"held", [held] { return held; }},
                        {"speed", [prop] { return prop.speed; }},
                        {"cool", [prop] { return prop.cd; }}});
              y += shelfHeight + shelfGap;
            }
            // The height includes the gap after the last shelf: two shelves of 100 with gaps of 10
            // give 220.
            scroll.setScrollHeight(y);
            // y is still 0 only if no shelf was drawn, given a positive shelf step, so it serves
            // as the test for an empty warehouse.
            if (y == 0) content.add(createPiece("createNoShelf")).at(layout().point("noShelfAt"));
          }};
}

}  // namespace

// The measures come from the layout module, so sizes are changed there and not here. It gives
// pairs as points, whose x and y are turned into width and height. The model handle goes to all
// three tabs, which thus show the same holdings and points.
boss::ShopOptions raceShopOptions(Node view, const ModelHandle& model) {
  const PrefabModule measures = layout();
  const Point buttonSize = measures.point("exchangeButtonSize"), frameSize = measures.point("shopFrameSize");
  const std::string art = "assets/image/scene/horseRace/";
  return {.parent = view,
          .tabs = {raceShopTab(model, view), warehouseTab(model),
                   boss::exchangeTab(model, "积分兑换", "活动积分：{1}", {},
                                     {.listHeight = measures.number("exchangeListHeight"),
                                      .cellStep = measures.number("exchangeCellStep"),
                                      .lineArt = art + "image/row3.png",
                                      .nameColor = "fee959",
                                      .buttonSize = Size{buttonSize.x, buttonSize.y}})},
          .titleArt = art + "title/title7.png",
          .baseHeight = measures.number("shopBaseHeight"),
          .frameSize = Size{frameSize.x, frameSize.y},
          .maskAlpha = 0.5,
          .tabStep = measures.number("shopTabStep"),
          .tabColor = "yellow",
          .tabOverColor = "yellow"};
}

void showRaceShop(Node view, const ModelHandle& model) { boss::showShopPanel(raceShopOptions(view, model)); }

}  // namespace areaHorseRace
