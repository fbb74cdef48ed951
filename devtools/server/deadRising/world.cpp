/*
 * Keeps an account's sieges, one per camp type, and brings a siege up to the present whenever
 * siegeOf fetches it. siegeOf rebuilds the config with configAnswer, seeds the camps on the first
 * visit, then calls advance, which raises overdue waves and lets due zombies strike the gates.
 * Waves and arrivals go through March::localHandle, and changed takes the resulting Diff to raise
 * the camp's version and, in push mode, tell the account's peers. The own camp must stay first in
 * siege.camps, because ownCamp, the defence messages and campPlace rely on it.
 */
#include "server/deadRising/world.hpp"

#include <algorithm>

#include "server/calendar.hpp"
#include "server/cards/players.hpp"
#include "server/deadRising/config.hpp"
#include "server/peer.hpp"
#include "server/tables.hpp"
#include "tools/timelib.hpp"
#include "util/tablelib.hpp"
#include "util/text.hpp"

namespace server::deadRising {
namespace {

constexpr int64_t fullGate = 100000, firstRival = 61000, hour = 3600;
constexpr int waveHours[] = {10, 12, 14, 16, 18, 20};

const char* const allianceNames[] = {"凌云阁", "天策府", "神机营", "青龙会", "紫微宫",
                                     "金陵盟", "镇北军", "玄甲营", "听雨楼"};

// Bands must come best first: the factor starts at 5 and drops by one per band, so a sixth would
// pay 0. With gold 600 the first band pays 3000 and 5 of the prop, the fifth 600 and 1. With codes
// each band gives two rows, the main award under code 1 and an extra one under code 4.
Value tiers(std::initializer_list<std::pair<int, int>> bands, int gold, int prop, bool withCodes) {
  Value rows = Value::list();
  int step = 0;
  for (const auto& [first, last] : bands) {
    const int scale = 5 - step++;
    const Value main = Value::list({Value::list({1, 4, 0, gold * scale}), Value::list({2, prop, 0, scale})});
    if (!withCodes) {
      rows.push(Value::list({first, last, main}));
      continue;
    }
    rows.push(Value::list({first, last, 1, main}));
    rows.push(Value::list({first, last, 4, Value::list({Value::list({1, 2, 0, 100000 * scale})})}));
  }
  return rows;
}

Value waves() {
  const Times dates = times(calendar);
  Value rows = Value::list();
  // Counts from midnight of the first day, so that the hours fall on the clock; the check inside
  // drops slots outside the event. A start at 13:00 makes 14:00 the first wave. The times come out
  // ascending, which advance needs.
  for (int64_t day = timelib::getZeroTime(dates.aStart); day < dates.aEnd; day += 24 * hour) {
    for (const int at : waveHours) {
      const int64_t time = day + at * hour;
      if (time >= dates.aStart && time < dates.aEnd) rows.push(Value::list({time}));
    }
  }
  return rows;
}

Value kindRow(int kind, int64_t hp, int64_t damage, Value effect, int minutes, int64_t score) {
  const Value chances = Value::list(
      {Value::list({Value::list({2, 71, 0, 1})}), Value::list({Value::list({1, 2, 0, 20000 * kind})})});
  // The score is followed by its half, quarter and eighth in whole numbers: 400, 200, 100, 50 for
  // kind 1.
  return Value::list({kind, hp, damage, effect, minutes, score, score / 2, score / 4, score / 8, chances});
}

}  // namespace

Value configAnswer(int type) {
  const bool servers = type == serverCamps;
  // Each type has its own run of props, where a kind is firstProp + kind - 1: kind 3 is 3372 for
  // alliances and 3393 for servers. The exchange below counts from firstProp in the same way.
  const int charm = servers ? 59 : 58, firstProp = servers ? 3391 : 3370;
  Value shop = Value::list({Value::list({1, 1, Value::list({Value::list({1, charm, 0, 1})}), 20,
                                         Value::list({Value::list({1, 4, 0, 50})}), 1})});
  // With five kinds these rows take ids 2 to 6 at prices 80 to 400. The fixed rows start at id 7,
  // so a sixth kind would collide with them.
  for (int kind = 1; kind <= kindCount; ++kind) {
    shop.push(Value::list({kind + 1, 1, Value::list({Value::list({2, firstProp + kind - 1, 0, 1})}), 10,
                           Value::list({Value::list({1, 4, 0, 80 * kind})}), 0}));
  }
  // A bundle without a limit whose price climbs, then the links elsewhere.
  shop.push(Value::fromJson(R"([7, 3, [[2, 71, 0, 5], [2, 45, 0, 2], [1, 2, 0, 100000], [1, 1, 0, 20000],
                                [1, 3, 0, 50000], [2, 45, 0, 1]], -1, [[1, 4, 0, 300]], 1])"));
  shop.push(Value::fromJson(R"([8, 5, [[1, 4, 0, 600]], -1, [], 0])"));
  shop.push(Value::fromJson(R"([9, 7, [[2, 71, 0, 10]], -1, [], 0])"));
  shop.push(Value::fromJson(R"([10, 4, [[2, 45, 0, 1]], -1, [], 0])"));
  const Value exchange = Value::list({
      Value::list({1, Value::list({2, 71, 0, 1}), 400, 50}),
      Value::list({2, Value::list({2, firstProp, 0, 1}), 100, 100}),
      Value::list({3, Value::list({2, firstProp + 2, 0, 1}), 200, 100}),
      Value::list({4, Value::list({1, 2, 0, 50000}), 10, 100}),
      Value::list({5, Value::list({2, 45, 0, 1}), 80, 50}),
      Value::list({6, Value::list({2, firstProp + 4, 0, 1}), 1500, 10}),
  });
  return {{"verNo", concat("deadRising-", type, "-1")},
          {"personReward", tiers({{1, 1}, {2, 3}, {4, 10}, {11, 50}, {51, 100}}, 600, 71, false)},
          {"groupReward", tiers({{1, 1}, {2, 3}, {4, 10}}, 1000, 71, !servers)},
          {"otherConfig",
           Value::list({Value::list({100, 100, 100}), 300, 99, fullGate, servers ? -1 : 20, 5, 600, 30, 10})},
          {"npcInfo", Value::list({kindRow(1, 200000, 800, Value::list({0, 0}), 20, 400),
                                   kindRow(2, 800000, 2500, Value::list({0, 0}), 90, 1200),
                                   kindRow(3, 500000, 1500, Value::list({1, 10}), 45, 800),
                                   kindRow(4, 600000, 1500, Value::list({2, 10}), 40, 900),
                                   kindRow(5, 1500000, 4000, Value::list({3, 10}), 60, 2000)})},
          {"roundConfig", waves()},
          {"exchange", exchange},
          {"exchangeAddend",
           Value::fromJson("[[1, 10, 10], [11, 20, 20], [21, 30, 20], [31, 50, 30], [51, 999, 30]]")},
          {"shop", shop},
          {"refreshConfig", Value::fromJson("[[0, 10, 5], [10, 50, 10], [50, 100, 15]]")}};
}

