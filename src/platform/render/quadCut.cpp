#include "platform/render/quadCut.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>

namespace render {
namespace {

// Of a texel, between what a float holds of a place on a page and what the driver interpolates.
constexpr double texelTolerance = 1e-3;

// An upright quad, drawn as a picture is: by its corners, from the top left clockwise, a texel to a pixel.
bool isTexelForPixel(const Vertex* c, int width, int height) {
  const bool isLevel = c[0].y == c[1].y && c[2].y == c[3].y && c[0].x == c[3].x && c[1].x == c[2].x;
  const bool isUvLevel = c[0].v == c[1].v && c[2].v == c[3].v && c[0].u == c[3].u && c[1].u == c[2].u;
  const bool isForward = c[0].x < c[2].x && c[0].y < c[2].y && c[0].u < c[2].u && c[0].v < c[2].v;
  return isLevel && isUvLevel && isForward &&
         std::abs(c[2].x - c[0].x - (c[2].u - c[0].u) * width) < texelTolerance &&
         std::abs(c[2].y - c[0].y - (c[2].v - c[0].v) * height) < texelTolerance;
}

bool isOneColour(const Vertex* c) {
  return std::all_of(c + 1, c + 4, [&](const Vertex& corner) {
    return std::memcmp(&corner.color, &c[0].color, sizeof(Pixel)) == 0 && corner.grey == c[0].grey;
  });
}

bool isWhole(double at) { return std::abs(at - std::round(at)) < texelTolerance; }

// Upright, from any corner round, sampling one point.
bool isUprightPoint(const Vertex* c) {
  const bool isUpright = (c[0].y == c[1].y && c[2].y == c[3].y && c[0].x == c[3].x && c[1].x == c[2].x) ||
                         (c[0].x == c[1].x && c[2].x == c[3].x && c[0].y == c[3].y && c[1].y == c[2].y);
  return isUpright && std::all_of(c + 1, c + 4, [&](const Vertex& corner) {
           return corner.u == c[0].u && corner.v == c[0].v;
         });
}

double along(double at, double from, double to, double toFrom, double toTo) {
  return toFrom + (at - from) / (to - from) * (toTo - toFrom);
}

// The part of an upright quad within that box, with texels and colours as the whole has them there.
Corners partOf(const Vertex* c, double left, double top, double right, double bottom) {
  const Vertex &first = c[0], &last = c[2];
  const auto corner = [&](double x, double y) {
    const auto u = x == last.x ? last.u : along(x, first.x, last.x, first.u, last.u);
    const auto v = y == last.y ? last.v : along(y, first.y, last.y, first.v, last.v);
    return Vertex{static_cast<float>(x), static_cast<float>(y), static_cast<float>(u),
                  static_cast<float>(v), first.color,           first.grey};
  };
  return {corner(left, top), corner(right, top), corner(right, bottom), corner(left, bottom)};
}

// Those of its parts that lie around a box inside it: above and below across its width, then beside.
std::vector<Corners> partsAround(const Vertex* c, double left, double top, double right, double bottom) {
  const Vertex &first = c[0], &last = c[2];
  std::vector<Corners> parts;
  if (top > first.y) parts.push_back(partOf(c, first.x, first.y, last.x, top));
  if (bottom < last.y) parts.push_back(partOf(c, first.x, bottom, last.x, last.y));
  if (left > first.x) parts.push_back(partOf(c, first.x, top, left, bottom));
  if (right < last.x) parts.push_back(partOf(c, right, top, last.x, bottom));
  return parts;
}

}  // namespace

bool isOnTexelCentres(const Vertex* corners, int width, int height) {
  const Vertex& first = corners[0];
  const bool isPoint = std::all_of(corners + 1, corners + 4, [&](const Vertex& corner) {
    return corner.u == first.u && corner.v == first.v;
  });
  if (isPoint) return isWhole(first.u * width - 0.5) && isWhole(first.v * height - 0.5);
  return isTexelForPixel(corners, width, height) && isWhole(first.u * width - first.x) &&
         isWhole(first.v * height - first.y);
}

Reach reachOf(const Vertex* corners) {
  Reach reach;
  for (int at = 0; at < 4; ++at) {
    const Vertex& corner = corners[at];
    reach.pixels.include(Point{corner.x, corner.y});
    reach.uv.include(Point{corner.u, corner.v});
    reach.isWhole = reach.isWhole && corner.color.a == 255;
    reach.isPoint = reach.isPoint && corner.u == corners[0].u && corner.v == corners[0].v;
  }
  return reach;
}

TexelBox texelsOf(const Bounds& uv, int width, int height) {
  const auto texel = [](double at, int size) {
    return std::clamp(static_cast<int>(std::floor(at * size - 0.5)), 0, size - 1);
  };
  return {texel(uv.xMin, width), texel(uv.yMin, height), std::min(texel(uv.xMax, width) + 1, width - 1),
          std::min(texel(uv.yMax, height) + 1, height - 1)};
}

std::optional<Cut> cutMiddle(const Vertex* c, const TexelBox& box, int inset, int width, int height) {
  // Drawn larger or smaller, the pieces would sample their seams a rounding away from where the whole does.
  if (!isTexelForPixel(c, width, height) || !isOneColour(c)) return {};
  const Vertex &first = c[0], &last = c[2];
  // A sample from texel t's far edge to texel t' 's near edge reads texels t to t' only.
  const double uFrom = (box.xMin + inset + 1.0) / width, uTo = static_cast<double>(box.xMax - inset) / width;
  const double vFrom = (box.yMin + inset + 1.0) / height,
               vTo = static_cast<double>(box.yMax - inset) / height;
  const double left = std::max<double>(first.x, std::ceil(along(uFrom, first.u, last.u, first.x, last.x)));
  const double right = std::min<double>(last.x, std::floor(along(uTo, first.u, last.u, first.x, last.x)));
  const double top = std::max<double>(first.y, std::ceil(along(vFrom, first.v, last.v, first.y, last.y)));
  const double bottom = std::min<double>(last.y, std::floor(along(vTo, first.v, last.v, first.y, last.y)));
  if (right - left < leastCoveringSide || bottom - top < leastCoveringSide) return {};
  return Cut{partsAround(c, left, top, right, bottom), partOf(c, left, top, right, bottom)};
}

std::optional<std::vector<Corners>> cutAround(const Vertex* c, const Bounds& hidden, int width, int height) {
  if (!isOneColour(c)) return {};
  Corners upright;
  if (isUprightPoint(c)) {
    // Of one point, whichever corner it starts from: its parts go from the top left.
    const auto [left, right] = std::minmax({c[0].x, c[2].x});
    const auto [top, bottom] = std::minmax({c[0].y, c[2].y});
    upright = {c[0], c[0], c[0], c[0]};
    std::tie(upright[0].x, upright[0].y, upright[1].x, upright[1].y) = std::tuple(left, top, right, top);
    std::tie(upright[2].x, upright[2].y, upright[3].x, upright[3].y) =
        std::tuple(right, bottom, left, bottom);
    c = upright.data();
  } else if (!isTexelForPixel(c, width, height) || !isOnTexelCentres(c, width, height)) {
    return {};
  }
  const Vertex &first = c[0], &last = c[2];
  return partsAround(c, std::max<double>(first.x, hidden.xMin), std::max<double>(first.y, hidden.yMin),
                     std::min<double>(last.x, hidden.xMax), std::min<double>(last.y, hidden.yMax));
}

}  // namespace render
