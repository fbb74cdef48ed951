#pragma once

#include <optional>

#include "model/deadRising/config.hpp"
#include "model/team/playerKey.hpp"

// The zombies of one map between contacts with the server: arrivals, hit points and the camp buffs that
// rescale both. Nothing here draws, and the stand-in server walks the same rules.
namespace deadRising {

struct Zombie {
  int64_t id = 0;
  int kind = 0;
  int64_t arrival = 0;  // at the gate, with the night pause when it falls after today's hours
  double hp = 0;
  // Empty for a wave zombie.
  std::string putName, putAlliance;
  team::PlayerKey putBy;

  // {id, kind, arrival, hp, nickname, server, userID, alliance}
  static Zombie from(const Value& row);
  // The named record of a map push.
  static Zombie fromPush(const Value& record);
};

using Zombies = std::vector<Zombie>;

// Percent by buff type, HP, speed, gate damage; a missing type counts 0.
using BuffTable = std::array<double, buffCount>;
BuffTable buffTableFrom(const Value& rows);
inline double buffOf(const BuffTable& table, Buff buff) { return table[size_t(buff) - 1]; }
// A base value raised by a buff percent, rounded up.
int64_t buffed(int64_t base, double percent);

struct Counts {
  std::array<int, buffCount> buffZombies{};  // living zombies per buff type
  std::array<int, kindCount> kinds{};        // zombies per kind

  bool operator==(const Counts&) const = default;
};

// One map: the own camp's or an enemy's. Each keeps its own counts.
struct MapState {
  Zombies zombies;
  BuffTable buffs{};
  std::string md5;
  int64_t gateHP = 0;
  Counts counts;
};

struct Diff {
  Zombies added, removed, kept;
};

// Where a day's hours end, and how long the zombies stand still until the next day's begin.
struct MarchClock {
  int64_t now = 0;
  int64_t todayEnd = 0;
  int64_t nightPause = 0;

  // By the coming midnight.
  static MarchClock at(int64_t now, int64_t midnight, int pStart, int pEnd);
};

// A new zombie, for those that the player dispatched.
struct NewZombie {
  int64_t id = 0;
  int kind = 0;
};

struct Dispatcher {
  std::string name, alliance;
  team::PlayerKey key;
};

enum class PushKind { added = 1, gone = 2, hpChanged = 3 };
// By the push's `NpcStatus`; none for the gate's own events.
std::optional<PushKind> pushKindOf(int npcStatus);

class March {
 public:
  March(const Config& config, MarchClock clock) : config_(config), clock_(clock) {}

  // Keeps the zombie where it stands: only the time left and the hit points change with the buffs.
  void rescale(Zombie& zombie, const BuffTable& before, const BuffTable& after) const;
  // What the client changes itself: its own dispatches, the gate hits that the server confirmed.
  Diff localHandle(MapState& map, const std::vector<NewZombie>& added, const Zombies& removed,
                   const Dispatcher& dispatcher) const;
  // A map push; `buffDic` by buff type.
  Diff pushHandle(MapState& map, const Zombies& pushed, const Value& buffDic, PushKind kind) const;

  Counts count(const Zombies& zombies) const;
  // Drawing and list orders; `hpBuff` is the own map's, for the HP share.
  enum class Order { arrival = 1, hpShare = 2, kind = 3, farthest = 4, nearest = 5 };
  // The choices of the incoming-zombie list, orders 1 to 3.
  static constexpr std::array<const char*, 3> listOrders{"抵达时间", "僵尸血量", "僵尸类型"};
  Zombies sorted(const Zombies& zombies, Order order, double hpBuff) const;
  double hpShare(const Zombie& zombie, double hpBuff) const;
  // Of the map's length; 0 at the far end.
  double distanceFromStart(const Zombie& zombie, const BuffTable& buffs) const;
  // The ids that show their arrival countdown.
  std::vector<int64_t> leaders(const Zombies& zombies) const;
  // The first wave later than now.
  std::optional<int64_t> nextWave() const;
  // The first zombie of the kind, in list order.
  std::optional<int64_t> nearOfKind(const Zombies& zombies, int kind) const;

 private:
  // Seconds to the arrival without the night pause.
  double secondsLeft(int64_t arrival) const;
  // The arrival that many seconds from now, with the night pause; `fallback` when they are no number.
  int64_t arrivalIn(double seconds, int64_t fallback) const;

  const Config& config_;
  MarchClock clock_;
};

// The rows of `fresh` whose id `old` lacks, those of `old` gone from `fresh`, and the rest as `fresh` has
// them.
Diff diffOf(const Zombies& old, const Zombies& fresh);
// Percent a zombie's kind gives, capped.
BuffTable buffsFor(const Counts& counts, const Config& config);

const Zombie* findZombie(const Zombies& zombies, int64_t id);

}  // namespace deadRising
