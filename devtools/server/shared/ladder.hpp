#pragma once

#include <cstdint>
#include <vector>

// A ranking made up around the player, for the lists of a ranked activity.
namespace server {

struct Rung {
  int place;
  int64_t userID;
  bool isOwn;
};

// Places 1 to `count`: the player's at `ownPlace` (at none when it is 0), and elsewhere rivals whose ids are
// `firstRival + step * place`.
//   for (const auto& [place, userID, isOwn] : ladder(100, 5, call.account.userID, 30000)) ...
std::vector<Rung> ladder(int count, int ownPlace, int64_t ownID, int64_t firstRival, int64_t step = 1);

// The place of `score` among `count` rivals whose scores fall with their places: after every rival who has
// more, so `count + 1` below them all.
int placeAmong(int count, int64_t score, int64_t (*rivalScore)(int place));

}  // namespace server
