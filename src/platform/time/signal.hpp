#pragma once

#include <vector>

#include "platform/display/node.hpp"

// An event with any number of listeners, each heard for as long as its owner exists.
template <class... Args>
class Signal {
 public:
  void listen(Node owner, Fn<void(Args...)> handler) {
    std::erase_if(listeners_, [](const Listener& listener) { return !listener.owner; });
    listeners_.push_back({owner, handler});
  }

  void forget(Node owner) {
    std::erase_if(listeners_, [owner](const Listener& listener) { return listener.owner == owner; });
  }

  void emit(Args... args) const {
    for (const Listener& listener : std::vector(listeners_)) {
      if (listener.owner) listener.handler(args...);
    }
  }

 private:
  struct Listener {
    Node owner;
    Fn<void(Args...)> handler;
  };
  std::vector<Listener> listeners_;
};
