/*
 * Builds the nodes of the prize pool from the view model's layers and current cycle. `drawPool`
 * empties the group and has `LayerRow` add one row per layer, which in turn adds a slot per prize.
 * While doing so the current layer's row also fills the returned `Pool` with what the draw's
 * animation needs. Redrawing removes the earlier rows, so a `Pool` from a previous call no longer
 * describes what is shown.
 */
#include "scene/active/multiDrawAward/pool.hpp"

#include "cUI/gColor.hpp"
#include "gamelib/awards/awardIcon.hpp"
#include "gamelib/fileCache/packs.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "platform/display/shape.hpp"

namespace multiDraw {
namespace {

PrefabModule layout() { return gFabsMgr("active.multiDrawAwardView.multiDrawAwardViewFabs"); }

double number(std::string_view name) { return layout().number(name); }

void coverTaken(Node slot) {
  // The square is a little smaller than the space of a prize: a step of 100 and an inset of 6
  // would give a side of 94.
  const double side = number("prizeStep") - number("coverInset");
  slot.add(newRect(side, side)).setFillColor(Color::black()).setAlpha(number("coverAlpha"));
  slot.add(newImage(layout().picture("taken"))).setScale(number("takenScale"));
}

void addGlow(Node slot, bool isReached) {
  if (isReached) {
    slot.add(gUI::createEffectSprite({.name = "box_light", .time = 600ms, .loop = 0}));
  } else {
    slot.add(tryImage(layout().picture("glow")));
  }
}

// Where a layer stands against the current one: reached layers lie below it.
const char* backOf(int layer, int current) {
  // Numbers grow downwards, so a layer with a greater number than the current one is already
  // behind the player.
  if (layer == current) return "image1.png";
  return layer > current ? "image4.png" : "image2.png";
}

struct LayerRow {
  const MultiDrawAwardViewModel& model;
  // A reference, so the const methods below can still fill the caller's `Pool`.
  Pool& pool;

  void add(Node parent, int layer) const {
    // Layers count from 1, the vector from 0.
    const Awards& prizes = model.tAward[static_cast<size_t>(layer - 1)];
    const int current = model.awardInfo.layer, count = static_cast<int>(prizes.size());
    const double margin = number("layerMargin"), step = number("prizeStep");
    // One margin for the label, then a step per prize, centred on 0. With a margin of 40, a step
    // of 100 and 3 prizes the width is 340 and `left` is -170; the prizes' centres fall at -80, 20
    // and 120.
    const double width = margin + step * count, left = -width / 2;
    const Prefab row = parent.add(createPiece("createLayer"));
    row.setY((layer - 1) * number("layerStep"));
    row.image("_imgBack").setPicture(packArt(model.activeID, backOf(layer, current))).setWidth(width);
    // The label stands over the backing's left margin.
    const Image tip = row.image("_imgTip"), name = row.image("_imgName");
    tip.setPicture(packArt(model.activeID, "tip1.png")).setX(left + margin / 2);
    name.setPicture(packArt(model.activeID, concat("layer/", layer, ".png"))).setX(left + margin / 2);
    if (layer == current) {
      row.image("_imgMarker").setPicture(packArt(model.activeID, "tip2.png")).show();
      // `positions` counts the server's flags, not the prizes listed for the layer.
      pool.row = row, pool.positions = static_cast<int>(model.awardInfo.flags.size());
    } else {
      gColor::setGray(tip);
      gColor::setGray(name);
    }
    for (int at = 0; at < count; ++at)
      addPrize(row["_gIcons"], layer, at, prizes[static_cast<size_t>(at)])
          .setX(left + margin + step * (at + 0.5));
  }

  Node addPrize(Node icons, int layer, int at, const Award& prize) const {
    const int current = model.awardInfo.layer;
    const Node slot = icons.add(newGroup());
    // The condition holds for the current layer and those above it, whose grand prizes get the
    // running effect; the layers below get the still picture.
    if (at == 0) addGlow(slot, layer <= current);
    slot.add(gUI::createIconWithNum(prize)).setScale(number("prizeScale"));
    if (at == 0 && layer == current) pool.grandPrize = slot;
    const std::vector<int>& flags = model.awardInfo.flags;
    // A prize beyond the end of the flags counts as free, which also keeps the index in range.
    const bool isTaken = layer == current && at < std::ssize(flags) && flags[static_cast<size_t>(at)] == 1;
    if (layer > current || isTaken) coverTaken(slot);
    // Taken prizes get no light, so an index into `lights` counts free prizes: flags 0, 1, 0 give
    // two lights, for positions 1 and 3. They start hidden.
    if (layer == current && !isTaken) {
      const Node light = slot.add(tryImage(packArt(model.activeID, "image5.png")));
      pool.lights.push_back(light.hide());
    }
    return slot;
  }
};

}  // namespace

Prefab createPiece(std::string_view builder, const Value& with) { return layout().create(builder, with); }

double layoutNumber(std::string_view name) { return number(name); }

Point layoutPoint(std::string_view name) { return layout().point(name); }

Resource packArt(int activeID, std::string_view name) {
  return {concat(gFileCache::packFolder(gFileCache::LoadType::draw, activeID), "/", name),
          BaseDir::documents};
}

Pool drawPool(Node group, const MultiDrawAwardViewModel& model) {
  Pool pool;
  // Emptied first, so that the pool can be drawn again into the same group.
  group.removeChildren();
  const LayerRow rows{model, pool};
  for (int layer = 1; layer <= std::ssize(model.tAward); ++layer) rows.add(group, layer);
  return pool;
}

}  // namespace multiDraw
