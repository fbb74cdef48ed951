#include "scene/active/yingtianAc/rules/charges.hpp"

#include <algorithm>

#include "util/mathlib.hpp"
namespace yingtianAc {

std::optional<int64_t> regrow(Charge& charge, int64_t cap, int64_t period, int64_t now) {
  if (period <= 0 || charge.count >= cap || charge.start > now) return std::nullopt;
  const int64_t grown = mathlib::subtracted(now, charge.start) / period;
  charge.count = std::min(cap, mathlib::added(charge.count, grown));
  charge.start += grown * period;  // every whole period, also those that the cap cut
  return mathlib::subtracted(mathlib::added(charge.start, period), now);
}

int64_t grownCount(const Charge& stored, int64_t period, int64_t now) {
  if (period <= 0) return stored.count;
  const int64_t elapsed = mathlib::subtracted(now, stored.start);
  // Rounds towards minus infinity, as a floor does, for a start that lies ahead.
  const int64_t grown = elapsed / period - (elapsed % period < 0 ? 1 : 0);
  return mathlib::added(stored.count, grown);
}

}  // namespace yingtianAc
