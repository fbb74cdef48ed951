#pragma once

#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "util/fn.hpp"
#include "util/value.hpp"

class Prefab;

namespace cui {

// What a screen shows of its model, by the names that its layout binds (docs/layouts.md): each name and the
// function that reads it from the model now.
using Bindings = std::vector<std::pair<std::string, Fn<Value()>>>;

// Code that a bound list runs on each row it builds, with the row's record: what a layout cannot say, such as
// events or a picture made in code.
using RowHook = Fn<void(Prefab row, const Value& record)>;
// Each hook by the name that the list's `rows` binds.
using RowHooks = std::vector<std::pair<std::string, RowHook>>;

// The records of a bound list, one made from each item, and from its index if `toRecord` takes one.
template <class Items, class ToRecord>
Value rowsOf(const Items& items, ToRecord toRecord) {
  Value rows = Value::list();
  size_t index = 0;
  for (const auto& item : items) {
    if constexpr (std::is_invocable_v<ToRecord&, decltype(item), size_t>) {
      rows.push(toRecord(item, index++));
    } else {
      rows.push(toRecord(item));
    }
  }
  return rows;
}

}  // namespace cui
