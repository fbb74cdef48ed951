/*
 * Builds the small nodes that the trade screens are put together from: item icons, price rows,
 * ship pictures and the popup after an upgrade. Pictures and positions come from the layout module
 * by name, so moving or renaming one there changes the result here. A ship's level passes through
 * `shipBand` before any artwork is chosen, which keeps the still picture, the sprite and the
 * skeleton of one level on the same band. The popup reuses the still ship for both levels. No
 * state is kept between calls.
 */
#include "scene/active/navigateTrade/screens/viewPieces.hpp"

#include "cUI/gColor.hpp"
#include "gamelib/awards/awardDetail.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/fileCache/icons.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "gamelib/media/skeletalRole.hpp"
#include "model/prop.hpp"
#include "platform/display/text.hpp"
#include "platform/storage/resources.hpp"
#include "scene/active/navigateTrade/model/routes.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "util/numlib.hpp"

namespace navigateTrade {
namespace {

// Band 1 plus four bands of three levels each, so 3 * (5 - 1) = 12 is the last level with a band
// above 1.
constexpr int shipBands = 5;

// A file in local storage wins. Only without one is the prop looked up, since the icon cache needs
// its version and URL.
Node propPicture(int propID) {
  const std::string local = concat("assets/image/props/icon/", propID, ".png");
  if (storage::exists(local)) return newImage(local);
  const Prop prop = Prop::of(propID);
  return gFileCache::loadPropIcon({propID, prop.propVer, prop.propUrl}).node;
}

// A goods ID with no picture of its own falls back to the common one, so it still gets an icon.
Node goodsPicture(int goodsID) {
  const std::string own = picture("goods", {{"id", goodsID}});
  return newImage(storage::exists(own) ? own : picture("unknownGoods"));
}

Text newLabel(const std::string& text, double size, const std::string& color) {
  return newText(text, {.size = size, .color = gColor::hex(color)});
}

}  // namespace

Node createGoodIcon(const Navigation& navigation, const GoodIconOptions& options) {
  const Node group = newGroup();
  const bool isPlayProp = navigation.item(options.propID).isPlayProp();
  const Node picture = group.add(isPlayProp ? propPicture(options.propID) : goodsPicture(options.propID));
  if (isPlayProp) {
    // The listener holds its own copy of the award, because `options` is only a reference and may
    // be gone by the time of the tap.
    const Award award = Award::prop(options.propID, options.num);
    gUI::onClick(picture, [award] { gUI::showAwardDetail(award); });
  }
  group.add(newImage("assets/image/props/light_mask.png"))
      .at(gFabsMgr("active.tradeView.tradeViewFabs").point("iconMaskAt"));
  // The count hangs by its far corner inside the picture, so longer numbers grow inwards. With
  // xMax 100 and yMax 100 it sits at 94, 96. The bounds are the picture's alone, so the mask
  // cannot shift it.
  if (!options.noNum) {
    const Bounds bounds = picture.boundsInParent();
    group.add(newLabel(numlib::YW(static_cast<double>(options.num)), 24, "FFFFFF"))
        .setAnchor(1, 1)
        .at(bounds.xMax - 6, bounds.yMax - 4);
  }
  return group;
}

Node createPriceLabel(const Navigation& navigation, const PriceLabelOptions& options) {
  const bool isPlayProp = navigation.item(options.propID).isPlayProp();
  // A given `iType` wins over the kind of item, even for a play prop.
  const Currency currency = options.iType.value_or(isPlayProp ? Currency::gold : Currency::coin);
  const Node group = newGroup();
  const Node label = group.add(newLabel(options.text, options.fontSize, options.color)).setAnchor(0, 0.5);
  const Node icon = group.add(newImage(picture(currency == Currency::gold ? "goldIngot" : "coin")));
  icon.setScale(options.scale).setAnchor(0, 0.5).at(label.width(), 0);
  const std::string& numberColor = options.color2.empty() ? options.color : options.color2;
  // The icon's width is scaled by hand here: a label 60 wide and an icon 40 wide at scale 0.9 put
  // the number at 60 + 36 = 96.
  group.add(newLabel(options.num, options.fontSize, numberColor))
      .setAnchor(0, 0.5)
      .at(label.width() + icon.width() * options.scale, 0);
  return group;
}

int shipBand(int level) {
  // Level 13 would otherwise come out as band 6, which is past the last one.
  if (level <= 0 || level > 3 * (shipBands - 1)) return 1;
  // Whole division groups the levels by three: 1 to 3 give 2, 4 gives 3, and 12 gives 11 / 3 + 2 =
  // 5.
  return (level - 1) / 3 + 2;
}

Sprite createShipSprite(int level) {
  const Resource sheet = picture("shipSheet", {{"band", shipBand(level)}});
  std::vector<Sheet::Frame> frames;
  for (const SheetFrame& frame : boatSheetFrames) {
    const Bounds packed = Bounds::at(frame.x, frame.y, frame.width, frame.height);
    frames.push_back({.packed = packed, .size = {packed.width(), packed.height()}});
  }
  std::vector<SpriteSequence> sequences;
  // Each sequence is a single frame whose number equals the heading, so the order of
  // `boatSheetFrames` decides which way the ship faces.
  for (int heading = 1; heading <= 4; ++heading) sequences.push_back({concat(heading), {heading}});
  return newSprite(Sheet(sheet, frames), sequences);
}

Node createShipImage(int level, ShipLook look) {
  if (look == ShipLook::sprite) return createShipSprite(level);
  const Node group = newGroup();
  if (look == ShipLook::skeleton) {
    group.add(gUI::newSkeletalRole({.sprineName = concat("trade/ship", shipBand(level))}));
  } else {
    group.add(newImage(picture("ship", {{"band", shipBand(level)}})));
  }
  return group;
}

void showUpEffect(Node parent, const UpEffect& effect) {
  const Popup popup =
      gUI::openPopup({.parent = parent, .maskAlpha = 0.5, .motion = PopupOptions::Motion::none});
  const Prefab view = popup.add(createPiece("createUpEffectView"));
  // The bindings copy the numbers out of `effect`, as they can be read after this call has
  // returned.
  view.bind({{"newLevel", [level = effect.nextLv] { return level; }},
             {"newSailMinutes", [minutes = effect.nextRunTime] { return minutes; }},
             {"newRobPercent", [percent = effect.nextWrest] { return percent; }},
             {"oldLevel", [level = effect.cusLv] { return level; }},
             {"oldSailMinutes", [minutes = effect.cusRunTime] { return minutes; }},
             {"oldRobPercent", [percent = effect.cusWrest] { return percent; }}});
  const PrefabModule layout = gFabsMgr("active.tradeView.tradeViewFabs");
  const double shipScale = layout.number("upShipScale");
  view["_gShip1"].add(createShipImage(effect.nextLv)).setScale(shipScale);
  animations::seal(view["_imgNewLevel"]);
  view["_gShip2"].add(createShipImage(effect.cusLv)).setScale(shipScale);

  view["_gArrow"]
      .add(gUI::createEffectSprite({.name = "navigate/arrow", .time = 1500ms, .loop = 2}))
      .at(layout.point("upArrowAt"));
  const Node ship = view["_gShip1"];
  // Measured after the new ship is in place and before the glow joins the same node, so that the
  // glow is set against the ship's lower edge and not against its own.
  const Bounds hull = ship.localBounds();
  const auto glow = layout.point("upGlowAt");
  ship.add(gUI::createEffectSprite({.name = "worship", .time = 1500ms, .loop = 2, .yAnchor = 1}))
      .setScale(layout.number("upGlowScale"))
      .setAdditive()
      .at(glow.x, hull.yMax + glow.y);
  popup.closeWith(view);
}

}  // namespace navigateTrade
