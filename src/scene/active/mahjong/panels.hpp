#pragma once

#include "cUI/prefab.hpp"
#include "scene/active/mahjong/mahjongViewModel.hpp"

namespace mahjong {

inline constexpr const char* layoutPath = "active.mahjongView.mahjongViewFabs";

inline Prefab createPiece(std::string_view builder, const Value& with = {}) {
  return gFabsMgr(layoutPath).create(builder, with);
}

// A place or a size that the layout names.
inline double layoutNumber(const char* name) { return gFabsMgr(layoutPath).number(name); }

inline std::string tilePicture(int kind) { return gFabsMgr(layoutPath).picture("tile", {{"kind", kind}}); }

// The panels open over the table's `view`; what follows their closing or their ceremony is their argument.
using SharedModel = std::shared_ptr<MahjongViewModel>;

void showTeamRank(Node view, const SharedModel& model);
void showDetails(Node view, const SharedModel& model, Callback onClose);
void showProps(Node view, const SharedModel& model);
void showMissions(Node view, const SharedModel& model, Callback onClose);
void showSetPreview(Node view, const MahjongViewModel& model, int kind);
// Past the end it says so, and `leave` follows; otherwise `shown` follows the awards' ceremony.
void claimSet(Node view, const SharedModel& model, int kind, Callback leave, Callback shown);

}  // namespace mahjong
