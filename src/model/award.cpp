/*
 * Reads awards from positional rows, merges duplicates and writes them back as lists. The badge
 * fields are read from cells 5 and 6 but are not part of what toValue writes.
 */
#include "model/award.hpp"

#include <algorithm>

#include "util/mathlib.hpp"

Award Award::from(const Value& row) {
  return {static_cast<Kind>(row[1].asInt()),
          row[2].asInt(),
          row[3].asInt(),
          row[4].integer(),
          row[5].asInt(),
          row[6].integer()};
}

Awards Award::listFrom(const Value& rows) {
  Awards list;
  for (int position = 1; rows.has(position); ++position) list.push_back(from(rows[position]));
  return list;
}

std::vector<Award> Award::summed(const std::vector<Award>& awards) {
  std::vector<Award> merged;
  for (const Award& award : awards) {
    const auto same = std::ranges::find_if(merged, [&award](const Award& kept) {
      return kept.kind == award.kind && kept.id == award.id && kept.subID == award.subID;
    });
    // Amounts that pass through mathlib::added are summed into the first entry, which keeps its
    // own badge fields: gold 100 and gold 50 become one gold 150.
    same == merged.end() ? merged.push_back(award)
                         : void(same->amount = mathlib::added(same->amount, award.amount));
  }
  return merged;
}

Award Award::withAmount(int64_t newAmount) const {
  Award changed = *this;
  changed.amount = newAmount;
  return changed;
}

Value Award::toValue() const { return Value::list({kind, id, subID, amount}); }
