#pragma once

namespace country {

// 1 an edict of `edictKind` issued, 2 accepted, 3 refused: a banner over everything for two seconds.
void showEdictStateNotice(int kind, int edictKind = 0);

}  // namespace country
