#pragma once

#include "cUI/prefab.hpp"
#include "scene/shared/details/detailDialog.hpp"

// The lines at the top of the details dialog.
namespace details {

void showHeader(Prefab dialog, const Options& options);
void showCountdown(Prefab dialog, const Options& options);

}  // namespace details
