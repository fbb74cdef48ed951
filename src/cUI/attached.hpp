#pragma once

#include <unordered_map>

#include "platform/display/node.hpp"
#include "util/context.hpp"

// A record kept with a node of any kind, and found again from the node.
template <class T>
class Attached {
 public:
  // Null when the node has none, or is gone.
  static T* find(Node node) {
    const auto& records = state<Attached>().records_;
    const auto found = records.find(node.object());
    return found == records.end() ? nullptr : found->second;
  }

  // Made on first use; null when the node is gone.
  static T* of(Node node) {
    if (T* record = find(node); record || !node) return record;
    const display::Object* key = node.object();
    node.onRemove([key] { state<Attached>().records_.erase(key); });
    T* record = &node.own<T>();
    state<Attached>().records_.insert_or_assign(key, record);
    return record;
  }

 private:
  std::unordered_map<const display::Object*, T*> records_;
};
