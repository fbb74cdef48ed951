#pragma once

#include <map>

#include "cUI/prefab.hpp"

namespace navigateTrade {

constexpr double mapWidth = 5887, mapHeight = 1334;

// The sea map with its 35 cities and their route lines. Each build is a tree of its own.
class SeaChart {
 public:
  SeaChart();

  Prefab root() const { return root_; }
  Node city(int cityID) const;
  Node line(int cityID) const;
  // Counted from 1 on the line of that city; a dead handle past its end.
  Node dash(int cityID, int index) const;
  int dashCount(int cityID) const;
  // Every dash of every line.
  void tintRoutes(Color color) const;
  // The building and the name plate of each city, or of one alone.
  void dressCities(std::optional<int> onlyCityID = {}) const;

 private:
  Prefab root_;
  std::map<int, Node> lines_;
  std::map<int, int> dashCounts_;
};

}  // namespace navigateTrade
