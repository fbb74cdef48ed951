#pragma once

#include "platform/display/node.hpp"

namespace trial {

// The four lines type out; a tap shows them whole, the next one closes.
void showPrologue(Node parent, Callback done);

}  // namespace trial
