#pragma once

#include <map>

#include "model/deadRising/march.hpp"
#include "server/server.hpp"

// The stand-in's siege: every camp of the event keeps a live map on the shared calendar.
namespace server::deadRising {

using namespace ::deadRising;
using team::PlayerKey;

constexpr const char* calendar = "deadRising";
constexpr int pStart = 10, pEnd = 22, voucherID = 3368;

struct Camp {
  std::string name;  // the alliance's; empty for a server
  PlayerKey key;     // {alliance id, server}
  int64_t power = 0;
  int members = 0;
  MapState map;
  int version = 1;

  bool isOut() const { return map.gateHP <= 0; }
};

struct ServantDay {
  int fights = 0, mark = 0;
};

struct Siege {
  int type = 0;
  bool seeded = false;
  std::vector<Camp> camps;  // the own first
  size_t wavesRaised = 0;
  int64_t nextID = 1;
  std::array<int64_t, kindCount> freePuts{};
  int64_t score = 0, points = 0;
  std::map<int, int64_t> bought, exchanged;
  int64_t charms = 0, day = 0;
  std::map<int, ServantDay> servants;
  std::map<int64_t, std::vector<Value>> damage;  // rank rows by zombie id
  Value deployMsgs = Value::list(), defenceMsgs = Value::list();
  int64_t defenceSeen = 0;             // defence messages the player has listed
  std::vector<int64_t> deployZombies;  // the zombie of each dispatch message
  Value offlinePlayers = Value::list();
  std::array<bool, 2> claimed{};  // camp, personal
  int kills = 0;
  Config config;  // as the calendar stands
};

Value configAnswer(int type);
Siege& siegeOf(Call& call);
bool isArea(const Siege& siege);
// Waves raised, arrivals at the gates, the day's counts renewed: up to now.
void advance(Call& call, Siege& siege);
March marchAt(const Siege& siege, int64_t time);
Camp* findCamp(Siege& siege, PlayerKey key);
Camp& ownCamp(Siege& siege);
// Takes the zombie off its map and tells whoever watches.
void changed(Call& call, Siege& siege, Camp& camp, const Diff& diff, PushKind kind);
// The camp's gate is down: its map empties, and a watcher hears of the gate.
void fallen(Call& call, Siege& siege, Camp& camp);
Value zombieRows(const Camp& camp);
Value buffRows(const Camp& camp);
Value campRank(Siege& siege);
int campPlace(Siege& siege);
bool insideHours();

}  // namespace server::deadRising
