#pragma once

#include "scene/active/refute/screens/scene.hpp"

namespace refute {

// A member's tile as the war map gave it to the card.
struct TileParams {
  int side = 1;  // 1 the shown alliance, 2 its opponent
  int64_t userID = 0;
  int64_t area = 0;
  bool isPinned = false;
};

// The name of a post, from the alliance table.
std::string postName(int post);
// Full hit points of a post; 0 for a post the configuration lacks.
int64_t fullBloodOf(const RefuteViewModel& model, int post);
// One character a line, for the upright post plates.
std::string verticalText(const std::string& text);
// The name of a morale kind.
std::string moraleName(int kind);

// The member card over the war map; `onClose` runs once it is closed.
void openMemberCard(const StagePtr& scene, Node host, const TileParams& tile, Callback onClose);

}  // namespace refute
