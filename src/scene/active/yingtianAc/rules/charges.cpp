#include "scene/active/yingtianAc/rules/charges.hpp"

#include <algorithm>

namespace yingtianAc {

std::optional<int64_t> regrow(Charge& charge, int64_t cap, int64_t period, int64_t now) {
  if (period <= 0 || charge.count >= cap || charge.start > now) return std::nullopt;
  const int64_t grown = (now - charge.start) / period;
  charge.count = std::min(cap, charge.count + grown);
  charge.start += grown * period;  // every whole period, also those that the cap cut
  return charge.start + period - now;
}

int64_t grownCount(const Charge& stored, int64_t period, int64_t now) {
  if (period <= 0) return stored.count;
  const int64_t elapsed = now - stored.start;
  // Rounds towards minus infinity, as a floor does, for a start that lies ahead.
  const int64_t grown = elapsed >= 0 ? elapsed / period : -((-elapsed + period - 1) / period);
  return stored.count + grown;
}

}  // namespace yingtianAc
