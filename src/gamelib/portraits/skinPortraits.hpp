#pragma once

#include "gamelib/portraits/portrait.hpp"

// Until a skin's pack is downloaded its pictures are those of its servant or wife.
namespace skinModel {

Portrait createSerFullBody(int skinID, bool isStillOnly = false, const PortraitOptions& options = {});
// Of a wife's skin.
Portrait createFullBody(int skinID, const PortraitOptions& options = {});
Portrait createFullStripBody(int skinID);
// The full body as a bare picture.
Node createStill(int skinID);
Node createFullHead(int skinID);
Node createSkinHeadIcon(int skinIndex);
// A dead handle for a skin of no series.
Node createSeriesID(int skinID);
// Its left edge is its origin.
Node createLvLabel(int lv = 1);

}  // namespace skinModel
