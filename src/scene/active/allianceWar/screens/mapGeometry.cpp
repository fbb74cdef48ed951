#include "scene/active/allianceWar/screens/mapGeometry.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace allianceWar {
namespace {

// The outline: a square of 100 turned a quarter, flattened to 0.55 and stretched to the grid.
const double outlineWidth = 100 * std::sqrt(2.0);

struct Offset {
  int column = 0, row = 0;
};

// Seven rows of four and three, read left to right from the top; the middle row starts one column later when
// the seat's middle lies in an even row, which sits half a tile to the left.
std::vector<Offset> pattern(bool isEvenRow) {
  std::vector<Offset> tiles;
  for (int row = -3; row <= 3; ++row) {
    const bool isLong = row % 2 != 0;
    const int first = isLong || !isEvenRow ? -1 : 0;
    const int last = isLong ? 2 : first + 2;
    for (int column = first; column <= last; ++column) tiles.push_back({column, row});
  }
  return tiles;
}

// By page layout (page mod 3, 0 as 3), the six seat middles.
constexpr std::array<std::array<GridCell, seatsPerPage>, 3> seatLayouts{{
    {{{2, 8}, {3, 15}, {2, 22}, {3, 29}, {2, 36}, {3, 43}}},
    {{{2, 7}, {2, 14}, {3, 21}, {2, 28}, {3, 35}, {2, 42}}},
    {{{2, 6}, {2, 13}, {2, 20}, {2, 28}, {2, 36}, {2, 43}}},
}};

// Wide, for a damaged position at the end of the range.
int ceilDiv(int a, int b) { return static_cast<int>((int64_t{a} + b - 1) / b); }

}  // namespace

const double tileWidth = outlineWidth * 1.358, tileHeight = outlineWidth * 0.55 * 1.337;

Point cellCentre(GridCell cell) {
  const double shift = cell.row % 2 == 0 ? tileWidth / 2 : 0;
  return {-1.5 * tileWidth + 0.8 + (cell.column - 1) * tileWidth - shift,
          -1288.2 + (cell.row - 1) * tileHeight / 2};
}

int tilesPerSeat(int startRegions) { return std::clamp(startRegions, 1, maxTilesPerSeat); }

int pageCount(int regionRows) { return regionRows <= 0 ? 0 : ceilDiv(regionRows, seatsPerPage) + 1; }

int pageOf(int position, int tilesPerSeat) { return ceilDiv(position, seatsPerPage * tilesPerSeat); }

int tileNumber(int position, int tilesPerSeat) {
  const int tile = position % tilesPerSeat;
  return tile == 0 ? tilesPerSeat : tile;
}

GridCell seatCentre(int seat) {
  // A seat before the first (a damaged answer) is drawn at the first.
  seat = std::max(seat, 1);
  const int page = ceilDiv(seat, seatsPerPage);
  return seatLayouts[(page - 1) % 3][(seat - 1) % seatsPerPage];
}

MapTile tileAt(int seat, int tile, int tilesPerSeat) {
  tile = std::clamp(tile, 1, maxTilesPerSeat);
  const GridCell centre = seatCentre(seat);
  const Offset offset = pattern(centre.row % 2 == 0)[tile - 1];
  return {.position = (seat - 1) * tilesPerSeat + tile,
          .seat = seat,
          .tile = tile,
          .cell = {centre.column + offset.column, centre.row + offset.row}};
}

std::vector<MapTile> pageTiles(int page, int tilesPerSeat) {
  std::vector<MapTile> tiles;
  for (int seat = (page - 1) * seatsPerPage + 1; seat <= page * seatsPerPage; ++seat)
    for (int tile = 1; tile <= tilesPerSeat; ++tile) tiles.push_back(tileAt(seat, tile, tilesPerSeat));
  return tiles;
}

std::vector<MapTile> boundaryTiles(int page, int pageCount, int tilesPerSeat, int startRegions) {
  std::vector<MapTile> tiles;
  const auto take = [&](int from, int column, int here) {
    if (from < 1 || from > pageCount) return;
    for (MapTile tile : pageTiles(from, tilesPerSeat)) {
      if (tile.cell.column != column || tile.cell.row % 2 != 0 || tile.tile > startRegions) continue;
      tile.cell.column = here;
      tiles.push_back(tile);
    }
  };
  take(page + 1, 1, gridColumns);
  take(page - 1, gridColumns, 1);
  return tiles;
}

Point placeOnMap(int position, int tilesPerSeat, int lastSeat) {
  // A damaged one before the first tile is drawn at the first, and one past the last seat at that seat's last
  // tile, so that no road runs on far beyond the map.
  const int64_t lastTile = int64_t{std::max(lastSeat, 1)} * tilesPerSeat;
  position = static_cast<int>(std::clamp<int64_t>(position, 1, lastTile));
  const int page = pageOf(position, tilesPerSeat);
  const int onFirstPages = (position - 1) % (3 * seatsPerPage * tilesPerSeat) + 1;
  const MapTile tile =
      tileAt(ceilDiv(onFirstPages, tilesPerSeat), tileNumber(onFirstPages, tilesPerSeat), tilesPerSeat);
  const Point centre = cellCentre(tile.cell);
  return {centre.x + pageWidth * (page - 1), centre.y};
}

}  // namespace allianceWar
