/*
 * Fills a pack's card with its awards and sizes the block under the first one. `packLines` and
 * `packLinesHeight` work out that block, and `fillPackCard` uses the line count its caller passes.
 */
#include "scene/shared/packs/packCard.hpp"

#include "gamelib/awards/awardIcon.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "platform/display/image.hpp"

namespace packs {
namespace {

PrefabModule fabs() { return gFabsMgr("shared.packFabs"); }
int iconsPerLine() { return static_cast<int>(fabs().number("iconsPerLine")); }

Node glow(Node parent) {
  return parent.add(gUI::createEffectSprite({.name = "box_light", .time = 600ms, .loop = 0}));
}

}  // namespace

int packLines(size_t awardCount) {
  // With four to a line, 6 awards leave 5 after the first, and (6 - 2) / 4 + 1 gives 2 lines. The
  // test also keeps the unsigned subtraction from wrapping for 0 or 1.
  return awardCount > 1 ? int((awardCount - 2) / size_t(iconsPerLine()) + 1) : 0;
}

double packLinesHeight(int lines, const PackLines& look) {
  return lines > 0 ? look.head + double(lines) * look.lineHeight : 0;
}

PackIcons fillPackCard(Prefab card, const Awards& awards, int lines, const PackLines& look) {
  PackIcons made;
  made.glows.push_back(glow(card["_gIcon"]));
  made.icons.push_back(
      card["_gIcon"].add(gUI::createIconWithNumNotTap(awards.empty() ? Award{} : awards.front())));
  card["_gPack"].setVisible(lines > 0);
  const int perLine = iconsPerLine();
  const double step = fabs().number("iconStep");
  for (int slot = 0; slot < lines * perLine; ++slot) {
    const Node place = card["_gPackIcons"]
                           .add(newGroup())
                           .at(double(slot % perLine) * step, double(slot / perLine) * look.lineHeight);
    // Slot 0 takes the second award, as the first is in `_gIcon`. Lines beyond the awards are
    // filled with empty backs, while too few lines leave the last awards out.
    if (size_t(slot) + 1 < awards.size()) {
      made.glows.push_back(glow(place));
      made.icons.push_back(place.add(gUI::createIconWithNum(awards[size_t(slot) + 1])));
    } else {
      place.add(newImage(Resource(fabs().picture("emptySlot"))));
    }
  }
  card["_gBottom"].setY(packLinesHeight(lines, look));
  return made;
}

}  // namespace packs
