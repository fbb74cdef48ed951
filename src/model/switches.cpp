/*
 * Expands the three switch lists into one static table of names and members, which `switchNamed`
 * searches from the front; an unmatched name yields an absent switch.
 */
#include "model/switches.hpp"

std::span<const Switches::Named> Switches::all() {
#define NAME(name) {#name, &Switches::name},
  static constexpr Named named[] = {SWITCHES_STARTING_ON(NAME) SWITCHES_STARTING_OFF(NAME)
                                        SWITCHES_STARTING_ABSENT(NAME)};
#undef NAME
  return named;
}

Switch Switches::switchNamed(std::string_view name) const {
  for (const Named& each : all()) {
    if (each.name == name) return this->*each.member;
  }
  return {};
}
