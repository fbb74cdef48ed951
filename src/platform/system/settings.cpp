/*
 * Holds one Value that set() replaces whole; device::info() reads it anew on each call, so it
 * keeps no copy that could go stale.
 */
#include "platform/system/settings.hpp"

#include "util/context.hpp"

namespace {
struct Settings {
  Value values;
};
}  // namespace

const Value& settings::all() { return state<Settings>().values; }
void settings::set(Value values) { state<Settings>().values = std::move(values); }

device::Info device::info() {
  const Value& device = settings::all()["device"];
  // The values stand in the order of Info's fields.
  return {device["platform"].text("linux"), device["environment"] == "simulator",
          device["model"].text(),           device["id"].text(),
          device["systemVersion"].text(),   device["androidApiLevel"].asInt()};
}
