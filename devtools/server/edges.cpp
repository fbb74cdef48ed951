#include "server/edges.hpp"

#include <array>
#include <cstdint>
#include <limits>
#include <set>
#include <string_view>

#include "util/fn.hpp"
#include "util/text.hpp"

namespace server {
namespace {

using Int32 = std::numeric_limits<int32_t>;
using Int64 = std::numeric_limits<int64_t>;

struct Edge {
  Value number;
  std::string_view digits;  // the same number as a text gives it, exactly
};

// No integer of the answer holds one past the 64-bit limits: as numbers they come as the nearest doubles
// beyond (2^63 is exact), and as text in exact digits. 2^31 is the top of int32 plus one.
const std::array edges{
    Edge{Int32::max(), "2147483647"},
    Edge{Int32::min(), "-2147483648"},
    Edge{int64_t{Int32::max()} + 1, "2147483648"},
    Edge{int64_t{Int32::min()} - 1, "-2147483649"},
    Edge{Int64::max(), "9223372036854775807"},
    Edge{Int64::min(), "-9223372036854775808"},
    Edge{0x1p63, "9223372036854775808"},
    Edge{-0x1.0000000000001p63, "-9223372036854775809"},
    Edge{-1, "-1"},
    Edge{0, "0"},
    Edge{0x1p53, "9007199254740992"},
    Edge{1e308, "1e308"},
    Edge{-1e308, "-1e308"},
    Edge{0.5, "0.5"},
    Edge{-0.5, "-0.5"},
};

Value edgeValue(rng::Generator& chance) {
  const Edge& edge = edges[chance.between(0, edges.size() - 1)];
  return chance.fraction() < 0.25 ? Value(edge.digits) : edge.number;
}

bool isNumeric(const Value& value) {
  return value.isNumber() || (value.isText() && parseNumber(value.text()).has_value());
}

// A text that holds a JSON table, as some answers and pushes carry their rows.
Value embeddedTable(const Value& value) {
  if (!value.isText() || !(value.text().starts_with('{') || value.text().starts_with('['))) return {};
  Value table = Value::fromJson(value.text());
  return table.isTable() ? table : Value();
}

// Calls `atNumber` with each number of the value in one fixed order, and writes back what it leaves there.
void eachNumber(Value& value, bool isTop, const Fn<void(Value&)>& atNumber) {
  for (const Value::Field& field : value.fields()) {
    if (isTop && field.key == "stat") continue;
    Value& item = value.slot(field.key);
    if (item.isTable()) {
      eachNumber(item, false, atNumber);
    } else if (Value table = embeddedTable(item); table.isPresent()) {
      const Value before = table;
      eachNumber(table, false, atNumber);
      if (!(table == before)) item = table.toJson();
    } else if (isNumeric(item)) {
      atNumber(item);
    }
  }
}

}  // namespace

Value edged(const Value& answer, rng::Generator& chance) {
  const double kind = chance.fraction();
  if (kind < 0.35 || !answer.isTable()) return answer;
  Value changed = answer;
  if (kind >= 0.85) {
    eachNumber(changed, true, [&chance](Value& number) { number = edgeValue(chance); });
    return changed;
  }
  int64_t count = 0;
  Value counted = answer;
  eachNumber(counted, true, [&count](Value&) { ++count; });
  if (count == 0) return answer;
  std::set<int64_t> chosen;
  for (int64_t picks = chance.between(1, 3); picks > 0; --picks) chosen.insert(chance.between(0, count - 1));
  int64_t at = 0;
  eachNumber(changed, true, [&](Value& number) {
    if (chosen.contains(at++)) number = edgeValue(chance);
  });
  return changed;
}

}  // namespace server
