#include "scene/active/multiDrawAward/pool.hpp"

#include "cUI/gColor.hpp"
#include "cUI/tap.hpp"
#include "gamelib/awards/awardDetail.hpp"
#include "gamelib/awards/awardIcon.hpp"
#include "gamelib/fileCache/packs.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "gamelib/portraits/propIcons.hpp"
#include "model/prop.hpp"
#include "model/userModel.hpp"
#include "platform/display/shape.hpp"
#include "tools/gMusic.hpp"

namespace multiDraw {
namespace {

constexpr double rowStep = 115, prizeStep = 75, rowMargin = 110, iconScale = 0.53;

Image packImage(int activeID, std::string_view name) { return tryImage(packArt(activeID, name)); }

void coverTaken(Node slot) {
  slot.add(newRect(prizeStep - 6, prizeStep - 6)).setFillColor(Color::black()).setAlpha(0.3);
  slot.add(newImage("assets/image/tip/tip22.png")).setScale(0.6);
}

void addGlow(Node slot, bool isReached) {
  if (isReached) {
    slot.add(gUI::createEffectSprite({.name = "box_light", .time = 600ms, .loop = 0}));
  } else {
    slot.add(tryImage("assets/_pak/effect/box_light/1.png"));
  }
}

struct LayerRow {
  MultiDrawAwardViewModel& model;
  Pool& pool;

  void add(Node parent, int layer) const {
    const Awards& prizes = model.tAward[static_cast<size_t>(layer - 1)];
    const int current = model.awardInfo.layer, count = static_cast<int>(prizes.size());
    const double width = rowMargin + prizeStep * count, left = -width / 2;
    const Prefab row = parent.add(createPiece("createLayer")).at(0, (layer - 1) * rowStep);
    const char* back = layer == current ? "image1.png" : layer > current ? "image4.png" : "image2.png";
    row.image("_imgBack")
        .setPicture(packArt(model.activeID, back))
        .setEdges({30, 30, 30, 30})
        .setSize(width, 110);
    row.image("_imgTip").setPicture(packArt(model.activeID, "tip1.png")).at(left + 55, 0);
    row.image("_imgName")
        .setPicture(packArt(model.activeID, concat("layer/", layer, ".png")))
        .at(left + 55, 0);
    if (layer == current) {
      row.image("_imgMarker").setPicture(packArt(model.activeID, "tip2.png")).show();
      pool.row = row, pool.positions = static_cast<int>(model.awardInfo.flags.size());
    } else {
      gColor::setGray(row["_imgTip"]);
      gColor::setGray(row["_imgName"]);
    }
    for (int at = 0; at < count; ++at)
      addPrize(row["_gIcons"], layer, at, prizes[static_cast<size_t>(at)])
          .at(left + rowMargin + prizeStep * (at + 0.5), 0);
  }

  Node addPrize(Node icons, int layer, int at, const Award& prize) const {
    const int current = model.awardInfo.layer;
    const Node slot = icons.add(newGroup());
    if (at == 0) addGlow(slot, layer <= current);
    slot.add(gUI::createIconWithNum(prize)).setScale(iconScale);
    if (at == 0 && layer == current) pool.grandPrize = slot;
    const std::vector<int>& flags = model.awardInfo.flags;
    const bool isTaken = layer == current && at < std::ssize(flags) && flags[static_cast<size_t>(at)] == 1;
    if (layer > current || isTaken) coverTaken(slot);
    if (layer == current && !isTaken) {
      const Node light = slot.add(packImage(model.activeID, "image5.png"));
      pool.lights.push_back(light.hide());
    }
    return slot;
  }
};

void addRules(Prefab root, MultiDrawAwardViewModel& model, const Pool& pool) {
  const Node group = root["_gRules"];
  group.removeChildren();
  const Prefab rules = group.add(createPiece("createRules"));
  rules.fill("_txtRules", pool.cost ? propModel::getPropName(pool.cost->id) : "");
  const Node cost = rules["_txtCost"].setText(
      model.isUnchanged() ? "每次抽奖消耗的道具数量一致，请大人们注意哦~！;"
                          : "抽奖道具消耗随抽奖次数递增，获得顶层奖励后重置抽奖道具消耗;");
  cost.setY(rules["_txtRules"].boundsInParent().yMax + 8);
  root["_imgPanel"].setHeight(group.y() + cost.boundsInParent().yMax + 10);
}

void addCostRow(Prefab root, const Pool& pool) {
  const Node group = root["_gCost"];
  group.removeChildren();
  if (!pool.cost) return;
  const Award& cost = *pool.cost;
  const Prefab row = group.add(createPiece("createCost"));
  const Node icon = row["_gIcon"].add(propModel::createIcon(cost.id)).setScale(0.5);
  gFunc::setTap(icon, [id = cost.id] { gUI::showAwardDetail(Award::prop(id, 0)); });
  row.fill("_txtCost", propModel::getPropName(cost.id), userModel::propNumber(cost.id), cost.amount);
}

}  // namespace

Prefab createPiece(std::string_view builder) {
  return gFabsMgr("active.multiDrawAwardView.multiDrawAwardViewFabs").create(builder);
}

Resource packArt(int activeID, std::string_view name) {
  return {concat(gFileCache::packFolder(gFileCache::LoadType::draw, activeID), "/", name),
          BaseDir::documents};
}

Pool redrawPool(Prefab root, MultiDrawAwardViewModel& model) {
  Pool pool;
  pool.cost = model.countNextDraw();
  addRules(root, model, pool);
  const Node group = root["_gPool"];
  group.removeChildren();
  const LayerRow rows{model, pool};
  for (int layer = 1; layer <= std::ssize(model.tAward); ++layer) rows.add(group, layer);
  addCostRow(root, pool);
  return pool;
}

}  // namespace multiDraw