bool isArea(const Siege& siege) { return siege.type == serverCamps; }

bool insideHours() {
  const int64_t midnight = timelib::get24Sec(now());
  // Counted back from the midnight that closes the day: 24 - 10 = 14 hours before it to 24 - 22 =
  // 2 hours before it. Both ends are exclusive, so 10:00:00 sharp is still outside.
  return now() > midnight - (24 - pStart) * hour && now() < midnight - (24 - pEnd) * hour;
}

March marchAt(const Siege& siege, int64_t time) {
  return March(siege.config, MarchClock::at(time, timelib::get24Sec(time), pStart, pEnd));
}

Camp* findCamp(Siege& siege, PlayerKey key) {
  // Server camps are stored with user id 0, so a key that carries a player or alliance id would
  // match none of them.
  if (isArea(siege)) key.userID = 0;
  const auto found = std::ranges::find(siege.camps, key, &Camp::key);
  return found == siege.camps.end() ? nullptr : &*found;
}

// Needs a seeded siege, as front() on an empty vector is undefined.
Camp& ownCamp(Siege& siege) { return siege.camps.front(); }

namespace {

void seed(Call& call, Siege& siege) {
  siege.seeded = true;
  // Points from the fights before this visit, enough for a few exchanges.
  siege.points = 1200;
  const int64_t ownArea = call.ownArea();
  const std::vector<int64_t> areas =
      table("multiAreaConfig").isPresent()
          ? findRow("multiAreaConfig", "smallType", siege.type)["areaList"].integers()
          : std::vector<int64_t>{};
  // Each step costs a gate 3000: 100000, 97000, 94000. The own camp starts a step or two down, so
  // that it has someone to catch up with.
  const auto gate = [](int at) { return fullGate - 3000 * at; };
  if (isArea(siege)) {
    siege.camps.push_back({"", {0, ownArea}, 5'400'000, 180, {.gateHP = gate(1)}});
    int at = 0;
    // The braces evaluate left to right, so the power reads `at` before gate(at++) raises it. The
    // first rival gets 5,000,000 and a full gate.
    for (const int64_t area : areas) {
      if (area != ownArea)
        siege.camps.push_back({"", {0, area}, 5'000'000 - 200'000 * at, 160, {.gateHP = gate(at++)}});
    }
  } else {
    const int64_t alliance = call.account.allianceID > 0 ? call.account.allianceID : 9001;
    siege.camps.push_back({"风雨楼", {alliance, ownArea}, 2'600'000, 28, {.gateHP = gate(2)}});
    for (int at = 0; at < int(std::size(allianceNames)); ++at) {
      // Alliances are dealt round the listed servers in turn; with three servers the fourth
      // alliance is back on the first. Without a list all are on server 1.
      const int64_t area = areas.empty() ? 1 : areas[size_t(at) % areas.size()];
      siege.camps.push_back(
          {allianceNames[at], {9100 + at, area}, 3'000'000 - 150'000 * at, 30 - at, {.gateHP = gate(at)}});
    }
  }
  // Rivals sent some zombies while the player was away.
  const Camp& rival = siege.camps[1];
  for (int kind : {1, 3, 4}) {
    const int64_t id = firstRival + kind;
    siege.offlinePlayers.push(Value::list({kind, rival.key.area, playerName(id), rival.name, kind}));
  }
}

void raiseWave(Call& call, Siege& siege, int64_t time, int wave) {
  // The wave's scheduled time sets the march, not now(), so a wave raised late still gets the
  // arrivals of its own hour.
  const March march = marchAt(siege, time);
  for (Camp& camp : siege.camps) {
    if (camp.isOut()) continue;
    std::vector<NewZombie> added;
    // Ids come from one counter for the whole siege, so no two camps share a zombie id. Kinds step
    // by two and wrap: with five kinds wave 0 brings 1, 3, 5 and wave 1 brings 2, 4, 1.
    for (int at = 0; at < 3; ++at) added.push_back({siege.nextID++, 1 + (wave + at * 2) % kindCount});
    const Diff diff = march.localHandle(camp.map, added, {}, {});
    // Only the own camp's wave leaves a message, which names its first zombie and has blank sender
    // fields, as no player sent it.
    if (&camp == &ownCamp(siege)) {
      siege.defenceMsgs.push(Value::list({1, added.front().kind, 0, "", 0, "", time, added.front().id}));
    }
    changed(call, siege, camp, diff, PushKind::added);
  }
}

void arrive(Call& call, Siege& siege, Camp& camp) {
  // The client reports the own gate's hits; those it missed count a few seconds later.
  const int64_t due = &camp == &ownCamp(siege) ? now() - 5 : now();
  Zombies arrived;
  for (const Zombie& zombie : camp.map.zombies) {
    if (zombie.arrival <= due) arrived.push_back(zombie);
  }
  if (arrived.empty()) return;
  for (const Zombie& zombie : arrived) {
    const double damage =
        double(siege.config.kind(zombie.kind).gateDamage) * (1 + buffOf(camp.map.buffs, Buff::damage) / 100);
    // Stops at 0 however many zombies are left to strike, and drops the fraction of each hit.
    camp.map.gateHP = std::max<int64_t>(0, camp.map.gateHP - int64_t(damage));
  }
  // The removal is told before fallen runs, since fallen empties the map and sends only the gate's
  // event, without rows.
  changed(call, siege, camp, marchAt(siege, now()).localHandle(camp.map, {}, arrived, {}), PushKind::gone);
  if (camp.isOut()) fallen(call, siege, camp);
}

}  // namespace

Siege& siegeOf(Call& call) {
  auto& sieges = call.account.of<std::map<int, Siege>>();
  // A missing or unknown rankType counts as the alliance siege, so the map never holds more than
  // two entries.
  const int type = call["rankType"].asInt(allianceCamps) == serverCamps ? serverCamps : allianceCamps;
  Siege& siege = sieges[type];
  siege.type = type;
  // Type and config are set before seed and advance, which read them; the config is built anew
  // each time to follow the calendar.
  siege.config = configOf(configAnswer(type), type == serverCamps);
  if (!siege.seeded) seed(call, siege);
  advance(call, siege);
  return siege;
}

void advance(Call& call, Siege& siege) {
  const int64_t today = timelib::getZeroTime(now());
  if (siege.day != today) {
    siege.day = today;
    siege.charms = 0;
    siege.servants.clear();
  }
  const std::vector<int64_t>& waves = siege.config.waves;
  // wavesRaised only grows, so no wave is raised twice. After a long absence all overdue waves are
  // raised first, and only then do the arrivals count, in one pass per camp.
  for (; siege.wavesRaised < waves.size() && waves[siege.wavesRaised] <= now(); ++siege.wavesRaised)
    raiseWave(call, siege, waves[siege.wavesRaised], int(siege.wavesRaised));
  for (Camp& camp : siege.camps) {
    if (!camp.isOut()) arrive(call, siege, camp);
  }
}

namespace {

// The push's own word for the gate's events.
constexpr int gateEvent = 5;

void pushMap(Call& call, const Camp& camp, int status, const Value& rows) {
  const Value buffs{{"1", camp.map.buffs[0]}, {"2", camp.map.buffs[1]}, {"3", camp.map.buffs[2]}};
  const Value message{{"NpcStatus", status},
                      {"BuffDic", buffs.toJson()},
                      {"NpcDataList", rows},
                      {"GroupAreaType", camp.key.area},
                      {"GroupID", camp.key.userID}};
  // An account may have several connections open, and each gets the push.
  for (const auto& peer : peers()) {
    if (peer->account == &call.account) peer->push("G2C_DeadRising_NpcDataResponse", message);
  }
}

}  // namespace

void changed(Call& call, Siege& siege, Camp& camp, const Diff& diff, PushKind kind) {
  // Counted before the mode is checked, so the version moves on even when nothing is pushed.
  ++camp.version;
  if (!siege.config.other.isPushMode()) return;
  const Zombies& rows = kind == PushKind::added  ? diff.added
                        : kind == PushKind::gone ? diff.removed
                                                 : diff.kept;
  if (rows.empty()) return;
  Value list = Value::list();
  for (const Zombie& zombie : rows) {
    list.push({{"NpcID", zombie.id},
               {"NpcType", zombie.kind},
               {"ArrivalTime", zombie.arrival},
               {"Blood", zombie.hp},
               {"PutNickName", zombie.putName},
               {"PutAreaType", zombie.putBy.area},
               {"PutUserID", zombie.putBy.userID},
               {"PutGroupName", zombie.putAlliance}});
  }
  pushMap(call, camp, kind == PushKind::added ? 1 : kind == PushKind::gone ? 4 : 3, list);
}

void fallen(Call& call, Siege& siege, Camp& camp) {
  camp.map.zombies.clear();
  ++camp.version;
  if (siege.config.other.isPushMode()) pushMap(call, camp, gateEvent, Value::list());
}

// A row {id, kind, arrival, hit points, dispatcher's nickname, server, user id, alliance}.
Value zombieRows(const Camp& camp) {
  Value rows = Value::list();
  for (const Zombie& zombie : camp.map.zombies) {
    rows.push(Value::list({zombie.id, zombie.kind, zombie.arrival, zombie.hp, zombie.putName,
                           zombie.putBy.area, zombie.putBy.userID, zombie.putAlliance}));
  }
  return rows;
}

Value buffRows(const Camp& camp) {
  Value rows = Value::list();
  for (int type = 1; type <= buffCount; ++type)
    rows.push(Value::list({type, camp.map.buffs[size_t(type) - 1]}));
  return rows;
}

Value campRank(Siege& siege) {
  std::vector<const Camp*> camps;
  for (const Camp& camp : siege.camps) camps.push_back(&camp);
  // Sorts pointers, because reordering siege.camps itself would move the own camp from the front.
  tablelib::bubbleSort(camps, [](const Camp* a, const Camp* b) { return a->map.gateHP > b->map.gateHP; });
  Value rows = Value::list();
  for (const Camp* camp : camps) {
    rows.push(Value::list({camp->name, camp->key.userID, camp->key.area, camp->map.gateHP}));
  }
  return rows;
}

int campPlace(Siege& siege) {
  int place = 1;
  // Only a strictly stronger gate pushes the own camp down, so equal gates share the better place.
  // A freshly seeded alliance siege has 94000 against 100000, 97000 and 94000, which gives place
  // 3.
  for (const Camp& camp : siege.camps) place += camp.map.gateHP > ownCamp(siege).map.gateHP ? 1 : 0;
  return place;
}

}  // namespace server::deadRising
