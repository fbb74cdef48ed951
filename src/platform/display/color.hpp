#pragma once

#include <cstdint>

// Components from 0 to 1; white unless told otherwise.
struct Color {
  double r = 1, g = 1, b = 1, a = 1;

  // Color::hex(0x6CFF00). Each channel is cut to two decimals, as all of the game's colours are.
  static constexpr Color hex(uint32_t rgb) {
    const auto channel = [](uint32_t byte) { return static_cast<int>((byte & 0xFF) / 255.0 * 100) / 100.0; };
    return {channel(rgb >> 16), channel(rgb >> 8), channel(rgb)};
  }
  static constexpr Color grey(double level) { return {level, level, level}; }
  static constexpr Color white() { return {}; }
  static constexpr Color black() { return grey(0); }

  constexpr Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& other) const {
    return {r * other.r, g * other.g, b * other.b, a * other.a};
  }
  bool operator==(const Color&) const = default;
};
