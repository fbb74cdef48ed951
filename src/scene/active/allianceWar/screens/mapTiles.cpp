/*
 * Draws the parts of a map page: background with weather, cell outlines, tile pictures, cities and
 * the mark on a won region. The layers from newTileLayers() fix what covers what, and the drawing
 * functions pick theirs by whether a tile is the player's own or a city is a main one. A main city
 * also gets an information tile, which opens its alliance's popup when tapped.
 */
#include "scene/active/allianceWar/screens/mapTiles.hpp"

#include "gamelib/media/effectSprite.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "platform/display/image.hpp"
#include "platform/display/text.hpp"
#include "scene/active/allianceWar/screens/commandPanels.hpp"
#include "scene/active/allianceWar/screens/mapPieces.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"

namespace allianceWar {
namespace {

constexpr const char* cityArt = "assets/image/scene2/unionclash/";

Node loopingEffect(Node parent, const char* name, Millis time, Point at) {
  return parent.add(gUI::createEffectSprite({.name = name, .time = time, .loop = 0})).at(at);
}

// A burning city swaps its own picture for the one named city, within the same folder: a main city
// with picture 3 uses build1/3.png, and build1/city.png while it burns.
std::string buildingPicture(const City& city) {
  const std::string picture = city.isBurning() ? "city" : concat(city.picture);
  return concat(cityArt, "city/build", city.isMain() ? 1 : 2, "/", picture, ".png");
}

// The popup of the alliance; its closing lets the tile open it again. A tap, not a touch, so that a drag
// that starts on the tile still moves the map.
void armInfoTile(Node stage, const WarModel& model, Prefab tile, const AllianceInfo& info) {
  // The flag is stored with the tile and the callbacks hold a reference to it, so each callback
  // that can run after the tile's removal has to make sure that the tile still lives.
  auto& isOpen = tile.own<bool>(false);
  // Read once here and not at the tap: a second tap within the 100 ms would otherwise take the
  // enlarged scale for the normal one.
  const double scale = tile.xScale();
  tile["_gRect"].onTap([stage, model, tile, info, scale, &isOpen](const Touch&) {
    if (isOpen) return true;
    gMusic::playEffect("button");
    tile.setScale(scale * 1.02);
    tile.after(100ms, [tile, scale] { tile.setScale(scale); });
    lookAtAlliance(stage, model,
                   {.alliance = info.key,
                    .info = info,
                    .mayOpen = [tile, &isOpen] { return !tile || !isOpen; },
                    .onOpen = tile.whileAlive([&isOpen] { isOpen = true; }),
                    .onClose = tile.whileAlive([&isOpen] { isOpen = false; })});
    return true;
  });
}

Prefab drawInfoTile(Node stage, const WarModel& model, Node parent, Point at, const City& city) {
  const auto& index = model->data.alianceConfigInfoIndex;
  const AllianceInfo& info =
      index.contains(city.alliancePosition) ? index.at(city.alliancePosition) : AllianceInfo{};
  const Prefab tile =
      parent.add(createMapPiece("createMapAlliInfo")).at(at.x, at.y + mapFabs().number("infoDrop"));
  const bool isOwn = city.isOwn;
  // The own alliance's lines turn yellow; the others keep the layout's colours.
  const auto ownInk = [isOwn] { return isOwn ? Value("yellow") : Value(); };
  tile.bind({{"name", [&info] { return info.name; }},
             {"server", [&info] { return gFunc::getPlatString(info.key.area); }},
             {"nameInk", ownInk},
             {"serverInk", ownInk},
             {"regions", [&city] { return city.regions; }},
             {"isOwn", [isOwn] { return isOwn; }},
             {"isOther", [isOwn] { return !isOwn; }}});
  armInfoTile(stage, model, tile, info);
  return tile;
}

}  // namespace

// The groups are added in the order of the struct's fields, which is the drawing order. Changing
// one without the other would put pictures on the wrong layer.
TileLayers newTileLayers(Node parent) {
  const Node container = parent.add(newContainer(pageWidth, pageHeight));
  return {container,           newGroup(container), newGroup(container),
          newGroup(container), newGroup(container), newGroup(container)};
}

PageGroup newPageGroup(Node parent, int which) {
  PageGroup page{.group = newGroup(parent)};
  page.group.add(
      createMapPiece("createPageBack", {{"which", which}, {"width", pageWidth}, {"height", pageHeight}}));
  // Added before the weather, so that outlines made later by showOutlines() still lie beneath
  // smoke and snow.
  page.grid = page.group.add(newContainer(pageWidth, pageHeight));
  if (which == 2) loopingEffect(page.group, "allianceWar/smoke", 2000ms, mapFabs().point("pageSmokeAt"));
  if (which != 1) loopingEffect(page.group, "allianceWar/snow", 2000ms, mapFabs().point("snowAt"));
  return page;
}

void showOutlines(PageGroup& page) {
  // The 52 * 5 pieces are built at the first call only; later calls just show them again. They are
  // stored row by row, so the cell in column 2 of row 3, number 12, is at index 11.
  if (page.outlines.empty()) {
    for (int row = 1; row <= gridRows; ++row) {
      for (int column = 1; column <= gridColumns; ++column)
        page.outlines.push_back(page.grid.add(createMapPiece("createMapRect")).at(cellCentre({column, row})));
    }
  }
  for (const Node& outline : page.outlines) outline.show();
}

Node drawTilePicture(const TileLayers& layers, Point at, bool isOwn) {
  // With a layer of their own above the others, own tiles are not covered by a neighbour, whatever
  // order the tiles are drawn in.
  const Node layer = isOwn ? layers.ownTiles : layers.otherTiles;
  return layer.add(newImageRect(mapFabs().picture(isOwn ? "ownTile" : "otherTile"), tileWidth, tileHeight))
      .at(at);
}

Node drawCity(Node stage, const WarModel& model, const TileLayers& layers, Point at, const City& city) {
  const Node group = newGroup(city.isMain() ? layers.mainCities : layers.cities);
  const PrefabModule fabs = mapFabs();
  const Node building = group.add(newGroup()).at(at.x, at.y - fabs.number("cityLift"));
  const double scale = city.scale;
  // The offset is multiplied by the city's scale below, so that the shadow keeps its place under a
  // smaller or larger building. It is added before the building to lie behind it.
  const Point shadow = fabs.point(city.isMain() ? "mainShadeAt" : "shadeAt");
  building.add(newImage(fabs.picture("cityShade")))
      .setScale(city.isMain() ? fabs.number("mainShadeScale") * scale : scale)
      .at(shadow.x * scale, shadow.y * scale);
  building.add(newImage(buildingPicture(city))).setScale(scale);
  if (city.isBurning()) {
    loopingEffect(building, "unionclash/fire", 1500ms, fabs.point("fireAt"));
    loopingEffect(building, "unionclash/smoke", 1500ms, fabs.point("fireSmokeAt"));
  }
  // The information tile hangs on the group, not on the building, so the building's lift does not
  // move it.
  return city.isMain() ? drawInfoTile(stage, model, group, at, city) : Node();
}

Node drawTwinkle(Node tilePicture) {
  // The glow and the text become siblings of the tile picture, placed by its position, so they
  // share its layer. Only the text is given back.
  const Node layer = tilePicture.parent();
  const Point at = tilePicture.position();
  layer.add(gUI::createEffectSprite({.name = "allianceWar/twinkle", .time = 800ms, .loop = 0}))
      .at(at)
      .setAdditive();
  const Node text = layer.add(createMapPiece("createTileGain")).at(at + mapFabs().point("tileGainAt"));
  animations::upToDisappera(text, {.y = 50});
  return text;
}

}  // namespace allianceWar
