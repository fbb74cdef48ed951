#pragma once

#include <optional>
#include <string>

#include "util/value.hpp"

// A place in a ranking, or the text that the server gives to those outside it ("10000+"), or nothing.
class Rank {
 public:
  Rank() = default;
  explicit Rank(int place) : place_(place) {}
  static Rank from(const Value& cell);
  static Rank outside() { return from("10000+"); }

  bool isKnown() const { return place_ || !label_.empty(); }
  // Whether it reads as a number; the server also sends 0 and -1.
  bool isNumber() const { return place_.has_value(); }
  bool isPlaced() const { return place() > 0; }
  int place(int fallback = 0) const { return place_.value_or(fallback); }
  // Both ends included.
  bool isWithin(int first, int last) const { return place_ && *place_ >= first && *place_ <= last; }
  // As the server gave it.
  std::string text(std::string_view whenUnknown = "") const;
  // The number, or else this text.
  std::string numberOr(std::string_view otherwise) const;

  bool operator==(const Rank&) const = default;

 private:
  std::optional<int> place_;
  std::string label_;
};
