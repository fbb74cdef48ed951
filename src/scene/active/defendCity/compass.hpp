#pragma once

#include "platform/display/node.hpp"
#include "scene/active/defendCity/city.hpp"
#include "util/fn.hpp"

namespace defendCity {

// Spins to the first step's number and lists them all. A tap cuts the spin short; the next one closes.
void showCompass(Node parent, const std::vector<Step>& steps, Callback done);

}  // namespace defendCity
