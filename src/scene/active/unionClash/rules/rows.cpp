/*
 * Turns positional server rows into typed structs and back. Each `from` reads cells counted from
 * 1, so its initialiser has to match both the row's layout and the struct's field order; a swapped
 * index still compiles and just yields wrong numbers. `MappingRow`, `BloodConfig` and `ChiefInfo`
 * also have a `toValue`, which writes the cells in the same order as their `from` reads them.
 */
#include "scene/active/unionClash/rules/rows.hpp"

#include "util/tablelib.hpp"

namespace unionClash {

Position positionOf(const Value& cell) {
  // Numbers outside 1 to 3, such as 0 or 7, become `none`, so the cast cannot produce an unnamed
  // enum value.
  const int position = cell.asInt();
  return position >= 1 && position <= 3 ? Position(position) : Position::none;
}

CityRow CityRow::from(const Value& row) { return {row[1].asInt(), row[2].integer(), row[3].integer()}; }

CityRow* Coalition::city(int cityID) {
  for (CityRow& row : cities) {
    if (row.cityID == cityID) return &row;
  }
  // An unknown id gives null, which callers have to test for.
  return nullptr;
}

// The cast merely shares the search above: that overload changes nothing, and the pointer goes out
// const again.
const CityRow* Coalition::city(int cityID) const { return const_cast<Coalition*>(this)->city(cityID); }

Coalition Coalition::from(const Value& row) {
  Coalition coalition{row[1].integer(), row[2].rows<CityRow>()};
  // Ascending ids put city 1, the imperial city, in front when the row has it. The map draws the
  // first city at the imperial scale and so relies on this order.
  tablelib::bubbleSort(coalition.cities,
                       [](const CityRow& a, const CityRow& b) { return a.cityID < b.cityID; });
  return coalition;
}

MappingRow MappingRow::from(const Value& row) {
  return {row[1].integer(), {row[2].integer(), row[3].asInt()}, row[4].integer()};
}

Value MappingRow::toValue() const { return Value::list({areaType, place.unionID, place.cityID, iEnd}); }

BloodConfig BloodConfig::from(const Value& row) { return {row[1].integer(), row[2].integer()}; }

Value BloodConfig::toValue() const { return isEmpty() ? Value::list() : Value::list({imperial, border}); }

ChiefInfo ChiefInfo::from(const Value& row) {
  return {row[1].integer(), row[2].integer(), row[3].text(), row[4].asInt()};
}

Value ChiefInfo::toValue() const {
  // Without a commander the row is written as an empty list, not as zeros and an empty name.
  return isEmpty() ? Value::list() : Value::list({userID, areaType, name, cityCount});
}

const PosTimes& WarConfig::of(Position position) const {
  switch (position) {
    case Position::lord: return lord;
    case Position::deputy: return deputy;
    // `none` falls in here too and gets the member's figures.
    default: return member;
  }
}

WarConfig WarConfig::from(const Value& row) {
  // The damage figures lie in cells 3 to 5 and the chase figures in 6 to 8, so each office pairs
  // two cells three apart: the lord 3 and 6, the deputy 4 and 7, the member 5 and 8.
  return {.refreshSeconds = row[1].integer(),
          .lampSeconds = row[2].integer(),
          .lord = {row[3].integer(), row[6].integer()},
          .deputy = {row[4].integer(), row[7].integer()},
          .member = {row[5].integer(), row[8].integer()},
          .bloodLimit = row[9].number()};
}

InfoProve InfoProve::from(const Value& row) {
  return {row[1].integer() != 0, row[2].integer(), row[3].integer(), row[4].asInt()};
}

LampRow LampRow::from(const Value& row) {
  return {row[1].integer(), row[2].asInt(), row[3].text(), row[4].integer(), row[5].asInt(), row[6].asInt()};
}

ChaseTarget ChaseTarget::from(const Value& row) {
  return {.name = row[1].text(),
          .figureID = row[2].asInt(),
          .officeLv = row[3].asInt(),
          .honorID = row[4].asInt(),
          .power = row[5].integer(),
          .servantCount = row[6].asInt(),
          .output = row[7].integer(),
          .suffered = row[8].integer(),
          .isOut = row[9] == 1,
          .position = positionOf(row[10]),
          .fashionID = row[11].asInt()};
}

CoalitionRank CoalitionRank::from(const Value& row) {
  return {row[1].integer(), row[2].integer(), row[3].integer()};
}

RankRow RankRow::from(const Value& row) {
  return {row[1].integer(), row[2].text(),    row[3].integer(),
          row[4].integer(), row[5].integer(), row[6].asInt()};
}

Defender Defender::from(const Value& row) {
  return {row[1].text(),    row[2].integer(), positionOf(row[3]),
          row[4].integer(), row[5].integer(), row[6].asInt()};
}

HurtRow HurtRow::from(const Value& row) {
  return {row[1].integer(), row[2].integer(), row[3].text(),
          row[4].integer(), row[5].integer(), row[6].integer()};
}

MvpInfo MvpInfo::from(const Value& row) { return {row[1].integer(), row[2].integer(), row[3].text()}; }

}  // namespace unionClash
