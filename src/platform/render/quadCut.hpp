#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/display/geometry.hpp"
#include "platform/render/renderer.hpp"

namespace render {

// A quad that covers at least this many pixels each way, with opaque texels, goes without blending in a call
// of its own: the driver then leaves out what it hides, tile by tile of 64 pixels.
constexpr double leastCoveringSide = 192;

struct TexelBox {
  int xMin, yMin, xMax, yMax;  // inclusive
  auto operator<=>(const TexelBox&) const = default;
};

struct Reach {
  Bounds pixels, uv;
  bool isWhole = true;  // at full alpha
  bool isPoint = true;  // its corners sample one point
};

Reach reachOf(const Vertex* corners);
// The texels that linear filtering may read for these, in a texture of that size.
TexelBox texelsOf(const Bounds& uv, int width, int height);

// Whether each pixel's centre falls on a texel's centre, or every corner on the same one, in a texture of
// that size: then the nearest texel is all that linear filtering reads, at a quarter of the cost.
bool isOnTexelCentres(const Vertex* corners, int width, int height);

using Corners = std::array<Vertex, 4>;

// The middle of an upright quad, drawn a texel to a pixel, whose texels are opaque inside the frame of
// `inset` of the `box` they lie in, and the pieces of that frame: together they cover the same pixels, and
// the middle samples only what is opaque. None when the middle would be too small to be worth its call.
struct Cut {
  std::vector<Corners> frame;
  Corners middle;
};

std::optional<Cut> cutMiddle(const Vertex* corners, const TexelBox& box, int inset, int width, int height);

// The parts of an upright quad that lie around `hidden`, a box of whole pixels that something drawn later
// writes whatever lies beneath: they give every pixel outside it what the whole gives. Only for one colour of
// one point, or a texel to a pixel on texel centres, where a part samples just what the whole does there.
std::optional<std::vector<Corners>> cutAround(const Vertex* corners, const Bounds& hidden, int width,
                                              int height);

}  // namespace render
