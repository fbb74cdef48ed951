#include "scene/active/areaImperial/release.hpp"

namespace areaImperial {

std::string Release::code(int operation) const {
  return prefix + std::string(operation < 10 ? "0" : "") + std::to_string(operation) + suffix;
}

const Release firstRelease{
    .activeType = 402,
    .scene = "active.areaImperialView",
    .prefix = "0801",
    .suffix = "_RC",
    .claim = "010112_RC",
    .shopSetsGold = true,
};

const Release secondRelease{
    .activeType = 414,
    .scene = "active.newAreaImperialView",
    .prefix = "1801",
    .suffix = "_GC",
    .claim = "200501",
    .isByUserID = true,
    .sendsCanJoin = true,
    .hasFiefBonus = true,
};

}  // namespace areaImperial
