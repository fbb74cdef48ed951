/*
 * Draws one city as a group centred on its building, for four places that differ in what surrounds
 * the building. `lookOf` gathers what the model knows of the city, then `createCityIcon` stacks
 * shade, building and effects, and the variant's function adds plate, bar and numbers below. The
 * order matters: the variants measure from `buildingHalf`, which is known only once the building's
 * image exists. Hit points may be unknown, which is different from 0: an unknown city shows
 * neither smoke nor a bar.
 */
#include "scene/active/unionClash/screens/cityIcon.hpp"

#include "cUI/gColor.hpp"
#include "cUI/progress.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "platform/display/image.hpp"
#include "platform/display/text.hpp"
#include "scene/active/unionClash/model/unionClashViewModel.hpp"
#include "scene/active/unionClash/screens/stage.hpp"
#include "util/text.hpp"

namespace unionClash {
namespace {

// Lives for one call of `createCityIcon`: it refers to the model and the options instead of
// copying them, so no callback may keep it.
struct Look {
  const UnionClashViewModel& model;
  const CityIconOptions& options;
  CityView city;
  bool isImperialArt = true, isOwnUnion = false, isOwnCity = false, isFallen = false;
  double buildingHalf = 0;  // from the centre to the foot of the building
};

// What this city is for the player, and which art it takes.
Look lookOf(const UnionClashViewModel& model, const CityIconOptions& options) {
  Look look{model, options, model.getUnionInfo(options.unionID, options.cityID)};
  // Unless the caller chooses the art, ids up to 1 take the imperial one, so an id of 0 does as
  // well.
  look.isImperialArt = options.isImperialArt.value_or(options.cityID <= imperialCity);
  const CityPlace& own = model.clash.myCity;
  // Without the test for a positive id, an icon of no coalition would match a player who has no
  // place, as both have id 0.
  look.isOwnUnion = options.unionID > 0 && options.unionID == own.unionID;
  look.isOwnCity = look.isOwnUnion && options.cityID == own.cityID;
  // Unknown hit points do not count as fallen.
  look.isFallen = look.city.hp && *look.city.hp <= 0;
  return look;
}

std::string areaLabel(const CityView& city) {
  return city.areaType && *city.areaType != 0 ? concat("（", gFunc::getPlatString(*city.areaType), "）") : "";
}

// A fallen city shows 0; a maximum not stored yet divides nothing.
double ratioOf(const Look& look) {
  if (look.isFallen || !look.city.hp) return 0;
  // An unknown maximum gives 1, a full city, so that no fire appears before the figures have
  // arrived.
  return look.city.maxHP > 0 ? static_cast<double>(*look.city.hp) / static_cast<double>(look.city.maxHP) : 1;
}

bool hasHP(const Look& look) { return look.city.hp && *look.city.hp > 0; }

Color plateColor(const Look& look) { return look.isOwnCity ? gColor::blue : gColor::lightWhite; }

void addLoop(Node icon, const char* effect, double scale, bool isShield = false) {
  const Node sprite =
      icon.add(gUI::createEffectSprite({.name = concat("unionclash/", effect), .time = 1500ms, .loop = 0}));
  sprite.setScale(scale);
  if (isShield) sprite.setAdditive().setAlpha(0.8);
}

void addEffects(Node icon, const Look& look) {
  if (!look.city.hp) return;
  const double ratio = ratioOf(look), scale = look.options.scale;
  // Smoke and fire exclude each other. At 0 of 90 the city smokes, from 1 to 30 it burns, and from
  // 31 it shows neither.
  if (ratio <= 0) {
    addLoop(icon, "smoke", scale);
  } else if (ratio <= 1.0 / 3) {
    addLoop(icon, "fire", 2.5 * scale);
  }
  // Independent of smoke and fire: the shield lies over imperial art for as long as the
  // coalition's imperial city cannot be attacked.
  if (look.isImperialArt && !look.model.isCanAttack(look.options.unionID))
    addLoop(icon, "cityProtect", 2.9 * scale, true);
}

// Holds the layout's names, not sizes; `addBar` looks the numbers up, so each variant's measures
// stay in the prefab.
struct BarLook {
  const char* width;  // the layout's names of the back's width and the fill's
  const char* fill;
  std::string art;
};

cui::Progress addBar(Node icon, const Look& look, const BarLook& bar, double y) {
  const PrefabModule fabs = mapFabs();
  const cui::Progress progress = cui::newProgress({.sBgPath = fabs.picture("iconBarBack"),
                                                   .iBgWidth = fabs.number(bar.width),
                                                   .sProgressPath = bar.art,
                                                   .iProgressWidth = fabs.number(bar.fill)});
  icon.add(progress).setY(y);
  progress.setRatio(static_cast<double>(look.city.hp.value_or(0)), static_cast<double>(look.city.maxHP));
  return progress;
}

// The own coalition's bars get their own art, in all its cities and not just in the player's.
std::string barArt(const Look& look) { return mapFabs().picture(look.isOwnUnion ? "iconOwnBar" : "iconBar"); }

void addNumbers(Node icon, const Look& look, double y, double size) {
  // Reads the hit points unchecked, so callers must have passed `hasHP` first.
  icon.add(newText(concat(*look.city.hp, "/", look.city.maxHP),
                   {.size = size, .strokeColor = gColor::black, .strokeWidth = 2}))
      .setY(y);
}

// A plate with the city's name, and the area's label beside or under it.
double addPlate(Node icon, const Look& look, double y, double nameSize, double labelSize, bool isLarge) {
  const PrefabModule fabs = mapFabs();
  icon.add(newImage(fabs.picture(isLarge ? "iconLargePlate" : "iconPlate"))).setY(y);
  const std::string label = areaLabel(look.city);
  // Equal sizes mean one line, with the label appended to the name. Different sizes mean two
  // lines, the name lifted above `y` and the label dropped below it.
  if (labelSize == nameSize) {
    icon.add(newText(look.city.cityName + label, {.size = nameSize, .color = plateColor(look)})).setY(y);
  } else {
    icon.add(newText(look.city.cityName, {.size = nameSize, .color = plateColor(look)}))
        .setY(y - fabs.number("iconNameLift"));
    icon.add(newText(label, {.size = labelSize, .color = plateColor(look)}))
        .setY(y + fabs.number("iconLabelDrop"));
  }
  // The plate's centre goes back to the caller, which can hang a bar below it.
  return y;
}

// How far below the building's foot a variant's first line lies, the imperial art's lying further.
double dropOf(const Look& look, const char* drop, const char* imperialDrop) {
  const PrefabModule fabs = mapFabs();
  // Needs `buildingHalf` to be set; while it is 0 the line would be measured from the building's
  // centre.
  return look.buildingHalf + fabs.number(drop) + (look.isImperialArt ? fabs.number(imperialDrop) : 0);
}

void mapVariant(Node icon, const Look& look) {
  // On the map the bar is the only addition, so a fallen city shows just its building and smoke.
  if (!hasHP(look)) return;
  addBar(icon, look, {"mapBarWidth", "mapBarFill", barArt(look)},
         dropOf(look, "mapBarDrop", "mapImperialDrop"));
}

void pageVariant(Node icon, const Look& look) {
  // A city whose coalition is not known yet stays a bare building, without a name.
  if (look.options.unionID <= 0) return;
  const PrefabModule fabs = mapFabs();
  double y = dropOf(look, "pagePlateDrop", "pageImperialDrop");
  // The plate moves up to make room for the bar, which is then placed relative to the moved plate.
  if (hasHP(look)) y -= fabs.number("pageBarLift");
  addPlate(icon, look, y, 20, 20, false);
  if (!hasHP(look)) return;
  const double barGap = fabs.number("pageBarGap");
  addBar(icon, look, {"pageBarWidth", "pageBarFill", barArt(look)}, y + barGap);
  addNumbers(icon, look, y + barGap, 18);
}

void namingVariant(Node icon, const Look& look) {
  const double y = dropOf(look, "namingPlateDrop", "namingImperialDrop");
  // The same size goes in for name and label, which keeps both on one line.
  const double size = look.isImperialArt ? 24 : 20;
  addPlate(icon, look, y, size, size, false);
}

void coalitionVariant(Node icon, const Look& look) {
  const PrefabModule fabs = mapFabs();
  if (look.isImperialArt) {
    const double y =
        addPlate(icon, look, look.buildingHalf + fabs.number("coalitionImperialDrop"), 26, 26, true);
    if (!hasHP(look)) return;
    const double barGap = fabs.number("coalitionImperialBarGap");
    addBar(icon, look,
           {"coalitionImperialBarWidth", "coalitionImperialBarFill", fabs.picture("iconImperialBar")},
           y + barGap);
    addNumbers(icon, look, y + barGap, 20);
    return;
  }
  // Sizes 20 and 18 differ, so border cities get the two-line plate, while the imperial one above,
  // with 26 twice, gets a single line.
  addPlate(icon, look, look.buildingHalf + fabs.number("coalitionPlateDrop"), 20, 18, false);
  if (!hasHP(look)) return;
  const double barDrop = look.buildingHalf + fabs.number("coalitionBarDrop");
  addBar(icon, look, {"coalitionBarWidth", "coalitionBarFill", barArt(look)}, barDrop);
  addNumbers(icon, look, barDrop, 18);
}

}  // namespace

Node createCityIcon(const UnionClashViewModel& model, const CityIconOptions& options) {
  Look look = lookOf(model, options);
  const Node icon = newGroup();
  const IconVariant variant = options.variant;
  const bool hasShadow = variant == IconVariant::map || variant == IconVariant::page;
  const PrefabModule fabs = mapFabs();
  if (hasShadow) {
    icon.add(newImage(fabs.picture("iconShade")))
        .setScale((look.isImperialArt ? fabs.number("imperialShadeScale") : 1) * options.scale);
  }
  // Fallen cities share one picture whichever coalition owned them; standing ones take the picture
  // of their coalition's id.
  const std::string owner = look.isFallen ? std::string("city") : concat(options.unionID);
  const Node building = icon.add(
      newImage(fabs.picture(look.isImperialArt ? "imperialBuilding" : "borderBuilding", {{"owner", owner}})));
  building.setScale(options.scale);
  // Half the height as drawn: a picture 200 high at scale 0.5 gives 50. It has to be set before
  // the variants run below.
  look.buildingHalf = building.height() * options.scale / 2;
  // Effects go on after the building and before the plate and bar. The naming popup and the list
  // of a coalition's cities have none, nor does a page whose coalition is unknown.
  if (variant == IconVariant::map || (variant == IconVariant::page && options.unionID > 0))
    addEffects(icon, look);
  switch (variant) {
    case IconVariant::map: mapVariant(icon, look); break;
    case IconVariant::page: pageVariant(icon, look); break;
    case IconVariant::naming: namingVariant(icon, look); break;
    case IconVariant::coalition: coalitionVariant(icon, look); break;
  }
  return icon;
}

}  // namespace unionClash
