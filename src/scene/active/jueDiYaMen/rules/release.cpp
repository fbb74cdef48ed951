/*
 * Holds the constant data by which the two releases differ, from the activity type and scene to
 * table names and row positions. The codes are positional and follow the numbering of Op, so a
 * code moved or left out shifts the operations after it.
 */
#include "scene/active/jueDiYaMen/rules/release.hpp"

namespace jueDiYaMen {

// isRankWindowed keeps its default of false, so the map fetches the whole ranking before it opens
// an alliance.
const Release firstRelease{
    .activeType = 403,
    .scene = "active.jueDiYaMenView",
    .codes = {"090100_RC", "090101_RC", "090102_RC", "090103_RC", "090104_RC", "090105_RC", "090106_RC",
              "090107_RC", "090108_RC", "090109_RC", "", "090110_RC", "090112_RC", "090115_RC", "090113_RC",
              "090114_RC"},
    .own = {.scheduleTable = "jueDiYaMenTaoTaiConfig",
            .allianceAwardTable = "jueDiYaMenAllianceAward",
            .voucherName = "绝地赛凭证",
            .strengthField = 6,
            .chaseKey = "jueDiYaMen"},
};

// Alliance strength sits at position 7 here, not 6; AllianceRow::from takes the position as an
// argument for this reason.
const Release secondRelease{
    .activeType = 408,
    .scene = "active.newJueDiYaMenView",
    .codes = {"080000_GC", "080001_GC", "080002_GC", "080003_GC", "080004_GC", "080005_GC", "080006_GC",
              "080007_GC", "080008_GC", "080010_GC", "080011_GC", "080013_GC", "080012_GC", "080009_GC",
              "200600", "200601"},
    .isByUserID = true,
    .own = {.scheduleTable = "newJueDiYaMenTaoTaiConfig",
            .allianceAwardTable = "newJueDiYaMenAllianceAward",
            .voucherName = "绝地赛文牒",
            .strengthField = 7,
            .isRankWindowed = true,
            .chaseKey = "newJueDiYaMen"},
};

}  // namespace jueDiYaMen
