#pragma once

#include "scene/active/country/screens/court.hpp"

namespace country {

// The form that issues a new edict of one kind.
void showIssueEdict(Court& court, int kind, Callback onClose);
// A running edict: its demand, countdown and the answers so far, paged as they scroll.
void showEdictProgress(Court& court, int kind, Callback onClose);

}  // namespace country
