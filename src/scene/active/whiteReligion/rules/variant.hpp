#pragma once

#include <string>

// Type 12 runs inside one server, type 412 across servers: one table says what differs.
namespace whiteReligion {

constexpr int localType = 12, areaType = 412;
constexpr int restorePropID = 71;

enum class Code {
  enter,
  route,
  readyFight,
  fightView,
  startFight,
  go,
  gain,
  mysteryShop,
  mysteryBuy,
  rmbShop,
  shop,
  exchange,
  chest,
  openChest,
  buyKey,
  restore,
  cellar,
  dig,
  story,
  provide,
  rankList,
  onceAward,
  map,
  awardList,
  awardState,
  count
};

struct Variant {
  int activeType = 0, bigType = 0;
  bool isArea = false;
  const char* codes[int(Code::count)]{};
  // The configuration tables, by the model's names.
  const char *routeConfig, *exchange, *exchangePer, *perRankAward, *npcConfig, *storyConfig, *chestAward;
  const char* mapCache;  // in the player's part of the per-server store
  int giftEntry;         // of `rmbGift`
  // Art under the campaign's folder: the boss's figures, its name plate, the title.
  const char *bossFolder, *bossPlate, *title;

  const char* code(Code which) const { return codes[int(which)]; }
  // The cross-server fields go with every code but these.
  bool isLocalCode(Code which) const { return !isArea || which == Code::buyKey || which == Code::onceAward; }
};

// Type 12 for anything but 412.
const Variant& variantOf(int activeType);

}  // namespace whiteReligion
