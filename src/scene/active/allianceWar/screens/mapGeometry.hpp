#pragma once

#include <vector>

#include "platform/display/geometry.hpp"

// Where the territory map puts things. The map is a row of tall pages; every page holds six seats, one an
// alliance, and each seat its tiles (regions). Pure, so that a table tests it.
namespace allianceWar {

constexpr double pageWidth = 769, pageHeight = 2668;
constexpr int gridColumns = 5, gridRows = 52, seatsPerPage = 6, maxTilesPerSeat = 25;
// A page's grid is staggered: even rows sit half a tile to the left.
extern const double tileWidth, tileHeight;

struct GridCell {
  int column = 0, row = 0;
  bool operator==(const GridCell&) const = default;
  // Row by row from 1.
  int number() const { return (row - 1) * gridColumns + column; }
};

// From the page's centre.
Point cellCentre(GridCell cell);

// A tile of a seat, numbered within the seat in reading order, and its global number: the map position.
struct MapTile {
  int position = 0, seat = 0, tile = 0;
  GridCell cell;
  bool operator==(const MapTile&) const = default;
};

// `startRegions` is what every alliance begins with.
int tilesPerSeat(int startRegions);
// No page without regions; else a spare page beyond the last seat.
int pageCount(int regionRows);
int pageOf(int position, int tilesPerSeat);
// Within its seat, from 1.
int tileNumber(int position, int tilesPerSeat);
MapTile tileAt(int seat, int tile, int tilesPerSeat);
// The seat's middle: tile 13 for an odd row, tile 12 for an even one.
GridCell seatCentre(int seat);

// Every tile of the page's six seats.
std::vector<MapTile> pageTiles(int page, int tilesPerSeat);
// The tiles of the neighbouring pages that straddle this page's edges, each in the cell it takes here.
std::vector<MapTile> boundaryTiles(int page, int pageCount, int tilesPerSeat, int startRegions);

// On a layer whose origin is the first page's centre, pages side by side. `lastSeat` is the last that a road
// may lead to: that of the map's last page, or of the last alliance where the alliances reach further.
Point placeOnMap(int position, int tilesPerSeat, int lastSeat);

}  // namespace allianceWar
