// The yamen world that a player finds on the first visit: who has come by, and what the notices say.
#include "server/calendar.hpp"
#include "server/cards/players.hpp"
#include "server/multiNewListRank/contests.hpp"
#include "server/newAreaYamen/visits.hpp"
#include "tools/timelib.hpp"

namespace server::yamen {
namespace {

constexpr int64_t firstAlly = 20000;

// Walks the contest's area list from the index on, wrapping round, and takes the first area that
// is not the asker's own. With areas 1, 2, 3, own area 2 and index 4, it starts at position 1,
// skips area 2 and gives 3. An empty list never reaches the modulo.
int64_t otherArea(Call& call, int index) {
  const std::vector<int64_t> areas = contest::configOf(call["rankType"].asInt())["areaList"].integers();
  for (size_t step = 0; step < areas.size(); ++step) {
    const int64_t area = areas[(static_cast<size_t>(index) + step) % areas.size()];
    if (!isOwnArea(call, area)) return area;
  }
  // Reached when the list is empty or holds only the asker's own areas.
  return call["areaType"].integer();
}

// Varies the row by index alone, so the notices come out alike for the same areas. Index 4 is the
// one chase among the eight; the others cycle through types 1 to 3, and indexes 0, 3 and 6 beat
// the whole roster.
Value noticeRow(Call& call, int index) {
  const int64_t area = otherArea(call, index), userID = visitorOf(area, 3 + index);
  const Foe victim = foeOf(visitorOf(otherArea(call, index + 1), 9 + index), 0);
  const int beaten = 3 + index % 4;
  const bool isAll = index % 3 == 0;
  const int type = index % 5 == 4 ? 5 : 1 + index % 3;
  return Value::list({userID, playerName(userID), 1 + (index * 13) % 60, 0, victim.name,
                      isAll ? std::ssize(victim.roster) : beaten,
                      timelib::formatMDHMTime(now() - 900 * (index + 1)), isAll ? 1 : 0, 0, 2 + index % 4,
                      type, area, 0, index == 2 ? 1 : 0, 2000 + userID % 14});
}

Value defendRow(Call& call, int index) {
  const int64_t area = otherArea(call, index + 2), userID = visitorOf(area, 11 + index);
  const bool isProtected = index == 1, isAll = index == 3;
  const int beaten = isProtected ? 0 : isAll ? 6 : index % 3;
  const int type = index == 4 ? 5 : 1 + index % 3;
  // A chase costs double: index 4 has one servant beaten and loses 2 points, while index 3 has six
  // beaten and loses 6.
  const int64_t change = beaten == 0 ? 0 : -(type == 5 ? 2 : 1) * beaten;
  Value row =
      Value::list({playerName(userID), 0, 1 + (index * 17) % 60, beaten, now() - 1800 * (index + 1), change,
                   type, isAll ? 1 : 0, beaten, area, userID, isProtected ? 2 : 0, isProtected ? 8640 : 0,
                   isProtected ? playerName(21017) : "", isProtected ? 27 : 0, 0, index == 2 ? 1 : 0});
  // The alliance contest also names the ally whose yamen was visited.
  if (call["rankType"] == 443) {
    const int64_t ally = index % 2 == 0 ? call.account.userID : firstAlly + index;
    row.push(0).push(0).push(playerName(ally)).push(ally);
  }
  return row;
}

// Uses the same area, visitor and time formulas as defendRow, so the enemy at an index is the
// visitor of the defence row there.
Value enemyRow(Call& call, int index) {
  const int64_t area = otherArea(call, index + 2), userID = visitorOf(area, 11 + index);
  const Value card = playerCard(userID);
  return Value::list({userID, card[2], 0, card[3], card[5], now() - 1800 * (index + 1), area, 0, card[17]});
}

}  // namespace

// Appends without clearing, so it is meant for a contest whose lists are still empty.
void fillWorld(Call& call, Contest& contest) {
  for (int index = 0; index < 8; ++index) contest.notices.push_back(noticeRow(call, index));
  for (int index = 0; index < 5; ++index) {
    contest.defends.push_back(defendRow(call, index));
    contest.enemies.push_back(enemyRow(call, index));
  }
  const Value& top = contest.notices.front();
  contest.killInfo = Value::list(
      {6, top[2], top[5], top[12], otherArea(call, 1), top[15], 2000 + contest.notices[1][1].integer() % 14});
}

}  // namespace server::yamen
