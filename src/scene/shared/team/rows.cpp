/*
 * Turns server rows into members and listings by field position, and answers questions about a
 * team's member list.
 */
#include "scene/shared/team/rows.hpp"

#include "util/numlib.hpp"

namespace team {

Member Member::from(const Value& row) {
  return {{row[1].integer(), row[2].integer()},
          row[3].text(),
          {row[4].asInt(1), row[5].asInt(1), row[6].asInt(), row[9].asInt()},
          row[7].integer(),
          row[8].integer()};
}

// The pointer leads into members and is void once that list changes.
const Member* Team::captainRow() const {
  for (const Member& member : members) {
    if (member.key == captain) return &member;
  }
  return nullptr;
}

// A swap, not a rotation: A, B, C with captain C becomes C, B, A. Without a captain's row, as in
// an empty list, nothing moves.
void Team::putCaptainFirst() {
  if (const Member* row = captainRow()) std::swap(members.front(), members[row - members.data()]);
}

int64_t Team::total(int64_t Member::* amount) const {
  double sum = 0;  // cannot overflow, whatever the rows hold
  for (const Member& member : members) sum += member.*amount;
  return floorToInteger(sum);
}

// Only the team's name is unescaped, as reqCreateTeam escapes it when sending.
Listing Listing::from(const Value& row) {
  return {{row[1].integer(), row[2].integer()},
          row[3].text(),
          numlib::unescape(row[4].text()),
          row[5].asInt(),
          row[6].integer(),
          row[8].integer()};
}

}  // namespace team
