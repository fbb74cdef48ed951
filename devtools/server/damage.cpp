/*
 * Answers with an error in 2 percent of calls, otherwise takes up to five random walks through the
 * answer, each of which changes at most one cell.
 */
#include "server/damage.hpp"

namespace server {
namespace {

Value nonsense(rng::Generator& chance) {
  const Value choices = Value::list({Value(), 0, -1, 987654, INT32_MAX, INT32_MIN, 1e15, -1e15, 0.5, "",
                                     "乱码", Value::list(), Value::list({Value::list()})});
  return choices[chance.between(1, choices.size())];
}

// Follows one random path into the value and spoils where it stops.
void spoil(Value& value, rng::Generator& chance) {
  // The value must not be empty, or there is no field to pick; both callers check this first.
  const Value key = value.fields()[chance.between(0, value.size() - 1)].key;
  if (key == "stat") return;
  if (!value[key].empty() && chance.fraction() < 0.8) return spoil(value.slot(key), chance);
  chance.fraction() < 0.2 ? value.erase(key) : void(value.set(key, nonsense(chance)));
}

}  // namespace

Value damaged(const Value& answer, rng::Generator& chance) {
  if (chance.fraction() < 0.02) return {{"stat", 0}, {"msg", "服务器繁忙"}};
  Value spoiled = answer;
  for (int64_t count = chance.between(0, 5); count > 0 && !spoiled.empty(); --count) spoil(spoiled, chance);
  return spoiled;
}

}  // namespace server
