#include "scene/active/jueDiYaMen/rules/mapRules.hpp"

namespace jueDiYaMen::allianceMap {
namespace {

constexpr double smallHall = 5e9, greatHall = 1e10;
constexpr double halfScreen = pageWidth / 2;

}  // namespace

// Rounds up: 10 alliances fill 1 page, 11 need 2, and none gives 0.
int pageCount(int alliances) { return (alliances + perPage - 1) / perPage; }

int slotOf(int index) {
  const int slot = index % perPage;
  return slot == 0 ? perPage : slot;
}

// Both limits belong to the lower class: exactly 5e9 is 1 and exactly 1e10 is 2.
int buildingClass(double strength, int64_t survivors) {
  if (survivors <= 0) return 0;
  if (strength <= smallHall) return 1;
  return strength > greatHall ? 3 : 2;
}

double centringOffset(int index) {
  return pageWidth * ((index - 1) / perPage) + slots[size_t(slotOf(index) - 1)].x - halfScreen;
}

// For index 12 of 12 the centring offset is 750 + 500 - 375 = 875, so the target is -875; two
// pages end at -750, which is returned. Indexes on the first page all give 0.
double targetOffset(int index, int alliances) {
  const double target = -centringOffset(index);
  const double rightEnd = pageWidth - pageWidth * pageCount(alliances);
  if (target >= -halfScreen) return 0;
  return target <= rightEnd ? rightEnd : target;
}

int ownIndexAfter(std::optional<int> found, int before, bool keepsLast) {
  return found.value_or(keepsLast ? before : 1);
}

}  // namespace jueDiYaMen::allianceMap
