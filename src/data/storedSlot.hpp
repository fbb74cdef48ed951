#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "util/value.hpp"

namespace storageData {

// How a slot's type is kept. A struct gives `static T from(const Value&)` and `Value toValue() const`, and
// writes back exactly the form that it read, so that no file changes its shape.
template <class T>
struct Form {
  static T read(const Value& stored) { return T::from(stored); }
  static Value write(const T& value) { return value.toValue(); }
};
template <>
struct Form<bool> {
  static bool read(const Value& stored) { return stored.flag(); }
  static Value write(bool value) { return value; }
};
template <>
struct Form<int64_t> {
  static int64_t read(const Value& stored) { return stored.integer(); }
  static Value write(int64_t value) { return value; }
};
template <>
struct Form<int> {
  static int read(const Value& stored) { return stored.asInt(); }
  static Value write(int value) { return value; }
};
template <class T>
  requires std::is_enum_v<T>
struct Form<T> {
  static T read(const Value& stored) { return static_cast<T>(stored.integer()); }
  static Value write(T value) { return value; }
};

// Stands in a slot's place for the next key given at its use.
struct Given {};
inline constexpr Given given;

// One step of a slot's place: a name, a key worked out at each use (the area and the player), or `given`.
class Step {
 public:
  constexpr Step() = default;
  constexpr Step(const char* name) : name_(name) {}
  constexpr Step(std::string (*key)()) : key_(key) {}
  constexpr Step(Given) : isGiven_(true) {}
  bool isGiven() const { return isGiven_; }
  std::string key() const { return key_ ? key_() : name_; }

 private:
  const char* name_ = "";
  std::string (*key_)() = nullptr;
  bool isGiven_ = false;
};

// A mark that a store keeps: the store, its place there, and what it reads as when it is missing. `Keys` are
// given at each use, as a user id or an activity type; they fill the place's `given` steps in turn, and the
// rest close it. Writing makes the records on the way, as `slot` does.
template <class T, class... Keys>
class Slot {
 public:
  using Store = Value& (*)();

  constexpr Slot(Store store, std::initializer_list<Step> place, T fallback = T{})
      : store_(store), fallback_(fallback) {
    // A place that the keys cannot fill would be read out of bounds.
    int givenSteps = 0;
    for (const Step& step : place) givenSteps += step.isGiven() ? 1 : 0;
    if (place.size() > place_.size() || givenSteps > static_cast<int>(sizeof...(Keys)))
      throw std::logic_error("a stored slot's place does not fit its keys");
    for (const Step& step : place) place_[depth_++] = step;
  }

  T get(const Keys&... keys) const {
    const Value& stored = at(keys...);
    return stored.isAbsent() ? fallback_ : Form<T>::read(stored);
  }
  bool has(const Keys&... keys) const { return at(keys...).isPresent(); }
  void set(const Keys&... keys, const T& value) const {
    const std::vector<Value> keyed = path(keys...);
    Value* parent = &store_();
    for (size_t step = 0; step + 1 < keyed.size(); ++step) parent = &parent->slot(keyed[step]);
    parent->set(keyed.back(), Form<T>::write(value));
  }

 private:
  std::vector<Value> path(const Keys&... keys) const {
    const std::vector<Value> givenKeys{Value(keys)...};
    auto next = givenKeys.begin();
    std::vector<Value> keyed;
    for (int step = 0; step < depth_; ++step)
      keyed.push_back(place_[step].isGiven() ? *next++ : Value(place_[step].key()));
    keyed.insert(keyed.end(), next, givenKeys.end());
    return keyed;
  }
  const Value& at(const Keys&... keys) const {
    const Value* stored = &store_();
    for (const Value& key : path(keys...)) stored = &(*stored)[key];
    return *stored;
  }

  Store store_;
  std::array<Step, 4> place_{};
  int depth_ = 0;
  T fallback_;
};

}  // namespace storageData
