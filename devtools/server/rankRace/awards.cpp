// Every race has the same tiers, and so has every rush.
#include "server/tables.hpp"
#include "util/registry.hpp"

namespace server {
namespace {

Value tablesFor(std::initializer_list<int> kinds, const char* tiers) {
  Value rows = Value::list();
  for (const int kind : kinds) rows.push({{"rankType", kind}, {"rankDetail", table(tiers)}});
  return rows;
}

const Registered<TableMaker> makers[] = {
    {"rankGrowth", {[] { return tablesFor({1, 2, 3, 4, 6, 7, 8, 9, 10, 11}, "raceTiers"); }}},
    {"rankGrowth2", {[] { return tablesFor({5, 101, 102, 103, 104, 105}, "rushTiers"); }}}};

}  // namespace
}  // namespace server
