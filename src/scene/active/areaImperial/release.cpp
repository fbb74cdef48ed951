/*
 * Holds the constant data by which the same code serves either release. A code's position is its
 * `Op` value, so the empty string at position 7 must stay, or `shop` and the operations after it
 * would take the wrong codes.
 */
#include "scene/active/areaImperial/release.hpp"

namespace areaImperial {

const Release firstRelease{
    .activeType = 402,
    .scene = "active.areaImperialView",
    .codes = {"080100_RC", "080101_RC", "080102_RC", "080103_RC", "080104_RC", "080105_RC", "080106_RC", "",
              "080108_RC", "080109_RC", "080110_RC", "080111_RC", "080112_RC", "080113_RC"},
    .own = {.claim = "010112_RC", .shopSetsGold = true},
};

// Flags left out keep their defaults, so `shopSetsGold` is false here.
const Release secondRelease{
    .activeType = 414,
    .scene = "active.newAreaImperialView",
    .codes = {"180100_GC", "180101_GC", "180102_GC", "180103_GC", "180104_GC", "180105_GC", "180106_GC", "",
              "180108_GC", "180109_GC", "180110_GC", "180111_GC", "180112_GC", "180113_GC"},
    .isByUserID = true,
    .own = {.claim = "200501", .sendsCanJoin = true, .hasFiefBonus = true},
};

}  // namespace areaImperial
