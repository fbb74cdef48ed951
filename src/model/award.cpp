#include "model/award.hpp"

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

Award Award::withAmount(int64_t newAmount) const {
  Award changed = *this;
  changed.amount = newAmount;
  return changed;
}

Value Award::toValue() const { return Value::list({kind, id, subID, amount}); }
