/*
 * Checks the arithmetic behind a paged alliance map: where tiles and cities lie, and how drags
 * move what shows. The geometry cases go from a seat or position to a grid cell and on to a point
 * on a page 769 wide; the city cases put cities on the same positions. The scrolling cases drive
 * one object in order: finger points or an aim go in, frame() applies them, and the window's first
 * page and offset are read after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "scene/active/allianceWar/rules/cityPlacement.hpp"
#include "scene/active/allianceWar/screens/mapGeometry.hpp"
#include "scene/active/allianceWar/screens/mapScroll.hpp"

namespace allianceWar {
namespace {

// Tiles per seat. Positions run through the seats from 1, as (seat - 1) * 25 + tile, so seat 7,
// tile 13 is 163.
constexpr int n = 25;

TEST(MapGeometry, CellsFollowTheStaggeredGrid) {
  EXPECT_NEAR(tileWidth, 192.05, 0.01);
  EXPECT_NEAR(tileHeight, 103.99, 0.01);
  // Columns are 192.05 apart and rows about 52, half a tile height. Even rows start half a tile
  // further left than odd ones, so {5, 4} lies at -287.275 - 96.025 + 4 * 192.05 = 384.9.
  const std::pair<GridCell, Point> cases[] = {{{1, 1}, {-287.275, -1288.2}},
                                              {{2, 2}, {-191.250, -1236.2}},
                                              {{3, 15}, {96.825, -560.25}},
                                              {{5, 4}, {384.9, -1132.2}}};
  for (const auto& [cell, centre] : cases) {
    EXPECT_NEAR(cellCentre(cell).x, centre.x, 0.01) << cell.column << "," << cell.row;
    EXPECT_NEAR(cellCentre(cell).y, centre.y, 0.05) << cell.column << "," << cell.row;
  }
  // Cells count along the row, five to a row: (2 - 1) * 5 + 3 = 8.
  EXPECT_EQ((GridCell{3, 2}).number(), 8);
}

TEST(MapGeometry, SeatsAndTheirTiles) {
  // Seat 1 sits on page 1's layout at (2, 8), an even row; seat 2 at (3, 15); seat 7 starts page 2's layout.
  const std::tuple<int, int, MapTile> cases[] = {
      {1, 1, {1, 1, 1, {1, 5}}},     {1, 12, {12, 1, 12, {2, 8}}},    {1, 13, {13, 1, 13, {3, 8}}},
      {1, 25, {25, 1, 25, {4, 11}}}, {2, 13, {38, 2, 13, {3, 15}}},   {2, 12, {37, 2, 12, {2, 15}}},
      {7, 13, {163, 7, 13, {2, 7}}}, {13, 13, {313, 13, 13, {3, 6}}}, {20, 4, {479, 20, 4, {5, 12}}}};
  for (const auto& [seat, tile, expected] : cases)
    EXPECT_EQ(tileAt(seat, tile, n), expected) << seat << "/" << tile;
  // A damaged answer's seat, tile or position before the first is drawn at the first.
  EXPECT_EQ(tileAt(0, 0, n).cell, tileAt(1, 1, n).cell);
  // Seat and tile are clamped separately: -3 rises to seat 1 while 40 drops to tile 25.
  EXPECT_EQ(tileAt(-3, 40, n).cell, tileAt(1, 25, n).cell);
  EXPECT_EQ(placeOnMap(std::numeric_limits<int>::min(), n, 18), placeOnMap(1, n, 18));
  // One past the last seat is drawn at its last tile (seat 18, tile 25: cell 4/46 of the third page), so its
  // road stays within the map.
  const GridCell lastCell{4, 46};
  // Eighteen seats fill three pages of six, so the third page adds two page widths to the cell's
  // own x.
  EXPECT_EQ(placeOnMap(450, n, 18), (Point{cellCentre(lastCell).x + 2 * 769, cellCentre(lastCell).y}));
  EXPECT_EQ(placeOnMap(451, n, 18), placeOnMap(450, n, 18));
  EXPECT_EQ(placeOnMap(std::numeric_limits<int>::max(), n, 18), placeOnMap(450, n, 18));
  // No seats at all counts as one, which makes 25 the last position.
  EXPECT_EQ(placeOnMap(200, n, 0), placeOnMap(25, n, 0));
  EXPECT_EQ(pageTiles(2, n).size(), 150u);
  EXPECT_EQ(pageTiles(2, n).front().position, 151);
}

TEST(MapGeometry, PagesAndPositions) {
  // Six rows fill a page and one spare page follows, so 7 rows give three. Without rows there is
  // no spare page either.
  for (const auto& [rows, pages] : {std::pair{0, 0}, {1, 2}, {6, 2}, {7, 3}, {13, 4}})
    EXPECT_EQ(pageCount(rows), pages) << rows;
  // 488 is 3 * 150 + 38, hence page 4, and 38 is 25 + 13, hence tile 13 of its seat.
  for (const auto& [position, page, tile] : {std::tuple{1, 1, 1}, {150, 1, 25}, {151, 2, 1}, {488, 4, 13}}) {
    EXPECT_EQ(pageOf(position, n), page) << position;
    EXPECT_EQ(tileNumber(position, n), tile) << position;
  }
  EXPECT_EQ(tilesPerSeat(5), 5);
  EXPECT_EQ(tilesPerSeat(40), 25);
}

TEST(MapGeometry, BoundaryTilesStraddleBothPages) {
  // Page 2's first seat has its middle in odd row 7: its long rows 4, 6, 8 and 10 start in column 1.
  std::vector<MapTile> onFirst = boundaryTiles(1, 2, n, n);
  ASSERT_EQ(onFirst.size(), 4u) << "no other seat of page 2 reaches column 1 in an even row";
  EXPECT_EQ(onFirst[0], (MapTile{151, 7, 1, {5, 4}}));
  EXPECT_EQ(onFirst[1], (MapTile{158, 7, 8, {5, 6}}));
  // Page 1's second seat (middle (3, 15)) reaches column 5 in rows 12 to 18; they show on page 2 in column 1.
  const std::vector<MapTile> onSecond = boundaryTiles(2, 3, n, n);
  const auto fromFirst = std::ranges::find(onSecond, 29, &MapTile::position);
  ASSERT_NE(fromFirst, onSecond.end());
  EXPECT_EQ(fromFirst->cell, (GridCell{1, 12}));
  for (const MapTile& tile : boundaryTiles(1, 2, n, 5)) EXPECT_LE(tile.tile, 5);
  EXPECT_TRUE(boundaryTiles(1, 1, n, n).empty()) << "a single page has no neighbour";
}

TEST(MapGeometry, PlacesOnTheRoadLayerRepeatEveryThreePages) {
  const Point first = placeOnMap(38, n, 24);
  EXPECT_NEAR(first.x, 96.825, 0.01);
  EXPECT_NEAR(first.y, -560.25, 0.05);
  // Page 4 repeats page 1's layout, so 488 has the cell of 38. With 24 seats the last position is
  // 600, so neither is clamped.
  const Point fourth = placeOnMap(38 + 3 * 150, n, 24);
  EXPECT_NEAR(fourth.x, first.x + 3 * 769, 1e-9);
  EXPECT_EQ(fourth.y, first.y);
  EXPECT_NEAR(placeOnMap(163, n, 24).x, cellCentre({2, 7}).x + 769, 1e-9);
}

// An order is a permutation of -12 to 12 in three groups: five fixed offsets, eight shuffled among
// themselves, then the other twelve. Sorting before the comparison checks a group's members
// without tying the test to one shuffle.
TEST(CityPlacement, OffsetOrdersAreFixedThenShuffledPerGroup) {
  const OffsetOrders orders = offsetOrders(1700000000);
  for (const std::vector<int>& order : orders) {
    ASSERT_EQ(order.size(), 25u);
    EXPECT_EQ(std::vector(order.begin(), order.begin() + 5), (std::vector{0, -8, -6, 6, 8}));
    std::vector middle(order.begin() + 5, order.begin() + 13);
    std::ranges::sort(middle);
    EXPECT_EQ(middle, (std::vector{-7, -4, -3, -1, 1, 3, 4, 7}));
    std::vector all = order;
    std::ranges::sort(all);
    std::vector<int> expected(25);
    std::iota(expected.begin(), expected.end(), -12);
    EXPECT_EQ(all, expected);
  }
  EXPECT_EQ(offsetOrders(1700000000), orders) << "the same event orders alike";
}

std::vector<City> citiesOf(const std::map<int, City>& cities, int alliance) {
  std::vector<City> found;
  for (const auto& [tile, city] : cities)
    if (city.alliancePosition == alliance) found.push_back(city);
  return found;
}

TEST(CityPlacement, OneCityPerRegionsPerCityWithinBounds) {
  const CityRules rules{.startRegions = 5, .regionsPerCity = 5, .iStart = 1700000000};
  // The count is regions / 5 rounded down and held between 1 and 5: 12 gives 2, 3 and 0 still give
  // the main city, 60 stops at 5.
  for (const auto& [regions, count] : {std::pair{12, 2}, {3, 1}, {0, 1}, {25, 5}, {60, 5}}) {
    const auto cities = placeCities({{.position = 38, .allianceID = 17, .regions = regions}}, {}, 13, rules);
    EXPECT_EQ(citiesOf(cities, 38).size(), static_cast<size_t>(count)) << regions;
    ASSERT_TRUE(cities.contains(38));
    EXPECT_EQ(cities.at(38).isMain(), true);
    EXPECT_EQ(cities.at(38).scale, 0.55);
    EXPECT_EQ(cities.at(38).picture, regions == 0 ? 0 : 8) << "alliance 17 takes picture 8; none burns";
  }
  const auto two = placeCities({{.position = 38, .allianceID = 17, .regions = 12}}, {}, 13, rules);
  // A city stands at the alliance's position less an offset, from the order chosen by position
  // modulo 5. Index 1 is the fixed -8, so the second city is on 38 + 8 = 46.
  const int second = 38 - offsetOrders(rules.iStart)[38 % 5][1];
  ASSERT_TRUE(two.contains(second));
  EXPECT_EQ(two.at(second).number, 2);
  EXPECT_EQ(two.at(second).scale, 0.8);
}

TEST(CityPlacement, APositionBelowZeroTakesTheOrderOfItsRemainderAboveZero) {
  const CityRules rules{.startRegions = 5, .regionsPerCity = 5, .iStart = 1700000000};
  const auto cities = placeCities({{.position = -7, .allianceID = 17, .regions = 12}}, {}, -2, rules);
  // In C++ -7 % 5 is -2, which would index before the array, so the order is the one at 3. The
  // city's tile is -7 + 8 = 1.
  const int second = -7 - offsetOrders(rules.iStart)[3][1];
  ASSERT_TRUE(cities.contains(-7));
  ASSERT_TRUE(cities.contains(second)) << "-7 mod 5 is 3";
  EXPECT_EQ(cities.at(second).number, 2);
  EXPECT_EQ(offsetOrders(std::numeric_limits<int64_t>::max()).front().size(), 25u);
  // Taking a positive offset from the lowest int would overflow; an alliance there gets no city.
  const int farAway = std::numeric_limits<int>::min();
  EXPECT_TRUE(
      placeCities({{.position = farAway, .allianceID = 17, .regions = 12}}, {}, farAway, rules).empty())
      << "a position off any map";
}

TEST(CityPlacement, OwnCitiesStandOnOwnTilesOnly) {
  const CityRules rules{.startRegions = 5, .regionsPerCity = 5, .iStart = 1700000000};
  const int home = 13, second = home - offsetOrders(rules.iStart)[home % 5][1];
  const CityAlliance own{.position = home, .allianceID = 4, .regions = 10, .isOwn = true};

  const auto onOwn = placeCities({own}, {home, second}, home, rules);
  EXPECT_EQ(onOwn.at(second).number, 2) << "its own place is an own tile";

  // Its place is not the alliance's: it moves to a free own tile near home, the same one every time.
  const std::set<int> lands{home, 7, 18, 40};
  const auto moved = placeCities({own}, lands, home, rules);
  const std::vector<City> mine = citiesOf(moved, home);
  ASSERT_EQ(mine.size(), 2u);
  EXPECT_FALSE(moved.contains(second));
  const auto at = std::ranges::find_if(moved, [](const auto& entry) { return entry.second.number == 2; });
  // Tiles 7 and 18 are 6 and 5 away from home, 40 is 27 away. Either near one is accepted.
  EXPECT_TRUE(at->first == 7 || at->first == 18) << at->first << " is near home, not the far tile";
  EXPECT_EQ(placeCities({own}, lands, home, rules), moved);

  EXPECT_EQ(citiesOf(placeCities({own}, {home}, home, rules), home).size(), 1u) << "no free own tile";
}

TEST(CityPlacement, AnotherAlliancesMainCityTakesAnOwnTile) {
  const CityRules rules{.startRegions = 5, .regionsPerCity = 5, .iStart = 9};
  // The own alliance holds tile 38, where the other keeps its main city, and tile 20, where the other has a
  // further city: that one is the own's now and is cleared for the own's second city.
  const int otherSecond = 38 - offsetOrders(rules.iStart)[38 % 5][1];
  // Five regions give the own alliance its main city alone. The other's ten give two, on 38 and 38
  // + 8 = 46, both own tiles: the main city stays and the further one goes.
  const auto cities = placeCities({{.position = 13, .allianceID = 1, .regions = 5, .isOwn = true},
                                   {.position = 38, .allianceID = 2, .regions = 10}},
                                  {13, 38, otherSecond}, 13, rules);
  EXPECT_EQ(cities.at(38).alliancePosition, 38);
  EXPECT_FALSE(cities.contains(otherSecond)) << "a leftover own tile carries no other city";
}

// --- Scrolling

// Swipes from x 400 by `dx` in `ms` and runs frames while the map still glides; gives the frames and the
// distance the map went on after the finger left.
std::pair<int, double> fling(MapScroll& scroll, double dx, int64_t ms) {
  scroll.began({400, 600}, 1000);
  scroll.moved({400 + dx, 600});
  scroll.frame();
  // Taking off the pages before the window gives a place that paging leaves alone. A drag of 200
  // and a glide of 765 cover more than a page, so h by itself would jump by 769 on the way.
  const double before = scroll.h() - 769 * (scroll.start() - 1);
  scroll.ended({400 + dx, 600}, 1000 + ms);
  int frames = 0;
  while (std::abs(scroll.velocity()) > 0.4 && frames < 10000) {
    scroll.frame();
    ++frames;
  }
  return {frames, before - (scroll.h() - 769 * (scroll.start() - 1))};
}

TEST(MapScroll, QuickSwipesFlingAndSlowDown) {
  MapScroll scroll(40, n);
  scroll.began({400, 600}, 0);
  scroll.ended({200, 600}, 250);
  EXPECT_EQ(scroll.velocity(), -16);
  MapScroll gliding(40, n);
  const auto [frames, distance] = fling(gliding, -200, 250);
  // The numbers fit a velocity cut by 2 per cent before each frame's move: 16 * 0.98^183 is about
  // 0.397, the first value not above 0.4, and the steps add up to about 764.6.
  EXPECT_EQ(frames, 183);
  EXPECT_NEAR(distance, 765, 1);

  // At 300 ms the drag is too slow to fling, and 0 ms leaves no time to divide by.
  for (const int64_t ms : {300, 0}) {
    MapScroll still(40, n);
    EXPECT_EQ(fling(still, -200, ms).first, 0) << ms << " ms";
  }
  MapScroll down(40, n);
  down.began({400, 600}, 0);
  down.ended({400, 900}, 100);
  EXPECT_EQ(down.velocity(), 0) << "vertical drags never fling";
}

TEST(MapScroll, DragsStopAtTheOuterEdges) {
  MapScroll scroll(4, n);
  scroll.began({100, 600}, 0);
  scroll.moved({300, 600});
  FrameStep step = scroll.frame();
  EXPECT_EQ(scroll.h(), 0);
  EXPECT_TRUE(step.hidesLeft);
  EXPECT_FALSE(step.showsArrows);

  // Moves count from the previous point, so 50 back leaves the edge at once instead of first
  // making up the 200 it swallowed.
  scroll.moved({250, 600});
  EXPECT_TRUE(scroll.frame().showsArrows);

  // Thirteen alliances, four pages: the window goes 1-2, 2-3, 3-4 and no further.
  std::vector<int> windows{scroll.start()};
  for (double x = 200; x > -3000; x -= 50) {
    scroll.moved({x, 600});
    step = scroll.frame();
    if (step.paging == FrameStep::Paging::advance) windows.push_back(scroll.start());
  }
  EXPECT_EQ(windows, (std::vector{1, 2, 3}));
  EXPECT_EQ(scroll.h(), leftmost);
  EXPECT_TRUE(step.hidesRight);
  EXPECT_EQ(scroll.v(), highest) << "sideways drags leave the height";
}

TEST(MapScroll, PagingKeepsWhatShows) {
  MapScroll scroll(4, n);
  scroll.began({400, 600}, 0);
  scroll.moved({400 + leftmost - 30, 600});
  EXPECT_EQ(scroll.frame().paging, FrameStep::Paging::advance);
  EXPECT_EQ(scroll.start(), 2);
  // h counts from the window's first page and roadX from page 1. Advancing adds 769 to h so that
  // nothing jumps on screen, while roadX keeps its value.
  EXPECT_EQ(scroll.h(), leftmost - 30 + 769) << "the second page stays where it was";
  EXPECT_EQ(scroll.roadX(), leftmost - 30);
  scroll.moved({400 + leftmost - 30 + 800, 600});
  EXPECT_EQ(scroll.frame().paging, FrameStep::Paging::back);
  EXPECT_EQ(scroll.start(), 1);
  EXPECT_EQ(scroll.h(), leftmost - 30 + 800);
}

TEST(MapScroll, WindowsOpenOnTheirTarget) {
  // A target's page normally starts the window. A twinkling tile that leans over its page's left
  // edge needs the page before it too, so 151 then opens on 1. Position 460 is on page 4 of 4 and
  // falls back to page 1.
  const std::tuple<WindowRequest, int> cases[] = {
      {{.goToID = 38}, 1},
      {{.goToID = 151}, 2},
      {{.goToID = 151, .isTwinkle = true}, 1},  // tile 1 leans left
      {{.goToID = 153, .isTwinkle = true}, 2},  // tile 3 does not
      {{.goToID = 1, .isTwinkle = true}, 1},    // never before page 1
      {{.goToID = 460}, 1},                     // the spare last page is never a window's first
      {{.startPage = 3}, 3}};
  for (const auto& [request, start] : cases) {
    MapScroll scroll(4, n);
    EXPECT_EQ(scroll.openWindow(request), start) << request.goToID.value_or(0);
  }
}

TEST(MapScroll, TargetsCentreTheirTile) {
  MapScroll scroll(4, n);
  scroll.openWindow({.startPage = 2});
  scroll.aimAt(cellCentre({3, 15}));
  scroll.frame();
  // v is 667 - 2668 less the tile's y, here -1440.75. For row 8 below, with y about -924.2, the
  // sum is about -1076.8, past the limit, so v is held there.
  EXPECT_NEAR(scroll.v(), -2668 + 560.25 + 667, 0.05);
  EXPECT_EQ(scroll.h(), 0);
  scroll.aimAt(cellCentre({2, 8}));
  scroll.frame();
  EXPECT_EQ(scroll.v(), highest) << "near the top the map stops at its edge";

  // Half a page from the screen's left edge: on page 3, past the window, which moves on to it.
  scroll.aimAcross(cellCentre({3, 15}), 3);
  EXPECT_EQ(scroll.frame().paging, FrameStep::Paging::advance);
  EXPECT_EQ(scroll.start(), 3);
  // The tile is 96.825 right of its page's middle, and h is the negative of that once the window
  // starts on its page.
  EXPECT_NEAR(scroll.h(), -96.825, 0.01);
}

}  // namespace
}  // namespace allianceWar
