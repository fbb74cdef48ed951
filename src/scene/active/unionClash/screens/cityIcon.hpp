#pragma once

#include "platform/display/node.hpp"

namespace unionClash {

class UnionClashViewModel;

// Where a city is drawn: on the map, on a coalition page, in the naming popup, in a coalition's cities.
enum class IconVariant : int { map = 1, page = 2, naming = 3, coalition = 4 };

struct CityIconOptions {
  int64_t unionID = 0;
  int cityID = 1;
  IconVariant variant = IconVariant::map;
  double scale = 1;
  // The imperial art, or the border art; by default by the city.
  std::optional<bool> isImperialArt;
};

// A group centred on the building.
Node createCityIcon(const UnionClashViewModel& model, const CityIconOptions& options);

}  // namespace unionClash
