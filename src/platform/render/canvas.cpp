#include "platform/render/canvas.hpp"

#include <algorithm>
#include <cmath>

#include "platform/display/font.hpp"
#include "platform/display/object.hpp"

namespace render {
namespace {

constexpr Masks noMasks;
// Touch sensors and blockers have an alpha of 0.01; filling the screen with one would cost much and show
// nothing.
constexpr double faintestAlpha = 0.011;

Quad cornersOf(const Bounds& box, const Matrix& matrix) {
  return {matrix.apply(Point{box.xMin, box.yMin}), matrix.apply(Point{box.xMax, box.yMin}),
          matrix.apply(Point{box.xMax, box.yMax}), matrix.apply(Point{box.xMin, box.yMax})};
}

Pixel premultiplied(Color color, bool isAdditive) {
  const auto byte = [](double level) {
    return static_cast<uint8_t>(level > 0 ? std::min(level, 1.0) * 255 + 0.5 : 0);
  };
  return {byte(color.r * color.a), byte(color.g * color.a), byte(color.b * color.a),
          byte(isAdditive ? 0 : color.a)};
}

Color mix(Color from, Color to, double share) {
  return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share), std::lerp(from.b, to.b, share),
          std::lerp(from.a, to.a, share)};
}

}  // namespace

void Canvas::drawTree(const display::Object& object, const Matrix& view, const Bounds& clip) {
  viewScale_ = view.scale();
  drawObject(object, {.matrix = view, .clip = clip, .masks = &noMasks});
}

void Canvas::drawObject(const display::Object& object, const State& inherited) {
  if (!object.isVisible || inherited.tint.a * object.alpha < faintestAlpha) return;
  State state{inherited.matrix * object.matrix(),
              inherited.tint * object.tint,
              std::max(inherited.grey, object.grey),
              inherited.isAdditive || object.isAdditive,
              inherited.clip,
              inherited.masks};
  state.tint.a *= object.alpha;
  std::optional<Masks> masks;
  const auto ownMasks = [&]() -> Masks& {
    if (!masks) state.masks = &masks.emplace(*inherited.masks);
    return *masks;
  };
  if (object.isClipping) {
    state.clip = state.clip.intersection(state.matrix.apply(object.localBounds()));
    if (state.clip.isEmpty()) return;
    if (!state.matrix.isUpright()) pushMask(ownMasks(), nullptr, state.matrix, object.localBounds());
  }
  if (const auto* mask = object.mask())
    pushMask(ownMasks(), mask->picture, state.matrix * mask->matrix(), mask->area());
  object.draw(*this, state);
  for (const auto& child : object.children()) drawObject(*child, state);
}

void Canvas::pushMask(Masks& masks, const display::Picture* picture, const Matrix& toPixels,
                      const Bounds& area) {
  if (masks.count == Masks::capacity) return;
  const Matrix textureToArea = Matrix::placing({area.xMin, area.yMin}, 0, area.width(), area.height());
  masks.layers[masks.count++] = {textures_.mask(picture), (toPixels * textureToArea).inverse()};
}

void Canvas::drawPicture(const State& state, const display::Picture& picture, const Bounds& source,
                         const Bounds& box, Color color) {
  // Before the texture is asked for: what is out of sight is never decoded.
  const Bounds shown = state.matrix.apply(box).intersection(state.clip);
  if (shown.width() <= 0 || shown.height() <= 0) return;
  const Region part = textures_.part(picture, source);
  if (part.texture == 0) return;  // a sheet still on its way
  addQuad(state, cornersOf(box, state.matrix), part, color, color);
}

void Canvas::drawSolid(const State& state, const Quad& corners, Color first, Color second) {
  Quad pixels;
  std::ranges::transform(corners, pixels.begin(), [&](Point corner) { return state.matrix.apply(corner); });
  addQuad(state, pixels, textures_.white(), first, second);
}

// Text at its own size is rasterized for exactly those pixels. Scaled text uses a few coarse steps, or a
// zooming dialog would fill the atlas.
double Canvas::glyphScale(const Matrix& matrix) const {
  const double zoom = matrix.scale() / viewScale_;
  return viewScale_ * (zoom > 2.2 ? 3 : zoom > 1.5 ? 2 : zoom > 1.1 ? 1.5 : 1);
}

