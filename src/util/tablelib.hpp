#pragma once

#include <cstddef>
#include <vector>

#include "util/fn.hpp"
#include "util/value.hpp"

namespace tablelib {

// The indices 0 to count - 1 in sorted order. Stable, and safe with any ordering: one that holds both ways
// (such as >=) counts as a tie, and one that contradicts itself still gives every index once.
std::vector<size_t> sortedOrder(size_t count, const Fn<bool(size_t, size_t)>& before);

template <class Item, class Before>
void bubbleSort(std::vector<Item>& items, const Before& before) {
  std::vector<Item> sorted;
  sorted.reserve(items.size());
  const auto byIndex = [&](size_t a, size_t b) { return before(items[a], items[b]); };
  for (const size_t index : sortedOrder(items.size(), byIndex)) sorted.push_back(std::move(items[index]));
  items = std::move(sorted);
}

// The values of a list or record, as a sorted list.
Value sorted(const Value& table, const Fn<bool(const Value&, const Value&)>& before);

template <class Item, class... Lists>
std::vector<Item> combineArray(std::vector<Item> first, const Lists&... rest) {
  (first.insert(first.end(), rest.begin(), rest.end()), ...);
  return first;
}

Value combineArray(std::initializer_list<Value> lists);

template <class Item>
std::vector<Item> reverse(const std::vector<Item>& items) {
  return {items.rbegin(), items.rend()};
}

template <class Items, class Item>
bool contains(const Items& items, const Item& wanted) {
  for (const auto& item : items) {
    if (item == wanted) return true;
  }
  return false;
}

// The item at a position counted from 1; null when there is none.
template <class Items>
auto* at(Items& items, int64_t position) {
  return position >= 1 && position <= std::ssize(items) ? &items[static_cast<size_t>(position - 1)] : nullptr;
}

// Adds what `stored` lacks, at every depth and in lists by position. Stored values win, except that a table
// takes the place of a plain value.
void fillDefaults(Value& stored, const Value& defaults);

}  // namespace tablelib
