/*
 * Sorts, joins and completes tables and lists. Sorting works on indices: sortedOrder() ranks them,
 * and bubbleSort() in the header then moves the items into place, which sorted() uses for a Value.
 */
#include "util/tablelib.hpp"

#include <algorithm>
#include <numeric>

namespace tablelib {

// A merge sort of our own: the standard ones may leave the range when the ordering is not strict.
std::vector<size_t> sortedOrder(size_t count, const Fn<bool(size_t, size_t)>& before) {
  std::vector<size_t> order(count), merged(count);
  std::iota(order.begin(), order.end(), 0);
  const auto overtakes = [&](size_t later, size_t earlier) {
    // Asks both ways, so a tie keeps the earlier item in front.
    return before(order[later], order[earlier]) && !before(order[earlier], order[later]);
  };
  for (size_t run = 1; run < count; run *= 2) {
    for (size_t start = 0; start < count; start += 2 * run) {
      // Clamping lets the last run be short or missing: with 5 items and run 2, the block at 4 has
      // middle and end at 5 and is just copied.
      const size_t middle = std::min(start + run, count), end = std::min(middle + run, count);
      for (size_t left = start, right = middle, to = start; to < end; ++to) {
        const bool takesRight = left == middle || (right < end && overtakes(right, left));
        merged[to] = order[takesRight ? right++ : left++];
      }
    }
    order.swap(merged);
  }
  return order;
}

Value sorted(const Value& table, const Fn<bool(const Value&, const Value&)>& before) {
  std::vector<Value> items(table.begin(), table.end());
  bubbleSort(items, before);
  return Value::listOf(items);
}

Value combineArray(std::initializer_list<Value> lists) {
  Value combined = Value::list();
  for (const Value& list : lists) {
    for (const Value& item : list) combined.push(item);
  }
  return combined;
}

void fillDefaults(Value& stored, const Value& defaults) {
  if (stored.isAbsent() || (defaults.isTable() && !stored.isTable())) {
    stored = defaults;
    return;
  }
  // slot() creates a missing entry as absent, which the recursive call then replaces with the
  // default. Plain values have no fields, so a stored one stays.
  for (const auto& [key, value] : defaults.fields()) fillDefaults(stored.slot(key), value);
}

}  // namespace tablelib
