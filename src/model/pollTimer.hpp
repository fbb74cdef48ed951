#pragma once

#include "platform/time/task.hpp"

namespace userModel {

// Kept down here because the request queue and the long connection stop the poll.
Task& pollTimer();

}  // namespace userModel
