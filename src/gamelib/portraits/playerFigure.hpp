#pragma once

#include "platform/display/node.hpp"

// What a player looks like.
struct PlayerLook {
  int figureID = 1, officeLV = 1, honorID = 0, fashionID = 0;

  static PlayerLook own();
  // A title is worn when no fashion is; 0 is the robe of office.
  int clothID() const { return fashionID != 0 ? fashionID : honorID; }
};

namespace userModel {

class Body : public Handle<Body> {
 public:
  // False for the robe of office, also when it stands in for clothing that is not downloaded yet.
  bool isClothShown() const { return f("cloth").isExist(); }
};

struct HalfBodyOptions {
  PlayerLook look = PlayerLook::own();
  double width = 130, height = 150;
  int maskType = 1;  // 2 is round
};

Body createBody(const PlayerLook& look = PlayerLook::own());
// 150 x 150.
Node createHead(const PlayerLook& look = PlayerLook::own());
// The head cut once more; always in the player's own fashion.
Node createHeadNot(const PlayerLook& look = PlayerLook::own());
Node createHalfBody(const HalfBodyOptions& options = {});
Node createFullBody(int figureID = PlayerLook::own().figureID, int robeLV = 18);

}  // namespace userModel
