#pragma once

#include "cUI/prefab.hpp"
#include "scene/shared/rankStrip/rankStrip.hpp"

// What the contest's lists have in common.
namespace contest {

PrefabModule listFabs();

// For the line that comes after `lines`: the first three stand out.
std::optional<Color> podiumColor(const std::vector<rankStrip::Line>& lines);

// A score in full for as long as a column can hold it.
std::string fullScore(int64_t score);

}  // namespace contest
