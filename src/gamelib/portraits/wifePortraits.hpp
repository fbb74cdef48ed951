#pragma once

#include <optional>

#include "gamelib/portraits/portrait.hpp"

namespace wifeModel {

// Framed, in the skin that the player's wife wears.
Node createHeadIcon(int64_t wifeID);
Portrait createFullBody(int64_t wifeID, int64_t skinID = 0, const PortraitOptions& options = {});
Portrait createFullStripBody(int64_t wifeID, int64_t skinID = 0);
Node createFullHead(int64_t wifeID, int64_t skinID = 0);
Node createCircleHead(int64_t wifeID, int64_t skinID = 0);
// Without a skin id, in the one she wears.
Node createCutHead(int64_t wifeID, std::optional<int64_t> skinID = {});
Node createCutHeadTwo(int64_t wifeID, std::optional<int64_t> skinID = {});
// A dead handle when there is no such picture.
Node createNameImg(int64_t wifeID);

}  // namespace wifeModel