void Canvas::drawGlyphs(const State& state, std::u32string_view line, Point topLeft,
                        const GlyphPaint& paint) {
  const double height = font::lineHeight(paint.size);
  const Bounds reach =
      Bounds::at(topLeft.x - height, topLeft.y - height, (line.size() + 2) * height, 3 * height);
  if (state.matrix.apply(reach).intersection(state.clip).isEmpty()) return;
  const double scale = std::min(glyphScale(state.matrix), 256 / paint.size),
               ascent = font::ascent(paint.size);
  const double outline = std::clamp(paint.outline * scale, 0.0, 16.0);
  Matrix toPixels = state.matrix * Matrix::placing({}, 0, 1 / scale, 1 / scale);
  const bool isOnGrid = toPixels.isUpright() && std::abs(toPixels.a - 1) + std::abs(toPixels.d - 1) < 1e-6;
  const bool isGraded = paint.top != paint.bottom;
  const auto colorAt = [&](double y) {
    return isGraded ? mix(paint.top, paint.bottom, (ascent + y / scale) / height) : paint.top;
  };
  Point pen{topLeft.x, topLeft.y + ascent};
  for (const char32_t character : line) {
    const Point origin = state.matrix.apply(pen);
    pen.x += font::advance(character, paint.size);
    const auto& [region, box] = textures_.glyph(character, paint.size * scale, outline);
    if (box.isEmpty()) continue;
    toPixels.tx = isOnGrid ? std::round(origin.x) : origin.x;
    toPixels.ty = isOnGrid ? std::round(origin.y) : origin.y;
    addQuad(state, cornersOf(box, toPixels), region, colorAt(box.yMin), colorAt(box.yMax));
  }
}

void Canvas::addQuad(const State& state, const Quad& pixels, const Region& region, Color first,
                     Color second) {
  if (std::max(first.a, second.a) * state.tint.a < faintestAlpha) return;
  const auto [left, right] = std::minmax({pixels[0].x, pixels[1].x, pixels[2].x, pixels[3].x});
  const auto [top, bottom] = std::minmax({pixels[0].y, pixels[1].y, pixels[2].y, pixels[3].y});
  const Bounds covered{left, top, right, bottom};
  if (covered.intersection(state.clip).isEmpty()) return;
  const Pixel colors[] = {premultiplied(first * state.tint, state.isAdditive),
                          premultiplied(second * state.tint, state.isAdditive)};
  const Bounds& uv = region.uv;
  const Quad uvs{{{uv.xMin, uv.yMin}, {uv.xMax, uv.yMin}, {uv.xMax, uv.yMax}, {uv.xMin, uv.yMax}}};
  std::array<Vertex, 4> corners;
  for (int at = 0; at < 4; ++at) {
    corners[at] = {static_cast<float>(pixels[at].x),
                   static_cast<float>(pixels[at].y),
                   static_cast<float>(uvs[at].x),
                   static_cast<float>(uvs[at].y),
                   colors[at / 2],
                   static_cast<float>(state.grey)};
  }
  const size_t joined = batchFor(state, region.texture, covered);
  list_.batchCovers[joined].include(covered);
  if (joined + 1 == list_.batches.size()) {
    ++list_.batches[joined].quadCount;
    list_.quadCovers.push_back(covered);
    list_.vertices.insert(list_.vertices.end(), corners.begin(), corners.end());
    return;
  }
  const int quad = list_.batches[joined].firstQuad + list_.batches[joined].quadCount++;
  for (size_t later = joined + 1; later < list_.batches.size(); ++later) ++list_.batches[later].firstQuad;
  list_.quadCovers.insert(list_.quadCovers.begin() + quad, covered);
  list_.vertices.insert(list_.vertices.begin() + quad * 4, corners.begin(), corners.end());
}

bool Canvas::isJoinable(const Batch& batch, const State& state, TextureId texture,
                        const Bounds& covered) const {
  // A quad that its own clip does not cut can join any batch whose scissor does not cut it either.
  const bool isCutAlike =
      batch.scissor == state.clip || (state.clip.contains(covered) && batch.scissor.contains(covered));
  const bool isMaskedAlike = batch.masks.count + state.masks->count == 0 || batch.masks == *state.masks;
  return batch.texture == texture && isCutAlike && isMaskedAlike && batch.quadCount < Batch::maxQuads;
}

bool Canvas::isOverlapped(size_t batch, const Bounds& covered) const {
  const auto overlap = [&covered](const Bounds& other) {
    const Bounds shared = other.intersection(covered);
    return shared.width() > 0 && shared.height() > 0;
  };
  // Looking through a long batch quad by quad would cost more than the draw call it might save.
  constexpr int maxLookedThrough = 32;
  if (!overlap(list_.batchCovers[batch])) return false;
  const Batch& run = list_.batches[batch];
  if (run.quadCount > maxLookedThrough) return true;
  const auto first = list_.quadCovers.begin() + run.firstQuad;
  return std::any_of(first, first + run.quadCount, overlap);
}

// A quad may join a batch before the last when nothing drawn since then overlaps it: moved there, it looks
// the same. Rows that each put a masked portrait or an effect sheet between atlas pictures thus share their
// atlas batch.
size_t Canvas::batchFor(const State& state, TextureId texture, const Bounds& covered) {
  constexpr size_t lookBack = 8;
  const size_t count = list_.batches.size();
  for (size_t back = 0; back < std::min(count, lookBack); ++back) {
    const size_t at = count - 1 - back;
    if (isJoinable(list_.batches[at], state, texture, covered)) return at;
    if (isOverlapped(at, covered)) break;
  }
  const Bounds scissor =
      state.clip.contains(covered) ? Bounds::at(0, 0, list_.width, list_.height) : state.clip;
  list_.batches.push_back({texture, scissor, *state.masks, static_cast<int>(list_.vertices.size() / 4)});
  list_.batchCovers.emplace_back();
  return count;
}

}  // namespace render
