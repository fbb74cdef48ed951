/*
 * Answers the list, ranking and claim requests of the cross-server contests, with scores and
 * places worked out by formula instead of stored. The handler table leads the request codes to a
 * few shared functions, which look the contest type up in multiAreaConfig. The place shown in a
 * ranking and the tier paid by a claim both rest on ownPlace and the order of rankedAreas, so
 * these have to change together. The state written here is the set of claimed slots, kept per
 * account and type: payOut fills it and listEvents reports it.
 */
#include "server/multiNewListRank/contests.hpp"

#include "server/calendar.hpp"
#include "server/cards/players.hpp"
#include "server/shared/awards.hpp"
#include "server/shared/ladder.hpp"
#include "server/tables.hpp"
#include "util/mathlib.hpp"
#include "util/tablelib.hpp"
#include "util/text.hpp"

namespace server::contest {
namespace {

constexpr int listedPlayers = 50;
// Base of the generated user ids. areaPlayers adds 100 times the area and then the place, so an
// area has room for 99 places before its ids would run into the next area's.
constexpr int64_t firstRival = 30000;
constexpr int summitType = 505;

// Contest state of one account. References into a std::map survive later insertions, so an Entry&
// from entryOf stays valid when other types are added.
struct Entries {
  std::map<int, Entry> byType;
};

Value listEvents(Call& call) {
  Value rows = Value::list();
  for (const Value& config : table("multiAreaConfig")) {
    const Entry& entry = entryOf(call.account, config["smallType"].asInt());
    Value states = Value::list();
    // count on a set gives 0 or 1, so the states are flags in the order area, personal, join.
    for (const int slot : {areaAward, personalAward, joinAward}) states.push(entry.claimed.count(slot));
    rows.push(Value::list({config["smallType"], states, config["voucherID"].asInt()}));
  }
  return {{"rankInfo", rows}, {"info", Value::list({url(gamePath)})}};
}

Value areaScores(int type, int64_t ownArea) {
  Value rows = Value::list();
  for (const int64_t area : rankedAreas(type, ownArea)) {
    // The row is not pushed yet, so the size plus one is this area's place. For a type that does
    // not count power, the first area gets 12 * 9600 = 115200.
    rows.push(Value::list({area, 12 * scoreAt(type, rows.size() + 1),
                           mathlib::added(times(calendarOf(type)).aStart, mathlib::scaled(area, 60))}));
  }
  return rows;
}

Value playerStandings(Call& call, int type) {
  const int64_t ownArea = call["areaType"].integer();
  const std::vector<int64_t> areas = rankedAreas(type, ownArea);
  const bool takesPart = holdsVoucher(call.account, type);
  Value rows = Value::list();
  for (const auto& [place, userID, isOwn] :
       ladder(listedPlayers, takesPart ? ownPlace : 0, call.account.userID, firstRival)) {
    // Rivals are spread over the areas by place: with three areas, places 1 to 4 fall in the
    // first, second, third and first again. The divisor is never zero, because rankedAreas returns
    // at least the asker's own area.
    const int64_t area = isOwn ? ownArea : areas[(place - 1) % areas.size()];
    rows.push(Value::list({area, playerName(userID), "", scoreAt(type, place), userID, "0", "", ""}));
  }
  return {
      {"rank", rows},
      {"info", takesPart ? Value::list({ownPlace, scoreAt(type, ownPlace)}) : Value::list({"10000+", 0})}};
}

Value standings(Call& call, int type) {
  // Shown only after the settlement; until then TopInfo holds zeros and an empty name.
  const int64_t champion = firstRival + 1;
  return (isAllianceContest(type) ? allianceStandings(call) : playerStandings(call, type))
      .merge({{"score", areaScores(type, call["areaType"].integer())},
              {"rankConfig", Value::list({6})},
              {"TopInfo", isSettled(type) ? Value::list({champion, 0, playerName(champion)})
                                          : Value::list({0, 0, ""})}});
}

Value enter(Call& call) { return standings(call, call["rankType"].asInt()); }

Value rankList(Call& call) { return playerStandings(call, call["rankType"].asInt()); }

Value awardList(Call& call) { return {{"info", rankList(call)["info"]}}; }

// In no order: the client sorts them.
Value areaPlayers(Call& call) {
  // Only the last four digits count: 10003 becomes 3, whose players get the ids 30301 to 30325.
  const int64_t area = call["scanAreaType"].integer() % 10000;
  Value rows = Value::list();
  for (int place = 25; place > 0; --place) {
    const int64_t userID = firstRival + 100 * area + place;
    rows.push(Value::list({userID, playerName(userID), scoreAt(call["rankType"].asInt(), place + 2)}));
  }
  return {{"info", rows}};
}

// Has to agree with rankedAreas, which puts the asker's area second when the list has more than
// two areas and first otherwise. Changed alone, a claim would pay for another place than the
// ranking shows.
int areaPlaceOf(int type) { return configOf(type)["areaList"].size() > 2 ? 2 : 1; }

Value payClaim(Call& call) {
  const int type = call["rankType"].asInt(), slot = call["rewardType"].asInt();
  const int areaPlace = areaPlaceOf(type);
  // Decided ahead of the voucher check, so this award needs no voucher while the other two do.
  if (slot == areaAward) {
    const char* tiers = isAllianceContest(type) ? "multiPerPositionRankAward" : "multiAreaRankAward";
    return payOut(call, slot, rewardOf(tiers, type, areaPlace));
  }
  if (!holdsVoucher(call.account, type)) refuse("大人未拥有凭证");
  // Any slot other than area and personal ends here and is booked as the join award, whose tier
  // follows the area's place and not the player's.
  if (slot != personalAward) return payOut(call, joinAward, rewardOf("multiJoinRankAward", type, areaPlace));
  if (isAllianceContest(type)) return claimAllianceAward(call);
  return payOut(call, slot, rewardOf("multiPerRankAward", type, ownPlace));
}

// The summit's claim also names the place it paid for. An event that ranks its players itself answers as
// "CODE-TYPE".
Value claim(Call& call) {
  // Looked up first, so a handler registered under a key such as "200501-419" answers the whole
  // claim and payClaim does not run.
  if (const Handler* own = Registered<Handler>::find(concat(call.code, "-", call["rankType"])))
    return own->answer(call);
  Value paid = payClaim(call);
  const int type = call["rankType"].asInt();
  if (type != summitType) return paid;
  const int place = call["rewardType"] == areaAward ? areaPlaceOf(type) : ownPlace;
  return paid.merge({{"info", Value::list({place})}});
}

const Registered<Handler> handlers[] = {
    {"200200", {listEvents}},
    {"020100_RC", {[](Call& call) { return standings(call, 1); }}},
    {"030100_RC", {[](Call& call) { return standings(call, 2); }}},
    {"100100_RC", {[](Call& call) { return standings(call, 11); }}},
    {"040100_RC", {enter}},
    {"030001_GC", {enter}},
    {"090101_GC", {enter}},
    {"140001_GC", {enter}},
    {"140109_GC", {enter}},
    {"140002_GC", {enter}},
    {"040101_RC", {areaPlayers}},
    {"030002_GC", {areaPlayers}},
    {"090102_GC", {areaPlayers}},
    {"010111_RC", {awardList}},
    {"030003_GC", {awardList}},
    {"090103_GC", {awardList}},
    {"010113_RC", {rankList}},
    {"030004_GC", {rankList}},
    {"090104_GC", {rankList}},
    {"010112_RC", {claim}},
    {"200501", {claim}},
    {"201000", {claim}},
};

// One of each kind of contest; the names give the order of the list. The yamen contests and the capital
// race follow the calendars of the activities that show them.
const Registered<Activity> activities[] = {
    {"contest01", {9, 231, "区服势力冲榜", {}, "multiNewListRank"}},
    {"contest02", {9, 211, "多区跨服势力争霸赛", {}, "multiNewListRank"}},
    {"contest03", {9, 440, "联盟势力争霸", {}, "multiNewListRank"}},
    {"contest04", {9, 2, "区服亲密冲榜", {}, "multiNewListRank"}},
    {"contest05", {9, 204, "多区跨服资质争霸赛", {}, "multiNewListRank"}},
    {"contest06", {9, 441, "联盟亲密争霸", {}, "multiNewListRank"}},
    {"contest07", {9, 442, "联盟资质争霸", {}, "multiNewListRank"}},
    {"contest08", {9, 233, "区服衙门冲榜", {}, "newAreaYamen"}},
    {"contest09", {9, 409, "多区跨服衙门争霸赛", {}, "newAreaYamen"}},
    {"contest10", {9, 443, "联盟衙门争霸", {}, "newAreaYamen"}},
    {"contest11", {9, 405, "多区跨服京城书院冲榜", {}, "battleRank"}},
};

}  // namespace

Entry& entryOf(Account& account, int type) { return account.of<Entries>().byType[type]; }

const Value& configOf(int type) {
  const Value& config = findRow("multiAreaConfig", "smallType", type);
  // Relies on refuse not returning. Callers such as holdsVoucher and rankedAreas refuse an unknown
  // type through this check.
  if (config.isAbsent()) refuse("活动不存在");
  return config;
}

bool holdsVoucher(Account& account, int type) {
  return account.props[configOf(type)["voucherID"].asInt()] > 0;
}

bool isAllianceEntrant(Account& account, int type) {
  return account.allianceID > 0 && holdsVoucher(account, type);
}

bool isAllianceContest(int type) { return type >= 440 && type <= 443; }

// The server:: qualifier is needed, since the plain name would find this one-argument function,
// which hides the outer one.
std::string calendarOf(int type) { return server::calendarOf(crossServerType, type); }

bool isSettled(int type) {
  const Times dates = times(calendarOf(type));
  return now() >= dates.aEnd + dates.computeTime;
}

std::vector<int64_t> rankedAreas(int type, int64_t ownArea) {
  std::vector<int64_t> areas = configOf(type)["areaList"].integers();
  // An asker's area that is not in the list replaces the last one, so the count stays as
  // configured: [1, 2, 3] asked from 9 gives [1, 9, 2]. An empty list gives just the asker's area.
  if (std::erase(areas, ownArea) == 0 && !areas.empty()) areas.pop_back();
  areas.insert(areas.begin() + (areas.size() > 1 ? 1 : 0), ownArea);
  return areas;
}

int64_t scoreAt(int type, int place) {
  const bool countsPower = tablelib::contains(std::array{1, 201, 211, 221, 231, 440}, type);
  // Multiplies before it divides, so that only the final result is truncated. With the base 9600,
  // place 1 gives 9600, place 5 gives 6646 and place 10 gives 4800.
  return (countsPower ? 8'640'000 : 9'600) * 9 / (8 + place);
}

Value rewardOf(const std::string& table, int type, int place, std::optional<int> positionId) {
  Value tiers = Value::list();
  for (const Value& tier : findRow(table, "areaID", configOf(type)["areaID"])["rankDetail"]) {
    if (!positionId || tier["positionId"] == *positionId) tiers.push(tier);
  }
  return tierAt(tiers, place)["rewardFormat"];
}

Value payOut(Call& call, int slot, const Value& reward) {
  const int type = call["rankType"].asInt();
  std::set<int>& claimed = entryOf(call.account, type).claimed;
  // The entry keeps a set where payOnce takes a single flag, so the flag is worked out first. The
  // slot is inserted after the payment, so a claim that payOnce refuses does not mark it.
  bool isClaimed = claimed.contains(slot);
  Value paid = payOnce(call.account, times(calendarOf(type)), isClaimed, reward);
  claimed.insert(slot);
  return {{"reward", paid}};
}

}  // namespace server::contest
