#pragma once

#include "gamelib/dialogs/boxDialog.hpp"
#include "platform/display/node.hpp"

namespace packs {

// "参与区服：…", rightwards from its origin. Names wider than `width` are cut, and a link lists them over
// `screen`.
Node createServerLine(Node screen, const std::vector<int64_t>& areas, double width,
                      const gNewUI::MoreAreaLook& look = {});

}  // namespace packs
