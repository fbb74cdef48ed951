/*
 * Works out and words the chances of being chosen from shares of attribute and support, and checks
 * typed player numbers.
 */
#include "scene/active/show/rules/chance.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace show {
namespace {

// A value that rounded to 0 from something positive reads "<0.01%", while a true 0 reads "0.00%".
std::string percentText(double value, bool isAboveZero) {
  if (value == 0 && isAboveZero) return "<0.01%";
  char text[48];
  std::snprintf(text, sizeof text, "%.2f%%", value);
  return text;
}

}  // namespace

// Rounds in hundredths of a percent: 0.33336 becomes 3333.6, then 3334, then 33.34.
Percentage keepTwo(double fraction) {
  double v = fraction * 100 * 100;
  v = v - std::floor(v) >= 0.5 ? std::ceil(v) : std::floor(v);
  const double value = v * 0.01;
  return {percentText(value, fraction > 0), value};
}

// Shares of 0.5 and 0.25 give 25 + 12.5, so "37.50%".
Percentage chanceOfShares(double attributeShare, double supportShare) {
  const double value = keepTwo(attributeShare / 2).value + keepTwo(supportShare / 2).value;
  return {percentText(value, attributeShare + supportShare > 0), value};
}

double share(int64_t part, int64_t total) {
  return total > 0 ? static_cast<double>(part) / static_cast<double>(total) : 0;
}

Percentage chanceOf(int64_t attribute, int64_t totalAttribute, int64_t support, int64_t totalSupport) {
  return chanceOfShares(share(attribute, totalAttribute), share(support, totalSupport));
}

std::string chanceRankText(double percent) { return percent < 0.01 ? "<0.01%" : percentText(percent, true); }

// Parsed as a double, so "12.0" and "1e3" pass; empty text, "1.5" and "12a" fail.
bool isInteger(std::string_view text) {
  double number = 0;
  const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), number);
  return fault == std::errc{} && end == text.data() + text.size() && std::isfinite(number) &&
         number == std::floor(number);
}

}  // namespace show
