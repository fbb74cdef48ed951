#pragma once

#include <memory>
#include <vector>

#include "platform/display/node.hpp"
#include "util/nesting.hpp"

// An event with any number of listeners, each heard for as long as its owner exists. The owner keeps the
// handler, so what it captures, a model's own handle included, is freed with the owner and never kept alive
// by the event.
template <class... Args>
class Signal {
 public:
  void listen(Node owner, Fn<void(Args...)> handler) {
    std::erase_if(listeners_, [](const Listener& listener) { return !listener.owner; });
    const auto& kept = owner.own<std::shared_ptr<Handler>>(std::make_shared<Handler>(std::move(handler)));
    listeners_.push_back({owner, kept});
  }

  // The handler's captures go at once, though the owner lives on.
  void forget(Node owner) {
    std::erase_if(listeners_, [owner](const Listener& listener) {
      if (listener.owner != owner) return false;
      if (const std::shared_ptr<Handler> handler = listener.handler.lock()) *handler = {};
      return true;
    });
  }

  void emit(Args... args) const {
    const Nesting::Entered entered = nesting_.enter("A change re-entered its own listeners");
    if (!entered) return;
    for (const Listener& listener : std::vector(listeners_)) {
      if (!listener.owner) continue;
      if (const std::shared_ptr<Handler> handler = listener.handler.lock()) (*handler)(args...);
    }
  }

 private:
  using Handler = Fn<void(Args...)>;
  struct Listener {
    Node owner;
    std::weak_ptr<Handler> handler;
  };
  std::vector<Listener> listeners_;
  Nesting nesting_;
};
