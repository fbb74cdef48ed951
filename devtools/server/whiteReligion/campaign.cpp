/*
 * Describes the map of the march and keeps the player's state on it. A route is a row of six
 * plates; a point number's tens digit is its tier and its units digit its place in the tier. Spots
 * are packed into single ids, and those ids are the keys under which the campaign stores enemies.
 * The other functions tell what stands on a spot, where one can go from it and which rows to show,
 * all worked out from mapRows and the plate and line tables.
 */
#include "server/whiteReligion/campaign.hpp"

#include "server/calendar.hpp"
#include "server/tables.hpp"
#include "tools/timelib.hpp"

namespace server::whiteReligion {
namespace {

struct Campaigns {
  std::map<int, Campaign> byType;
};

// The first plate has four tiers and the later ones three, so levels run on without gaps: plate 1
// gives 1 to 4, plate 2 starts at 0 * 3 + 1 + 4 = 5, and plate 6 ends at 4 * 3 + 3 + 4 = 19.
int computeLevel(int plate, int tier) { return plate == 1 ? tier : (plate - 2) * 3 + tier + 4; }

// A plate's place in the map differs from its id: places 2 and 4 both hold plate id 2, and so
// share kinds and points.
int plateIDAt(int plate) { return mapRows()[plate][1].asInt(); }

const Value& platePoints(int plate) { return table("plateConfig")[plateIDAt(plate)]["pointDetail"]; }

// Kinds by plate id and point number; the rest of each value is free.
int kindOn(int plateID, int pointNo) {
  static const std::map<int, std::map<int, int>> kinds{
      {1, {{21, soldier}, {22, chest}, {31, gain}, {32, soldier}, {33, cellar}, {41, story}, {42, mystery}}},
      {2, {{11, guardian}, {12, pack}, {21, soldier}, {22, chest}, {23, gain}, {31, soldier}, {32, mystery}}},
      {3,
       {{11, cellar},
        {12, soldier},
        {13, story},
        {21, guardian},
        {22, gain},
        {31, chest},
        {32, soldier},
        {33, pack}}},
      {4, {{11, guardian}, {12, soldier}, {21, mystery}, {31, boss}}},
  };
  const auto plate = kinds.find(plateID);
  // `start` also stands for a point with nothing on it, which is what unlisted plates and points
  // get.
  if (plate == kinds.end()) return start;
  const auto found = plate->second.find(pointNo);
  return found == plate->second.end() ? start : found->second;
}

Spot spotOn(int route, int plate, int pointNo) {
  return {route, plate, computeLevel(plate, pointNo / 10), pointNo};
}

}  // namespace

// Undoes id(): 200300921 is route 2, plate 3, level 9, point 21. The level is read from the id as
// it stands, not computed again from the plate and tier.
Spot Spot::of(int64_t id) {
  return {int(id / 100000000), int(id / 100000 % 1000), int(id / 100 % 1000), int(id % 100)};
}

int64_t Spot::id() const { return int64_t{route} * 100000000 + plate * 100000 + level * 100 + pointNo; }

bool isArea(Call& call) { return call.code.ends_with("_GC") || call["rankType"] == 412; }

int typeOf(Call& call) { return isArea(call) ? 412 : 12; }

// The two types have separate campaigns, so progress in one leaves the other untouched.
Campaign& campaignOf(Call& call) { return call.account.of<Campaigns>().byType[typeOf(call)]; }

int64_t ownArea(Call& call) { return call["areaType"].integer(1); }

const Value& mapRows() {
  static const Value rows = Value::fromJson("[[1, 1], [2, 2], [3, 3], [2, 2], [3, 5], [4, 0]]");
  return rows;
}

std::string mapVersion() { return "white-map-6-1"; }

int maxLevel() { return computeLevel(mapRows().size(), 3); }

int pointKind(const Spot& spot) {
  // Place numbers outside the map are treated as empty spots and never reach the row lookup.
  return spot.plate >= 1 && spot.plate <= mapRows().size() ? kindOn(plateIDAt(spot.plate), spot.pointNo)
                                                           : start;
}

std::vector<Spot> nextSpots(const Spot& spot) {
  std::vector<Spot> next;
  for (const Value& point : platePoints(spot.plate)) {
    if (point["pointNo"] != spot.pointNo) continue;
    for (const int64_t no : point["links"].integers())
      next.push_back(spotOn(spot.route, spot.plate, int(no)));
  }
  const int linkID = mapRows()[spot.plate][2].asInt();
  // Links inside the plate come first; the next plate is looked up when there are none. A link id
  // of 0 marks the last plate, where the result stays empty.
  if (!next.empty() || linkID == 0) return next;
  // Row k leads on from the top point whose units digit is k.
  const Value& line = table("lineConfig")[linkID]["lineDetail"][spot.pointNo % 10];
  for (const int64_t no : line["next"].integers())
    next.push_back(spotOn(spot.route, spot.plate + 1, int(no)));
  return next;
}

Value revealed(const Spot& spot) {
  Value rows = Value::list();
  for (int plate = spot.plate; plate <= std::min(spot.plate + 1, mapRows().size()); ++plate) {
    for (const Value& point : platePoints(plate)) {
      const Spot at = spotOn(spot.route, plate, point["pointNo"].asInt());
      // Sends the kind and tier as one number: a chest on tier 3 is 4 * 100 + 3 = 403. Empty
      // points are left out.
      if (const int kind = pointKind(at); kind != start)
        rows.push(Value::list({at.id(), kind * 100 + at.tier()}));
    }
  }
  return rows;
}

Spot startOf(int route) { return spotOn(route, 1, 11); }

void refuseOutsideHours() {
  const int64_t midnight = timelib::get24Sec(now());
  // Counts back from the midnight that ends today: 14 hours gives 10:00 and 2 hours gives 22:00.
  // Exactly 10:00:00 is still refused, while 22:00:00 is still allowed.
  const int64_t open = midnight - (24 - pStart) * 3600, close = midnight - (24 - pEnd) * 3600;
  if (!times(calendar).isRunning() || now() <= open) refuse("当天活动未开始");
  if (now() > close) refuse("当天活动已结束");
}

}  // namespace server::whiteReligion
