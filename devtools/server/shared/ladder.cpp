/*
 * Makes up the ranking around a player: `ladder` lists the places, and `placeAmong` finds where a
 * score belongs.
 */
#include "server/shared/ladder.hpp"

namespace server {

std::vector<Rung> ladder(int count, int ownPlace, int64_t ownID, int64_t firstRival, int64_t step) {
  std::vector<Rung> rungs;
  for (int place = 1; place <= count; ++place) {
    const bool isOwn = place == ownPlace;
    rungs.push_back({place, isOwn ? ownID : firstRival + step * place, isOwn});
  }
  return rungs;
}

// Only a higher score pushes the player down, so a tie with the rival in place 3 gives place 3.
int placeAmong(int count, int64_t score, int64_t (*rivalScore)(int place)) {
  int place = 1;
  while (place <= count && rivalScore(place) > score) ++place;
  return place;
}

}  // namespace server
