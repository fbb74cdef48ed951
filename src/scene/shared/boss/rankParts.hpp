/*
 * Declares the piece builder and the place text that the rank screens share.
 */
#pragma once

#include "cUI/prefab.hpp"
#include "scene/shared/boss/rankPanels.hpp"

namespace boss {

Prefab createRankPiece(std::string_view builder, const Value& with = {});
std::string placeText(const Rank& rank);

}  // namespace boss
