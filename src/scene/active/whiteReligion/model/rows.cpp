/*
 * Turns the server's answers into typed rows by field position, and packs a point's place on the
 * map into one number and back.
 */
#include "scene/active/whiteReligion/model/rows.hpp"

namespace whiteReligion {

// Undoes getPointID digit by digit: 300201504 gives route 3, plate 2, level 15, point 4. This
// holds only while plate and level stay below 1000 and the point number below 100, as a larger one
// carries into the field above.
PointID PointID::split(int64_t id) {
  return {int(id / 100000000), int(id / 100000 % 1000), int(id / 100 % 1000), int(id % 100)};
}

int64_t PointID::id() const { return getPointID(route, plate, level, pointNo); }

int64_t getPointID(int route, int plate, int level, int pointNo) {
  return int64_t{route} * 100000000 + int64_t{plate} * 100000 + int64_t{level} * 100 + pointNo;
}

// The hundreds choose the type, so 305 is a boss. Values below 100, negative ones included, and
// those from 1000 up give none.
PointType getPointType(int64_t value) {
  const int64_t type = value > 0 ? value / 100 : 0;
  return type <= int64_t(PointType::pack) ? PointType(type) : PointType::none;
}

Npc Npc::from(const Value& row) {
  return {.npcID = row[1].asInt(),
          .hpFull = row[2].integer(),
          .hpLeft = row[3].integer(),
          .killAward = Award::listFrom(row[4]),
          .fighters = row[5].integer(),
          .killerName = row[6].text(),
          .killer = {row[7].integer(), row[8].integer()}};
}

MarchRank MarchRank::from(const Value& answer) {
  const Value& own = answer[1][1];
  return {own.isNumber() ? std::optional<int>(own.asInt()) : std::nullopt, answer[2].rows<RankRow>()};
}

Notice Notice::from(const Value& row) {
  Notice notice{.name = row[1].text(), .kind = Kind{row[2].asInt()}, .area = row[4].integer()};
  // Field 3 changes its meaning with the kind, so the kind must be read first.
  if (notice.kind == Kind::dug)
    notice.awards = Award::listFrom(row[3]);
  else
    for (const Value& number : row[3]) notice.numbers.push_back(number.number());
  return notice;
}

Offer Offer::from(const Value& row) {
  return {.slot = row[1].asInt(),
          .servantID = row[2].asInt(),
          .kind = Kind{row[3].asInt()},
          .value = row[4].number(),
          .isSilver = row[5] == 1,
          .cost = row[6].integer()};
}

}  // namespace whiteReligion
