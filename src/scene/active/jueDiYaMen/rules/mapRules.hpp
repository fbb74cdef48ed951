#pragma once

#include <array>
#include <cstdint>
#include <optional>

// Where the alliance map puts each alliance and where it scrolls to. Pure.
namespace jueDiYaMen::allianceMap {

constexpr int perPage = 10;
constexpr double pageWidth = 750;

struct Slot {
  double x, y;
};
// Page-local places of a page's ten alliances, in list order.
constexpr std::array<Slot, perPage> slots{{{125, 306},
                                           {500, 248},
                                           {125, 545},
                                           {375, 424},
                                           {250, 723},
                                           {500, 605},
                                           {125, 902},
                                           {625, 783},
                                           {250, 1077},
                                           {625, 1020}}};

int pageCount(int alliances);
// The slot, 1 to 10, of the alliance at `index` (from 1) of the list.
int slotOf(int index);
// 0 in ruins; otherwise 1 to 3 by strength.
int buildingClass(double strength, int64_t survivors);
// The content offset that centres the alliance at `index`, before clamping.
double centringOffset(int index);
// Where the map scrolls to show that alliance: 0 at the left end, never past the right end.
double targetOffset(int index, int alliances);
// The own alliance's index after a build: where it was `found`; when no row is its own, 1, or the index
// before the build where the map keeps it.
int ownIndexAfter(std::optional<int> found, int before, bool keepsLast);

}  // namespace jueDiYaMen::allianceMap
