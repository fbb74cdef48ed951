/*
 * Turns numbers into texts for the player: amounts shortened with 万 and 亿, Chinese numerals, and
 * server numbers joined into runs. Amounts pass through Y(), which picks the unit and leaves the
 * cutting of decimals to cut(). Labels come from a hook looked up at each call, so one set later
 * takes effect at once.
 */
#include "util/numlib.hpp"

#include <algorithm>
#include <cmath>
#include <set>

#include "util/context.hpp"
#include "util/text.hpp"

namespace numlib {
namespace {

// Keeps a product such as 0.29 * 100 from falling on the wrong side of a whole number.
constexpr double slack = 1e-9;

std::string cut(double number, int decimals) {
  const double factor = std::pow(10, std::clamp(decimals, 0, 6));
  return numberText(std::floor(number * factor + slack) / factor);
}

std::string numeral(uint64_t number) {
  struct Unit {
    uint64_t size;
    const char* name;
  };
  constexpr Unit units[] = {{100'000'000, "亿"}, {10'000, "万"}, {1000, "千"}, {100, "百"}, {10, "十"}};
  constexpr const char* digits[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
  // Splits at the largest unit that fits and recurses on both halves; a 零 marks skipped places:
  // 10500 leaves 500, below 1000, and reads 一万零五百.
  for (const auto& [size, name] : units) {
    if (number < size) continue;
    const std::string head = numeral(number / size) + name;
    const uint64_t rest = number % size;
    return rest == 0 ? head : head + (rest < size / 10 ? "零" : "") + numeral(rest);
  }
  return digits[number];
}

std::string areaLabel(int64_t area) { return hooks().areaLabel ? hooks().areaLabel(area) : concat(area); }

}  // namespace

Hooks& hooks() { return state<Hooks>(); }

std::string Y(double number, int decimals) {
  if (number < 0) return "-" + Y(-number, decimals);
  // Without decimals 123456 gives 12万, while 100000000 is still below ten 亿 and gives 10000万.
  const double leastCount = decimals > 0 ? 1 : 10;
  if (number >= leastCount * 1e8) return cut(number / 1e8, decimals) + "亿";
  if (number >= leastCount * 1e4) return cut(number / 1e4, decimals) + "万";
  return cut(number, decimals);
}

std::string YW(double number, int decimals) { return Y(number, decimals); }

std::string greaterToY(double number, double limit) {
  return number < limit ? numberText(number) : Y(number);
}

double numPointTwo(double number) { return std::round(number * 100 + std::copysign(slack, number)) / 100; }
// The slack keeps 0.07 * 100, slightly above 7, from becoming 8; adding 0.0 turns a negative zero
// into a plain one.
double numPointTwoCeil(double number) { return std::ceil(number * 100 - slack) / 100 + 0.0; }

std::string numToCh(int64_t number) {
  const uint64_t bits = static_cast<uint64_t>(number);
  // Negating as unsigned also holds for the lowest int64_t, which has no positive counterpart.
  std::string text = numeral(number < 0 ? 0 - bits : bits);
  if (text.starts_with("一十")) text.erase(0, std::string_view("一").size());
  return number < 0 ? "负" + text : text;
}

std::vector<std::string> quSortConnact(const std::vector<int64_t>& areas) {
  const std::set<int64_t> sorted(areas.begin(), areas.end());
  std::vector<std::string> labels;
  for (auto at = sorted.begin(); at != sorted.end();) {
    const int64_t first = *at;
    // The set has dropped duplicates, so 4, 3, 9, 4 gives 3-4 and 9. Comparing `*at - 1` avoids
    // overflow after the highest value.
    int64_t last = first;
    while (++at != sorted.end() && *at - 1 == last) last = *at;
    labels.push_back(first == last ? areaLabel(first) : areaLabel(first) + "-" + areaLabel(last));
  }
  return labels;
}

}  // namespace numlib
