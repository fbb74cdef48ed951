/*
 * Gives the contest's lists one prefab module, one set of podium colours and one score format.
 */
#include "scene/shared/contest/listLines.hpp"

#include "cUI/gColor.hpp"
#include "util/numlib.hpp"

namespace contest {

PrefabModule listFabs() { return gFabsMgr("shared.contest.listFabs"); }

// With 0, 1 or 2 lines built, the next is red, deep yellow or green; from the fourth on there is
// no special colour.
std::optional<Color> podiumColor(const std::vector<rankStrip::Line>& lines) {
  constexpr Color podium[] = {gColor::red, gColor::deepYellow, gColor::green};
  return lines.size() < std::size(podium) ? std::optional(podium[lines.size()]) : std::nullopt;
}

std::string fullScore(int64_t score) { return numlib::greaterToY(score, 1e12); }

}  // namespace contest
