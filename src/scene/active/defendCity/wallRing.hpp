#pragma once

#include "platform/time/sequence.hpp"
#include "scene/active/defendCity/defendCityViewModel.hpp"
#include "scene/active/defendCity/pieces.hpp"

namespace defendCity {

// A change in words: "2级城墙升至3级", "防御值+60".
struct ChangeTexts {
  std::string level, defence;
  const char* color;

  static ChangeTexts of(const WallChange& change);
};

// The map with its thirty walls and their event icons.
class WallRing {
 public:
  WallRing(Prefab board, const City& city);

  // The point that a token stands on.
  Node walkMark(int square) const { return wall(square)["_gWolkTip"]; }
  void showWalkTips(int from, int count) const;
  void hideWalkTip(int square) const;

  void showEvents(const std::vector<EventSquare>& events, const Config& config) const;
  void hideEvent(int square) const;

  void centreOn(Node node) const;
  void scrollToLeftEnd() const;

  // Scrolls to the wall, redraws it and reports the change on a banner.
  void addLevelChange(Sequence& show, const WallChange& change) const;

 private:
  Node anchor(int square) const { return board_[concat("_gCity/g", square)]; }
  Node wall(int square) const { return anchor(square)["imgWall/gWall"]; }
  void drawLevel(int square, int level) const;
  void showLevelChange(const WallChange& change, Callback done) const;

  const Prefab board_;
};

}  // namespace defendCity
