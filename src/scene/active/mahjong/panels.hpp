#pragma once

#include "cUI/prefab.hpp"
#include "scene/active/mahjong/mahjongViewModel.hpp"
#include "scene/shared/team/panels.hpp"

namespace mahjong {

inline Prefab createPiece(std::string_view builder, const Value& with = {}) {
  return gFabsMgr("active.mahjongView.mahjongViewFabs").create(builder, with);
}

inline std::string tilePicture(int kind) {
  return "assets/newImage/scene/mahjong/mahjong/" + std::to_string(kind) + ".png";
}
inline std::string seatPicture(int seat) {
  return "assets/newImage/scene/mahjong/seat/" + std::to_string(seat) + ".png";
}

// What the panels know of the table screen.
struct Screen {
  std::shared_ptr<MahjongViewModel> model;
  Node view;
  Callback refreshTeamView, refreshMainRank;
  Callback leave;  // home, with the marks of leaving

  team::Host teamHost() const { return {model, view, refreshTeamView}; }
};

void showTeamRank(const Screen& screen);
void showDetails(const Screen& screen, Callback onClose);
void showProps(const Screen& screen);
void showMissions(const Screen& screen, Callback onClose);
void showSetPreview(const Screen& screen, int kind);
void claimSet(const Screen& screen, int kind);

}  // namespace mahjong
