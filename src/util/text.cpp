/*
 * Converts between numbers and text, and joins mixed pieces by way of Shown.
 */
#include "util/text.hpp"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "util/value.hpp"

// The test for 0 also catches negative zero, which would print as "-0". Fourteen digits hide
// rounding noise: 0.1 + 0.2 gives "0.3".
std::string numberText(double number) { return number == 0 ? "0" : fmt::format("{:.14g}", number); }

std::optional<double> parseNumber(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n";
  const size_t first = text.find_first_not_of(blanks);
  if (first == text.npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(blanks) - first + 1);
  // from_chars takes no leading plus sign.
  if (text.starts_with('+')) text.remove_prefix(1);
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Trailing characters refuse the text, as in "12px". from_chars also reads "inf" and "nan",
  // hence the finite check.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

Shown::Shown(const Value& value) : text(value.text()) {}

std::string concatAll(std::initializer_list<Shown> pieces) {
  std::string joined;
  for (const Shown& piece : pieces) joined += piece.text;
  return joined;
}
