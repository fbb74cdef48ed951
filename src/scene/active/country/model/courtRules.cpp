/*
 * Turns edict counters, slider positions and members' answers into the values and texts that are
 * displayed; `regainStep` also changes the counter it is given.
 */
#include "scene/active/country/model/courtRules.hpp"

#include <algorithm>
#include <cmath>

#include "gamelib/texts/areaNames.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"
#include "util/text.hpp"

namespace country {

std::string regainStep(EdictCounter& counter, int64_t now) {
  const int64_t remaining = mathlib::subtracted(counter.regainAt, now);
  if (remaining > 0 && counter.left <= 0) return timelib::format(remaining);
  if (remaining <= 0 && counter.left < counter.max) {
    counter.left += 1;
    // The next due time follows from the old one, not from `now`, so a late call does not push the
    // schedule back.
    counter.regainAt = counter.regainAfter(counter.regainAt);
    return concat(counter.left, "/", counter.max);
  }
  return "";
}

int sliderStep(double value, size_t steps) {
  const int most = static_cast<int>(std::max<size_t>(steps, 1));
  // With 4 steps, 0.5 gives 2, while 0.1 gives floor(0.4) = 0 and is raised to 1.
  const int index = std::max(1, static_cast<int>(std::floor(value * most)));
  return std::min(index, most);
}

AnswerLine answerLine(const AnswerRow& row, int kind, const std::string& amount) {
  const std::string who = "成员" + row.name + "(" + gFunc::getPlatString(row.server) + ")";
  if (!row.isPaid()) return {who + "抗旨拒不上贡", true};
  return {who + getText(kind).answer + "+" + amount, false};
}

}  // namespace country
