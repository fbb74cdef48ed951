#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "util/context.hpp"
#include "util/value.hpp"

// The server's configuration tables, decoded by their schemas (data/schema.hpp) from the caches on the
// device. gamelib/config/configCheck.hpp brings the caches up to date.
namespace serverData {

// Absent while the table is not loaded.
const Value& table(std::string_view name);
bool has(std::string_view name);
// Puts a decoded table in place, until the next load.
void setTable(const std::string& name, Value decoded);
// Grows whenever the tables change.
int revision();

// Tables in a typed form, made by `static T read()` once for each load. What it returns stays valid for good.
template <class T>
const T& typed() {
  struct Readings {
    std::deque<T> all;
    int revision = -1;
  };
  Readings& readings = state<Readings>();
  if (readings.revision != revision()) {
    readings.all.push_back(T::read());
    readings.revision = revision();
  }
  return readings.all.back();
}

// Table id to [id, version, rows]. Like any slot of a store, valid until that store next changes.
Value& areaCache();
Value& commonCache();
// Drops both caches, so that the next check fetches everything.
void clearCaches();
// Puts the client table `fixationConfig` into the common cache wherever the server sent nothing.
void addBuiltInTables();
// The digest that the server's total version is compared with; empty while nothing is cached.
std::string getCurtTotalVersion();

enum class SchemaSet { full, newMode };
void loadAllConfig(SchemaSet set = SchemaSet::full);

}  // namespace serverData
