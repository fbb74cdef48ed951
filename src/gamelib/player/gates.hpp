#pragma once

namespace userModel {

// Whether the feature behind a mission's go-to button is open; a toast says why not.
bool isCanGoto(int missionType);

}  // namespace userModel
