#pragma once

#include "gamelib/portraits/portrait.hpp"

// Until a skin's pack is downloaded its pictures are those of its servant or wife.
namespace skinModel {

Portrait createSerFullBody(int64_t skinID, bool isStillOnly = false, const PortraitOptions& options = {});
// Of a wife's skin.
Portrait createFullBody(int64_t skinID, const PortraitOptions& options = {});
Portrait createFullStripBody(int64_t skinID);
Node createFullHead(int64_t skinID);
Node createSkinHeadIcon(int64_t skinIndex);
// A dead handle for a skin of no series.
Node createSeriesID(int64_t skinID);
// Its left edge is its origin.
Node createLvLabel(int64_t lv = 1);

}  // namespace skinModel
