/*
 * Keeps a map's zombies current between server contacts by turning buff changes into new arrivals
 * and hit points. Rows and pushes become zombies first; then a local change or a push sets the
 * map's buff table, rescales the zombies that stay and recounts, handing back what was added,
 * removed and kept. Both ways need the old table until rescaling is done, since the change is
 * worked out from old and new together. Times are measured against the clock given at
 * construction, and the configuration is held by reference, so it must outlive the object.
 */
#include "model/deadRising/march.hpp"

#include <algorithm>
#include <cmath>

#include "util/mathlib.hpp"
#include "util/tablelib.hpp"

namespace deadRising {

int64_t buffed(int64_t base, double percent) {
  // The slack keeps 1000 at +10% from rounding up to 1101 by the fraction's error.
  return mathlib::wholeOf(std::ceil(static_cast<double>(base) * (100 + percent) / 100 - 1e-9));
}

namespace {

bool hasID(const Zombies& zombies, int64_t id) { return findZombie(zombies, id) != nullptr; }

}  // namespace

Zombie Zombie::from(const Value& row) {
  // The player key takes the user ID in cell 7 first, then the server in cell 6, the reverse of
  // their order in the row.
  return {row[1].integer(),
          row[2].asInt(),
          row[3].integer(),
          row[4].number(),
          row[5].text(),
          row[8].text(),
          {row[7].integer(), row[6].integer()}};
}

Zombie Zombie::fromPush(const Value& record) {
  return {record["NpcID"].integer(),
          record["NpcType"].asInt(),
          record["ArrivalTime"].integer(),
          record["Blood"].number(),
          record["PutNickName"].text(),
          record["PutGroupName"].text(),
          {record["PutUserID"].integer(), record["PutAreaType"].integer()}};
}

BuffTable buffTableFrom(const Value& rows) {
  BuffTable table{};
  for (const Value& row : rows) {
    // A type outside 1 to 3 is skipped, as it would index past the table. When a type comes twice,
    // the later row wins.
    const int type = row[1].asInt();
    if (type >= 1 && type <= buffCount) table[size_t(type) - 1] = row[2].number();
  }
  return table;
}

MarchClock MarchClock::at(int64_t now, int64_t midnight, int pStart, int pEnd) {
  // With hours from 10 to 22 the day ends 2 * 3600 seconds before midnight, and the pause is (24 -
  // 22 + 10) * 3600 = 43200 seconds.
  return {now, midnight - (24 - int64_t{pEnd}) * 3600, (24 - int64_t{pEnd} + pStart) * 3600};
}

std::optional<PushKind> pushKindOf(int npcStatus) {
  switch (npcStatus) {
    case 1:
    case 2: return PushKind::added;
    case 3: return PushKind::hpChanged;
    case 4: return PushKind::gone;
    default: return std::nullopt;
  }
}

// Only one night is taken off and put back, also for an arrival more than a night ahead. The seconds are
// doubles: a pushed arrival may be anywhere in int64.
double March::secondsLeft(int64_t arrival) const {
  const double at = double(arrival);
  // An arrival exactly at the day's end carries no pause. The test must match the one in
  // arrivalIn, so that each undoes the other.
  return (arrival > clock_.todayEnd ? at - double(clock_.nightPause) : at) - double(clock_.now);
}
int64_t March::arrivalIn(double seconds, int64_t fallback) const {
  // Millions of years either way, far inside int64 with the clock and a night added.
  constexpr double farthest = 1e15;
  // This has to come before the clamp, which lets a NaN through to a rounding with no defined
  // result. Infinities are caught by the clamp.
  if (std::isnan(seconds)) return fallback;
  const int64_t arrival = clock_.now + std::llround(std::clamp(seconds, -farthest, farthest));
  // With now 1000, day's end 2000 and a pause of 500, 1200 seconds give 2200, stored as 2700;
  // secondsLeft turns 2700 back into 1200.
  return arrival > clock_.todayEnd ? arrival + clock_.nightPause : arrival;
}

void March::rescale(Zombie& zombie, const BuffTable& before, const BuffTable& after) const {
  // The distance left is time times speed, so time shrinks as speed grows: 1200 seconds at no buff
  // become 1000 at +20%, and 1200 again once the buff is gone.
  const double scaled = secondsLeft(zombie.arrival) * (1 + buffOf(before, Buff::speed) / 100) /
                        (1 + buffOf(after, Buff::speed) / 100);
  zombie.arrival = arrivalIn(scaled, zombie.arrival);
  // The change is a share of the kind's base, not of the current hit points: going from 10% to 30%
  // on a base of 1000 adds 200 however wounded the zombie is.
  const double gained = (buffOf(after, Buff::hp) - buffOf(before, Buff::hp)) / 100;
  zombie.hp += gained * double(config_.kind(zombie.kind).baseHP);
  // Losing a buff can take more than a wounded zombie has left, but it must not kill it.
  if (zombie.hp <= 0) zombie.hp = 1;
}

Counts March::count(const Zombies& zombies) const {
  Counts counts;
  for (const Zombie& zombie : zombies) {
    // A kind outside 1 to 5 is left out here, and its empty configuration has no buff, so it adds
    // to neither count.
    if (zombie.kind >= 1 && zombie.kind <= kindCount) ++counts.kinds[size_t(zombie.kind) - 1];
    const Buff buff = config_.kind(zombie.kind).buff;
    if (buff != Buff::none) ++counts.buffZombies[size_t(buff) - 1];
  }
  return counts;
}

BuffTable buffsFor(const Counts& counts, const Config& config) {
  BuffTable table{};
  for (size_t type = 0; type < buffCount; ++type) {
    // Twelve zombies at 2% each give 24, cut to 20 by a cap of 20.
    table[type] =
        std::min(double(counts.buffZombies[type]) * config.buffAdd[type], config.other.buffCaps[type]);
  }
  return table;
}

Diff March::localHandle(MapState& map, const std::vector<NewZombie>& added, const Zombies& removed,
                        const Dispatcher& dispatcher) const {
  // The buffs after the change are reckoned from the counts before the lists are touched, because
  // the old zombies must be rescaled and the new ones built with the final table. The removed ones
  // are expected to be on the map, as each lowers its count unchecked.
  Counts counts = count(map.zombies);
  const auto shift = [&](int kind, int by) {
    const Buff buff = config_.kind(kind).buff;
    if (buff != Buff::none) counts.buffZombies[size_t(buff) - 1] += by;
  };
  for (const Zombie& zombie : removed) shift(zombie.kind, -1);
  for (const NewZombie& zombie : added) shift(zombie.kind, 1);
  const BuffTable before = map.buffs;
  map.buffs = buffsFor(counts, config_);
  for (Zombie& zombie : map.zombies) rescale(zombie, before, map.buffs);

  Zombies fresh;
  for (const NewZombie& zombie : added) {
    const ZombieKind& kind = config_.kind(zombie.kind);
    // New zombies start with the new buffs already in their time and hit points, so they stay out
    // of the rescaling above. A walk of 600 seconds at +20% takes 500.
    const double walk = double(kind.walkSeconds) / (1 + buffOf(map.buffs, Buff::speed) / 100);
    fresh.push_back({zombie.id, zombie.kind, arrivalIn(walk, clock_.now),
                     double(kind.baseHP) * (1 + buffOf(map.buffs, Buff::hp) / 100), dispatcher.name,
                     dispatcher.alliance, dispatcher.key});
  }
  Zombies survivors;
  for (const Zombie& zombie : map.zombies) {
    const bool isAdded =
        std::ranges::any_of(added, [&](const NewZombie& row) { return row.id == zombie.id; });
    // An id that is dispatched again gives up its old entry, so the map never holds it beside the
    // fresh one.
    if (!isAdded && !hasID(removed, zombie.id)) survivors.push_back(zombie);
  }
  map.zombies = survivors;
  map.zombies.insert(map.zombies.end(), fresh.begin(), fresh.end());
  map.counts = count(map.zombies);
  return {fresh, removed, survivors};
}

Diff March::pushHandle(MapState& map, const Zombies& pushed, const Value& buffDic, PushKind kind) const {
  const BuffTable before = map.buffs;
  // The server's table is taken as it stands; nothing is computed from counts or capped here.
  for (int type = 1; type <= buffCount; ++type) map.buffs[size_t(type) - 1] = buffDic[type].number();
  if (kind == PushKind::hpChanged) {
    for (Zombie& zombie : map.zombies) {
      // The pushed value replaces the old one outright, and ids not on the map are ignored. No
      // zombie comes or goes, so the counts hold.
      if (const Zombie* update = findZombie(pushed, zombie.id)) zombie.hp = update->hp;
    }
    return {{}, {}, pushed};
  }
  // Runs before the pushed rows are inserted, which would otherwise be scaled by a change meant
  // for the older zombies.
  for (Zombie& zombie : map.zombies) rescale(zombie, before, map.buffs);
  Diff diff;
  if (kind == PushKind::added) {
    // The kept list is copied before the insertion, so that it does not contain the added ones.
    diff = {pushed, {}, map.zombies};
    map.zombies.insert(map.zombies.end(), pushed.begin(), pushed.end());
  } else {
    std::erase_if(map.zombies, [&](const Zombie& zombie) { return hasID(pushed, zombie.id); });
    diff = {{}, pushed, map.zombies};
  }
  map.counts = count(map.zombies);
  return diff;
}

double March::hpShare(const Zombie& zombie, double hpBuff) const {
  const auto full = static_cast<double>(buffed(config_.kind(zombie.kind).baseHP, hpBuff));
  // A kind with no base hit points gives 0 instead of a division by zero. With base 1000 and a 10%
  // buff, 550 hit points are a share of 0.5.
  return full > 0 ? zombie.hp / full : 0;
}

Zombies March::sorted(const Zombies& zombies, Order order, double hpBuff) const {
  Zombies rows = zombies;
  const auto share = [&](const Zombie& zombie) { return hpShare(zombie, hpBuff); };
  const auto left = [&](const Zombie& zombie) {
    // The speed buff is left out, as it is one factor for a whole map and cannot change the order.
    return (double(zombie.arrival) - double(clock_.now)) * config_.kind(zombie.kind).speed;
  };
  tablelib::bubbleSort(rows, [&](const Zombie& a, const Zombie& b) {
    switch (order) {
      case Order::arrival: return a.arrival != b.arrival ? a.arrival < b.arrival : share(a) < share(b);
      case Order::hpShare: return share(a) != share(b) ? share(a) < share(b) : a.kind < b.kind;
      // Higher kinds come first, and within a kind the weakest.
      case Order::kind: return a.kind != b.kind ? a.kind > b.kind : share(a) < share(b);
      case Order::farthest: return left(a) > left(b);
      case Order::nearest: return left(a) < left(b);
    }
    return false;
  });
  return rows;
}

double March::distanceFromStart(const Zombie& zombie, const BuffTable& buffs) const {
  const double walking = secondsLeft(zombie.arrival);
  // The buffs must be those the arrival was last scaled with. At speed 10, 1000 seconds at +20%
  // and 1200 seconds unbuffed both leave 12000, so a buff change does not make the zombie jump.
  const double remaining = walking * config_.kind(zombie.kind).speed * (1 + buffOf(buffs, Buff::speed) / 100);
  return config_.other.mapLength - remaining;
}

std::vector<int64_t> March::leaders(const Zombies& zombies) const {
  std::vector<int64_t> ids;
  for (const Zombie& zombie : zombies) {
    // Takes the front of the list as given, so the caller's sorting decides who leads. A limit of
    // 0 or less gives none.
    if (int64_t(ids.size()) >= config_.other.countdownLeaders) break;
    ids.push_back(zombie.id);
  }
  return ids;
}

std::optional<int64_t> March::nextWave() const {
  for (const int64_t wave : config_.waves) {
    // A wave due exactly now counts as past. The result is the soonest wave only while the list
    // ascends.
    if (wave > clock_.now) return wave;
  }
  return std::nullopt;
}

std::optional<int64_t> March::nearOfKind(const Zombies& zombies, int kind) const {
  for (const Zombie& zombie : zombies) {
    if (zombie.kind == kind) return zombie.id;
  }
  return std::nullopt;
}

Diff diffOf(const Zombies& old, const Zombies& fresh) {
  Diff diff;
  for (const Zombie& zombie : fresh) (hasID(old, zombie.id) ? diff.kept : diff.added).push_back(zombie);
  for (const Zombie& zombie : old) {
    if (!hasID(fresh, zombie.id)) diff.removed.push_back(zombie);
  }
  return diff;
}

const Zombie* findZombie(const Zombies& zombies, int64_t id) {
  const auto found = std::ranges::find(zombies, id, &Zombie::id);
  // Points into the caller's list, so it must not be used after that list grows or shrinks.
  return found == zombies.end() ? nullptr : &*found;
}

}  // namespace deadRising
