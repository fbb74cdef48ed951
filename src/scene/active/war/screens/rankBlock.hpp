#pragma once

#include "cUI/prefab.hpp"
#include "scene/active/war/screens/panels.hpp"

namespace war {

// The colours of the ranking's rows.
inline constexpr uint32_t inContention = 0xFFFFFF, out = 0x696969, waiting = 0x9C9C9A,
                          ownInContention = 0x8CEBFF;

// A row's colour by its place: in contention, waiting for the promotion, or out.
uint32_t rowColor(int place, int64_t wins, const TimeStatus& status, int finalRoundWin);

// The ranking with the pinned own row, rebuilt into `block` as a whole; its rows open match cards over
// `view`.
void buildRankBlock(Node block, Node view, const WarModel& model);

}  // namespace war
