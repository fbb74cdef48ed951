// The zombie siege's pushes, as JSON of any shape: a list of map pushes and fight pushes, applied in turn to
// one map and one fight. The first byte picks the hour, and so whether arrivals fall after the day's end.
#include <algorithm>

#include "scene/active/deadRising/rules/fight.hpp"
#include "support.hpp"

namespace {

using namespace deadRising;

constexpr int64_t midnight = 1'781'740'800;

// Five kinds, three of them with a buff; a map 600 long, as the configuration answer gives them.
const Config& config() {
  static const Config read = Config::from(Value::fromJson(R"({"otherConfig": [[100, 100, 100], 500, 99, 1000,
    20, 5, 600, 30, 10], "npcInfo": [[1, 1000, 500, [0, 0], 20, 1, 2, 3, 4, []], [2, 601, 600, [0, 0], 90, 1, 2,
    3, 4, []], [3, 701, 700, [1, 10], 30, 1, 2, 3, 4, []], [4, 801, 800, [2, 10], 30, 1, 2, 3, 4, []],
    [5, 901, 900, [3, 10], 30, 1, 2, 3, 4, []]], "roundConfig": [[1781730000], [1781739000]]})"),
                                          false);
  return read;
}

std::vector<int64_t> sortedIDs(const Zombies& zombies) {
  std::vector<int64_t> ids;
  for (const Zombie& zombie : zombies) ids.push_back(zombie.id);
  std::ranges::sort(ids);
  return ids;
}

// What the map and its lists make of the zombies after a push.
void checkMap(const March& march, const MapState& map) {
  if (!(map.counts == march.count(map.zombies))) fuzz::fail("the counts differ from the zombies");
  const double hpBuff = buffOf(map.buffs, Buff::hp);
  for (int order = 1; order <= 5; ++order) {
    if (sortedIDs(march.sorted(map.zombies, March::Order(order), hpBuff)) != sortedIDs(map.zombies))
      fuzz::fail("a list order lost or repeated zombies");
  }
  for (const Zombie& zombie : map.zombies) {
    march.distanceFromStart(zombie, map.buffs);
    march.hpShare(zombie, hpBuff);
  }
  march.leaders(map.zombies);
  march.nextWave();
  for (int kind = 0; kind <= kindCount + 1; ++kind) march.nearOfKind(map.zombies, kind);
}

void takeMapPush(const March& march, MapState& map, const Value& push) {
  const std::optional<PushKind> kind = pushKindOf(push["NpcStatus"].asInt());
  if (!kind) return;
  Zombies pushed;
  for (const Value& record : push["NpcDataList"]) pushed.push_back(Zombie::fromPush(record));
  const Zombies before = map.zombies;
  const Diff diff = march.pushHandle(map, pushed, push["BuffDic"], *kind);
  Zombies shown = diff.kept;
  shown.insert(shown.end(), diff.added.begin(), diff.added.end());
  if (*kind != PushKind::hpChanged && sortedIDs(shown) != sortedIDs(map.zombies))
    fuzz::fail("the diff shows other zombies than the map holds");
  diffOf(before, map.zombies);
  checkMap(march, map);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const Value pushes = Value::fromJson(fuzz::bytes(data + 1, size - 1));
  const March march(config(), MarchClock::at(midnight - int64_t(data[0] % 24) * 3600, midnight, 10, 22));
  MapState map;
  ZombieFight fight;
  for (const Value& push : pushes) {
    if (push.has("NpcDataList") || push.has("BuffDic")) {
      takeMapPush(march, map, push);
    } else {
      fight.takePush(push);
      if (fight.damageRank.empty()) fuzz::fail("a fight push left no damage row");
    }
  }
  return 0;
}
