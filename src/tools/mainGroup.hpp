#pragma once

#include "platform/display/node.hpp"

// The root of what lies in front of every scene and pop-up; made on first use.
Node _MainGroup();
// Network-error and fatal dialogs.
Node alertGroup();
// The network spinner, in front of the alerts.
Node loadingGroup();
