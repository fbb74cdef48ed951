#pragma once

#include "model/award.hpp"

namespace gUI {

// Shows the certificate of a badge just awarded, once the badge ranks are up to date.
void showBadgeCeremony(const Award& award);

}  // namespace gUI
