#pragma once

#include "scene/active/deadRising/screens/siege.hpp"

namespace deadRising {

// The screen that every visit opens on: dates, hours, rules, the voucher, the servers and the way in.
void createMainView(Siege& siege);

}  // namespace deadRising
