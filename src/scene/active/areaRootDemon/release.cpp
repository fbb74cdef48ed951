/*
 * Fills in the event's two releases: activity type, scene, request codes and the switches by which
 * the shared model tells them apart.
 */
#include "scene/active/areaRootDemon/release.hpp"

namespace areaRootDemon {

// The fifteen codes follow the fifteen entries of `Op` before `opCount`, so a new `Op` needs its
// code at the same place in both releases.
const Release firstRelease{
    .activeType = 401,
    .scene = "active.areaRootDemonView",
    .codes = {"070100_RC", "070101_RC", "070102_RC", "070103_RC", "070104_RC", "070105_RC", "070106_RC",
              "070107_RC", "070108_RC", "070109_RC", "070110_RC", "070111_RC", "010112_RC", "070115_RC",
              "070116_RC"},
    .own = {.shopSendsGold = true, .boughtGoldInInfo = true},
};

const Release secondRelease{
    .activeType = 413,
    .scene = "active.newAreaRootDemonView",
    .codes = {"170000_GC", "170001_GC", "170002_GC", "170003_GC", "170004_GC", "170005_GC", "170006_GC",
              "170007_GC", "170008_GC", "170009_GC", "170010_GC", "170011_GC", "200501", "170013_GC",
              "170014_GC"},
    .isByUserID = true,
    .own = {.hasFiefBonus = true, .sendsCanJoin = true},
};

}  // namespace areaRootDemon
