/*
 * Converts fields to and from wire values, with the overload picked by the field's C++ type, so
 * callers can treat unlike fields alike. Containers hand their contents back to the overloads for
 * the inner type.
 */
#pragma once

#include "model/userModel.hpp"

// How each type of field is written on the wire.
namespace fieldCodec {

inline void read(const Value& cell, Value& field) { field = cell; }
inline void read(const Value& cell, bool& field) { field = cell.flag(); }
inline void read(const Value& cell, int& field) { field = cell.asInt(); }
inline void read(const Value& cell, int64_t& field) { field = cell.integer(); }
inline void read(const Value& cell, double& field) { field = cell.number(); }
inline void read(const Value& cell, std::string& field) { field = cell.text(); }
inline void read(const Value& cell, std::vector<int>& field) { field = userModel::idsFrom(cell); }
inline void read(const Value& cell, std::vector<std::string>& field) { field = cell.texts(); }
inline void read(const Value& cell, RankLimit& field) { field = RankLimit::from(cell); }

inline void read(const Value& cell, PlayerAlliance& field) {
  // The whole record is replaced, so a name missing from the cell does not keep its earlier value.
  field = {.allianceID = cell["allianceID"].integer(),
           .position = cell["position"].asInt(),
           .allianceName = cell["allianceName"].text(),
           .contribution = cell["contribution"].integer(),
           .contributionAll = cell["contributionAll"].integer(),
           .exp = cell["exp"].integer(),
           .wealth = cell["wealth"].integer()};
}

// The inner type's overload must be declared above this template, since lookup from here does not
// find later ones in this namespace.
template <class Inner>
void read(const Value& cell, std::optional<Inner>& field) {
  // The optional holds a value afterwards whatever the cell contains; reading never empties it.
  read(cell, field.emplace());
}

// A record by key, or a list by position.
template <class Inner>
void read(const Value& cell, std::map<int, Inner>& field) {
  field.clear();
  // Old entries are gone by now, so the cell replaces the map and does not merge into it. Keys
  // that convert to the same number share one entry, and the last one read stands.
  for (const auto& [key, value] : cell.fields()) read(value, field[key.asInt()]);
}

template <class Plain>
Value written(const Plain& field) {
  return field;
}
// Preferred over the template for a bool, which keeps flags as numbers on the wire.
inline Value written(bool field) { return field ? 1 : 0; }
inline Value written(const RankLimit& field) { return Value::list({field.rank, written(field.isMet)}); }

inline Value written(const PlayerAlliance& field) {
  return {{"allianceID", field.allianceID},
          {"position", field.position},
          {"allianceName", field.allianceName},
          {"contribution", field.contribution},
          {"contributionAll", field.contributionAll},
          {"exp", field.exp},
          {"wealth", field.wealth}};
}

template <class Inner>
Value written(const std::optional<Inner>& field) {
  return field ? written(*field) : Value();
}

template <class Inner>
Value written(const std::vector<Inner>& field) {
  return Value::listOf(field);
}

template <class Inner>
Value written(const std::map<int, Inner>& field) {
  // Starting from a record makes an empty map an empty record, not an absent value.
  Value record = Value::record();
  for (const auto& [key, value] : field) record.set(key, written(value));
  return record;
}

}  // namespace fieldCodec
