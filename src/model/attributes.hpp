#pragma once

#include <array>

// Tables and answers call it a specialty.
enum class Attribute : int { none = 0, force = 1, brains = 2, political = 3, charm = 4 };

inline constexpr std::array allAttributes{Attribute::force, Attribute::brains, Attribute::political,
                                          Attribute::charm};

// One number for each attribute.
template <class Number>
struct PerAttribute {
  Number force{}, brains{}, political{}, charm{};

  // 0 for what is no attribute.
  Number operator[](Attribute which) const {
    const auto member = memberOf(which);
    return member ? this->*member : Number{};
  }
  void set(Attribute which, Number value) {
    if (const auto member = memberOf(which)) this->*member = value;
  }
  Number sum() const { return force + brains + political + charm; }
  bool operator==(const PerAttribute&) const = default;

 private:
  static Number PerAttribute::* memberOf(Attribute which) {
    switch (which) {
      case Attribute::force: return &PerAttribute::force;
      case Attribute::brains: return &PerAttribute::brains;
      case Attribute::political: return &PerAttribute::political;
      case Attribute::charm: return &PerAttribute::charm;
      default: return nullptr;
    }
  }
};

// Doubles hold every total exactly and, unlike integers, cannot overflow on a wild answer.
using Attributes = PerAttribute<double>;
