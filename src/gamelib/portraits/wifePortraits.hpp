#pragma once

#include <optional>

#include "gamelib/portraits/portrait.hpp"

struct Wife;

namespace wifeModel {

// Framed, in the skin that the player's wife wears.
Node createHeadIcon(int wifeID);
Portrait createFullBody(int wifeID, int skinID = 0, const PortraitOptions& options = {});
Portrait createFullBody(const Wife& wife, const PortraitOptions& options = {});
Portrait createFullStripBody(int wifeID, int skinID = 0);
Node createFullHead(int wifeID, int skinID = 0);
Node createCircleHead(int wifeID, int skinID = 0);
// Without a skin id, in the one she wears.
Node createCutHead(int wifeID, std::optional<int> skinID = {});
Node createCutHeadTwo(int wifeID, std::optional<int> skinID = {});
// A dead handle when there is no such picture.
Node createNameImg(int wifeID);

}  // namespace wifeModel
