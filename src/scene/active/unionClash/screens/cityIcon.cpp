#include "scene/active/unionClash/screens/cityIcon.hpp"

#include "cUI/gColor.hpp"
#include "cUI/progress.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "platform/display/image.hpp"
#include "platform/display/text.hpp"
#include "scene/active/unionClash/model/unionClashViewModel.hpp"
#include "util/text.hpp"

namespace unionClash {
namespace {

const std::string dir = "assets/image/scene2/unionclash/";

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
  look.isImperialArt = options.isImperialArt.value_or(options.cityID <= imperialCity);
  const CityPlace& own = model.clash.myCity;
  look.isOwnUnion = options.unionID > 0 && options.unionID == own.unionID;
  look.isOwnCity = look.isOwnUnion && options.cityID == own.cityID;
  look.isFallen = look.city.hp && *look.city.hp <= 0;
  return look;
}

std::string areaLabel(const CityView& city) {
  return city.areaType && *city.areaType != 0 ? concat("（", gFunc::getPlatString(*city.areaType), "）") : "";
}

// A fallen city shows 0; a maximum not stored yet divides nothing.
double ratioOf(const Look& look) {
  if (look.isFallen || !look.city.hp) return 0;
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
  if (ratio <= 0) {
    addLoop(icon, "smoke", scale);
  } else if (ratio <= 1.0 / 3) {
    addLoop(icon, "fire", 2.5 * scale);
  }
  if (look.isImperialArt && !look.model.isCanAttack(look.options.unionID))
    addLoop(icon, "cityProtect", 2.9 * scale, true);
}

struct BarLook {
  double width, fill;
  std::string art;
};

cui::Progress addBar(Node icon, const Look& look, const BarLook& bar, double y) {
  const cui::Progress progress = cui::newProgress({.sBgPath = dir + "progress/pro3_bg.png",
                                                   .iBgWidth = bar.width,
                                                   .sProgressPath = bar.art,
                                                   .iProgressWidth = bar.fill});
  icon.add(progress).at(0, y);
  progress.setRatio(static_cast<double>(look.city.hp.value_or(0)), static_cast<double>(look.city.maxHP));
  return progress;
}

std::string barArt(const Look& look) { return concat(dir, "progress/pro", look.isOwnUnion ? 4 : 3, ".png"); }

void addNumbers(Node icon, const Look& look, double y, double size) {
  icon.add(newText(concat(*look.city.hp, "/", look.city.maxHP),
                   {.size = size, .strokeColor = gColor::black, .strokeWidth = 2}))
      .at(0, y);
}

// A plate with the city's name, and the area's label beside or under it.
double addPlate(Node icon, const Look& look, double y, double nameSize, double labelSize, bool isLarge) {
  icon.add(newImage(concat(dir, "other/", isLarge ? "plate2" : "plate", ".png"))).at(0, y);
  const std::string label = areaLabel(look.city);
  if (labelSize == nameSize) {
    icon.add(newText(look.city.cityName + label, {.size = nameSize, .color = plateColor(look)})).at(0, y);
  } else {
    icon.add(newText(look.city.cityName, {.size = nameSize, .color = plateColor(look)})).at(0, y - 10);
    icon.add(newText(label, {.size = labelSize, .color = plateColor(look)})).at(0, y + 12);
  }
  return y;
}

void mapVariant(Node icon, const Look& look) {
  if (!hasHP(look)) return;
  const double y = look.buildingHalf + 35 + (look.isImperialArt ? 25 : 0);
  addBar(icon, look, {148, 138, barArt(look)}, y);
}

void pageVariant(Node icon, const Look& look) {
  if (look.options.unionID <= 0) return;
  double y = look.buildingHalf + 25 + (look.isImperialArt ? 30 : 0);
  if (hasHP(look)) y -= 8;
  addPlate(icon, look, y, 20, 20, false);
  if (!hasHP(look)) return;
  addBar(icon, look, {225, 215, barArt(look)}, y + 30);
  addNumbers(icon, look, y + 30, 18);
}

void namingVariant(Node icon, const Look& look) {
  const double y = look.buildingHalf + 30 + (look.isImperialArt ? 30 : 0);
  const double size = look.isImperialArt ? 24 : 20;
  addPlate(icon, look, y, size, size, false);
}

void coalitionVariant(Node icon, const Look& look) {
  if (look.isImperialArt) {
    const double y = addPlate(icon, look, look.buildingHalf + 115 - 100, 26, 26, true);
    if (!hasHP(look)) return;
    addBar(icon, look, {611, 600, dir + "progress/pro2.png"}, y + 50);
    addNumbers(icon, look, y + 50, 20);
    return;
  }
  addPlate(icon, look, look.buildingHalf + 30, 20, 18, false);
  if (!hasHP(look)) return;
  addBar(icon, look, {184, 170, barArt(look)}, look.buildingHalf + 50 + 40);
  addNumbers(icon, look, look.buildingHalf + 90, 18);
}

}  // namespace

Node createCityIcon(const UnionClashViewModel& model, const CityIconOptions& options) {
  Look look = lookOf(model, options);
  const Node icon = newGroup();
  const IconVariant variant = options.variant;
  const bool hasShadow = variant == IconVariant::map || variant == IconVariant::page;
  if (hasShadow)
    icon.add(newImage(dir + "other/shade.png")).setScale((look.isImperialArt ? 1.9 : 1) * options.scale);
  const std::string owner = look.isFallen ? std::string("city") : concat(options.unionID);
  const Node building =
      icon.add(newImage(concat(dir, "city/build", look.isImperialArt ? 1 : 2, "/", owner, ".png")));
  building.setScale(options.scale);
  look.buildingHalf = building.height() * options.scale / 2;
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
