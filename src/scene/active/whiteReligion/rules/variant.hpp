#pragma once

#include <string>

// One campaign runs inside one server, one across servers: one table says what differs.
namespace whiteReligion {

// The campaign's rankType on the wire.
enum class Reach { local = 12, area = 412 };
// The big type of the activity table that lists each campaign.
enum class Family { server = 1, crossServer = 9 };

// What restoring a servant spends, and the fight it names, inside one server.
constexpr int restorePropID = 71, restoreAttackID = 8;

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
  Reach reach = Reach::local;
  Family family = Family::server;
  bool isArea = false;
  const char* codes[int(Code::count)]{};
  // The configuration tables, by the model's names.
  const char *routeConfig, *exchange, *exchangePer, *perRankAward, *npcConfig, *storyConfig, *chestAward;
  const char* mapCache;  // in the player's part of the per-server store
  int giftEntry;         // of `rmbGift`
  // Art under the campaign's folder: the boss's figures, its name plate, the title.
  const char *bossFolder, *bossPlate, *title;

  int activeType() const { return int(reach); }
  int bigType() const { return int(family); }
  const char* code(Code which) const { return codes[int(which)]; }
  // The cross-server fields go with every code but these.
  bool isLocalCode(Code which) const { return !isArea || which == Code::buyKey || which == Code::onceAward; }
};

const Variant& variantOf(Reach reach);
// The wire's type: the local campaign for any but the area's.
Reach reachOf(int activeType);

}  // namespace whiteReligion
