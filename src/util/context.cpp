/*
 * Keeps one object per slot in each context, with slot numbers shared by all contexts. Destroying
 * a context frees its objects newest first, then makes the previous context current again.
 */
#include "util/context.hpp"

#include <atomic>
#include <utility>

namespace {
thread_local Context* current = nullptr;
}

Context::Context() : previous_(std::exchange(current, this)) {}

Context::~Context() {
  // Destructors that ask for state must reach this context, even if another was current.
  current = this;
  // A destructor may still ask for state, so the list can grow while it is emptied.
  while (!inOrderMade_.empty()) {
    const Entry entry = inOrderMade_.back();
    inOrderMade_.pop_back();
    // The slot is cleared first, so a destructor asking for its own slot gets a new object, not
    // the dying one.
    entry.destroy(std::exchange(slots_[entry.slot], nullptr));
  }
  current = previous_;
}

void Context::makeCurrent() { current = this; }

size_t Context::newSlot() {
  static std::atomic<size_t> count;
  return count++;
}

void* Context::find(size_t slot) { return slot < current->slots_.size() ? current->slots_[slot] : nullptr; }

void* Context::keep(size_t slot, void* object, void (*destroy)(void*)) {
  if (slot >= current->slots_.size()) current->slots_.resize(slot + 1);
  current->inOrderMade_.push_back({slot, destroy});
  return current->slots_[slot] = object;
}
