#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

class Value;

// The one way a fraction becomes text: 14 significant digits, no ".0".
std::string numberText(double number);

// The finite number that the whole text spells, blanks around it aside.
std::optional<double> parseNumber(std::string_view text);

// Anything that can be shown: a text, a number or a Value.
struct Shown {
  Shown(std::string shown) : text(std::move(shown)) {}
  Shown(std::string_view shown) : text(shown) {}
  Shown(const char* shown) : text(shown ? shown : "") {}
  Shown(double number) : text(numberText(number)) {}
  template <std::integral Integer>
  Shown(Integer number) : text(std::to_string(number)) {}
  Shown(const Value& value);

  std::string text;
};

std::string concatAll(std::initializer_list<Shown> pieces);

// concat("rank", 3, ".png") is "rank3.png".
template <class... Pieces>
std::string concat(const Pieces&... pieces) {
  return concatAll({Shown(pieces)...});
}
