#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace detail {

struct Closure {
  virtual ~Closure() = default;
  int holders = 1;
};

template <class F>
struct ClosureOf final : Closure {
  explicit ClosureOf(F&& f) : function(static_cast<F&&>(f)) {}
  F function;
};

class SharedClosure {
 public:
  explicit SharedClosure(Closure* closure = nullptr) : closure_(closure) {}
  SharedClosure(const SharedClosure& other);
  SharedClosure& operator=(const SharedClosure& other);
  ~SharedClosure();
  Closure* get() const { return closure_; }

 private:
  Closure* closure_;
};

template <class F, class... Args>
decltype(auto) callWithOrWithout(F& function, [[maybe_unused]] Args&&... args) {
  if constexpr (std::is_invocable_v<F&, Args...>) {
    return function(static_cast<Args&&>(args)...);
  } else {
    return function();
  }
}

}  // namespace detail

template <class Signature>
class Fn;

// A callback that is always safe to call: an empty one does nothing, and one that replaces or destroys itself
// still runs to its end. It also takes a function that ignores the arguments. Copies share their captures.
template <class R, class... Args>
class Fn<R(Args...)> {
 public:
  Fn() = default;
  Fn(std::nullptr_t) {}

  template <class F>
    requires(!std::is_same_v<F, Fn> && (std::is_invocable_v<F&, Args...> || std::is_invocable_v<F&>))
  Fn(F function) : closure_(new detail::ClosureOf<F>(static_cast<F&&>(function))), invoke_(&invoke<F>) {}

  explicit operator bool() const { return invoke_ != nullptr; }

  R operator()(Args... args) const {
    if (!invoke_) return R();
    const detail::SharedClosure running = closure_;
    return invoke_(running.get(), static_cast<Args&&>(args)...);
  }

 private:
  template <class F>
  static R invoke(detail::Closure* closure, Args... args) {
    F& function = static_cast<detail::ClosureOf<F>*>(closure)->function;
    return static_cast<R>(detail::callWithOrWithout(function, static_cast<Args&&>(args)...));
  }

  detail::SharedClosure closure_;
  R (*invoke_)(detail::Closure*, Args...) = nullptr;
};

using Callback = Fn<void()>;
