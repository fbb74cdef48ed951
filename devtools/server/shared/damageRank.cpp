/*
 * Lists damage dealers as positional rows, hardest first, sorting a copy because the caller's list
 * is const and has to keep its order.
 */
#include "server/shared/damageRank.hpp"

#include "util/tablelib.hpp"

namespace server {

Value damageRows(const std::vector<Damage>& damage) {
  std::vector<Damage> sorted = damage;
  tablelib::bubbleSort(sorted, [](const Damage& a, const Damage& b) { return a.damage > b.damage; });
  Value rows = Value::list();
  for (const Damage& each : sorted)
    rows.push(Value::list({each.area, each.name, 0, each.damage, each.userID}));
  return rows;
}

}  // namespace server
