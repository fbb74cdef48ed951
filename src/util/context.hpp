#pragma once

#include <cstddef>
#include <vector>

// Owns the state of every module. The newest context is the current one, so a test makes one, runs the client
// and leaves nothing behind.
class Context {
 public:
  Context();
  ~Context();
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  // For tests that run two clients in turn.
  void makeCurrent();

 private:
  template <class T>
  friend T& state();

  struct Entry {
    size_t slot;
    void (*destroy)(void*);
  };

  static size_t newSlot();
  static void* find(size_t slot);
  static void* keep(size_t slot, void* object, void (*destroy)(void*));

  Context* previous_;
  std::vector<void*> slots_;
  std::vector<Entry> inOrderMade_;
};

// The current context's one T, made on first use.
template <class T>
T& state() {
  static const size_t slot = Context::newSlot();
  void* object = Context::find(slot);
  if (!object) object = Context::keep(slot, new T(), [](void* kept) { delete static_cast<T*>(kept); });
  return *static_cast<T*>(object);
}
