/*
 * Reads the sea routes from the client table and gives them as route lines, or as dash counts by
 * departure city.
 */
#include "scene/active/navigateTrade/rules/routeTable.hpp"

#include "data/clientData.hpp"

namespace navigateTrade {
namespace {

::Point pointOf(const Value& pair) { return {pair[1].number(), pair[2].number()}; }

RouteLine lineOf(const Value& row) {
  return {row["city"].asInt(),
          row["to"].asInt(),
          {pointOf(row["first"]), row["bend"].asInt(), pointOf(row["bendAt"]), pointOf(row["last"]),
           row["dashes"].asInt()}};
}

}  // namespace

std::vector<RouteLine> routeLines() {
  std::vector<RouteLine> lines;
  for (const Value& row : clientData::table("tradeRoutes")["routes"]) lines.push_back(lineOf(row));
  return lines;
}

std::map<int, int> dashCounts() {
  std::map<int, int> counts;
  // Built from the same rows as the drawn lines, so both agree; a repeated city would keep its
  // last row's count.
  for (const RouteLine& line : routeLines()) counts[line.cityID] = line.shape.dashCount;
  return counts;
}

}  // namespace navigateTrade
