#include "platform/render/canvas.hpp"

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/display/font.hpp"
#include "platform/display/object.hpp"

namespace render {
namespace {

constexpr Masks noMasks;
using display::faintestAlpha;
// Cutting a picture's corners costs two more quads; this saves an eighth of its pixels.
constexpr double leastCut = 0.5;
// Looking through a long batch quad by quad would cost more than the draw call it might save.
constexpr size_t maxLookedThrough = 32;

Quad cornersOf(const Bounds& box) {
  return {Point{box.xMin, box.yMin}, Point{box.xMax, box.yMin}, Point{box.xMax, box.yMax},
          Point{box.xMin, box.yMax}};
}

Quad cornersOf(const Bounds& box, const Matrix& matrix) {
  Quad corners = cornersOf(box);
  for (Point& corner : corners) corner = matrix.apply(corner);
  return corners;
}

Pixel premultiplied(Color color, bool isAdditive) {
  const auto byte = [](double level) {
    return static_cast<uint8_t>(level > 0 ? std::min(level, 1.0) * 255 + 0.5 : 0);
  };
  return {byte(color.r * color.a), byte(color.g * color.a), byte(color.b * color.a),
          byte(isAdditive ? 0 : color.a)};
}

std::pair<Pixel, Pixel> tinted(const State& state, std::pair<Color, Color> shades) {
  const auto [first, second] = shades;
  const Pixel firstColor = premultiplied(first * state.tint, state.isAdditive);
  return {firstColor, second == first ? firstColor : premultiplied(second * state.tint, state.isAdditive)};
}

// As std::round, which the baseline instruction set leaves to a library call: this one is made for each
// glyph.
double rounded(double value) {
  constexpr double allWhole = 1LL << 52;
  if (!(std::abs(value) < allWhole)) return value;
  const double whole = static_cast<double>(static_cast<int64_t>(value));
  return std::copysign(std::abs(value - whole) >= 0.5 ? whole + (value < 0 ? -1 : 1) : whole, value);
}

Bounds coverOf(const Quad& pixels) {
  Bounds cover{pixels[0].x, pixels[0].y, pixels[0].x, pixels[0].y};
  for (const Point& corner : std::span(pixels).subspan(1)) {
    cover.xMin = std::min(cover.xMin, corner.x);
    cover.xMax = std::max(cover.xMax, corner.x);
    cover.yMin = std::min(cover.yMin, corner.y);
    cover.yMax = std::max(cover.yMax, corner.y);
  }
  return cover;
}

// Whether they share a point, as their intersection would tell.
bool meets(const Bounds& one, const Bounds& other) {
  return std::max(one.xMin, other.xMin) <= std::min(one.xMax, other.xMax) &&
         std::max(one.yMin, other.yMin) <= std::min(one.yMax, other.yMax);
}

// With some of its area inside the clip, not only an edge.
bool isInSight(const Bounds& covered, const Bounds& clip) {
  const Bounds shown = covered.intersection(clip);
  return shown.width() > 0 && shown.height() > 0;
}

bool isWholeOf(const display::Picture& picture, const Bounds& source) {
  return source == Bounds::at(0, 0, picture.size.width, picture.size.height);
}

Color mix(Color from, Color to, double share) {
  return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share), std::lerp(from.b, to.b, share),
          std::lerp(from.a, to.a, share)};
}

bool isJoinable(const Batch& batch, const State& state, TextureId texture, const Bounds& covered, int quads) {
  if (batch.texture != texture || batch.quadCount + quads > Batch::maxQuads) return false;
  // A quad that its own clip does not cut can join any batch whose scissor does not cut it either.
  const bool isCutAlike =
      batch.scissor == state.clip || (state.clip.contains(covered) && batch.scissor.contains(covered));
  return isCutAlike && (batch.masks.count + state.masks->count == 0 || batch.masks == *state.masks);
}

bool isOverlapped(const Gathered& gathered, const Bounds& covered) {
  const auto overlap = [&covered](const Bounds& other) {
    const Bounds shared = other.intersection(covered);
    return shared.width() > 0 && shared.height() > 0;
  };
  if (!overlap(gathered.covers)) return false;
  if (gathered.quadCovers.size() > maxLookedThrough) return true;
  return std::ranges::any_of(gathered.quadCovers, overlap);
}

}  // namespace

void Canvas::drawTree(const display::Object& object, const Matrix& view, const Bounds& clip) {
  viewScale_ = view.scale();
  drawObject(object, {.matrix = view, .clip = clip, .masks = &noMasks});
  join();
}

// Each batch's own quads lie in order in the list; its joiners go in after them. Only what lies past the
// first joiners moves, and it moves up, so it is moved from the last batch back.
void Canvas::join() {
  std::vector<Vertex>& vertices = list_.vertices;
  size_t joiners = 0;
  for (size_t at = 0; at < list_.batches.size(); ++at) joiners += list_.gathered[at].joiners.size();
  if (joiners == 0) return;
  size_t end = vertices.size();
  vertices.resize(end + joiners);
  for (size_t at = list_.batches.size(); joiners > 0 && at-- > 0;) {
    Batch& batch = list_.batches[at];
    const std::vector<Vertex>& own = list_.gathered[at].joiners;
    joiners -= own.size();
    const size_t first = static_cast<size_t>(batch.firstQuad) * 4, to = first + joiners;
    const auto moved = std::copy_backward(vertices.begin() + first, vertices.begin() + end,
                                          vertices.begin() + to + (end - first));
    std::ranges::copy(own, moved + (end - first));
    batch.firstQuad = static_cast<int>(to / 4);
    end = first;
  }
}

void Canvas::drawObject(const display::Object& object, const State& inherited) {
  if (!object.isVisible || inherited.tint.a * object.alpha < faintestAlpha) return;
  State state{inherited.matrix * object.matrix(),
              inherited.tint * object.tint,
              std::max(inherited.grey, object.grey),
              inherited.isAdditive || object.isAdditive,
              inherited.clip,
              inherited.masks,
              inherited.isWithinClip};
  state.tint.a *= object.alpha;
  std::optional<Masks> masks;
  const auto ownMasks = [&]() -> Masks& {
    if (!masks) state.masks = &masks.emplace(*inherited.masks);
    return *masks;
  };
  if (object.isClipping) {
    state.clip = state.clip.intersection(state.matrix.apply(object.localBounds()));
    if (state.clip.isEmpty()) return;
    state.isWithinClip = false;
    if (!state.matrix.isUpright()) pushMask(ownMasks(), nullptr, state.matrix, object.localBounds());
  }
  // A group lying wholly out of sight is not walked: its drawings would each find that for themselves.
  if (!object.children().empty() && !state.isWithinClip) {
    const Bounds reach = state.matrix.apply(object.reach());
    if (!meets(reach, state.clip)) return;
    state.isWithinClip = state.clip.contains(reach);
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
  if (box.isEmpty()) return;
  // Before the texture is asked for: what is out of sight is never decoded.
  const Quad pixels = cornersOf(box, state.matrix);
  const Bounds covered = coverOf(pixels);
  if (!isInSight(covered, state.clip)) return;
  if (isWholeOf(picture, source) && !picture.isCutByFrame) {
    const Region& whole = textures_.picture(picture);
    if (whole.texture == 0) return;  // a sheet still on its way
    const bool isOutlined = whole.outline.box != Bounds{0, 0, 1, 1} || whole.outline.cut >= leastCut;
    if (isOutlined) return drawOutlined(state, whole, box, color);
    return addQuad(state, pixels, covered, whole.texture, cornersOf(whole.uv), {color, color});
  }
  const Region part = textures_.part(picture, source);
  if (part.texture == 0) return;  // a sheet or a frame still on its way
  addQuad(state, pixels, covered, part.texture, cornersOf(part.uv), {color, color});
}

void Canvas::drawPieces(const State& state, const display::Picture& picture, std::span<const Piece> pieces,
                        Color color) {
  const Region* whole = nullptr;
  for (const auto& [source, box] : pieces) {
    if (picture.isCutByFrame || isWholeOf(picture, source)) {
      drawPicture(state, picture, source, box, color);
      continue;
    }
    if (box.isEmpty()) continue;
    const Quad pixels = cornersOf(box, state.matrix);
    const Bounds covered = coverOf(pixels);
    if (!isInSight(covered, state.clip)) continue;
    if (!whole) whole = &textures_.picture(picture);
    const Region part = partOf(*whole, picture.size, source);
    if (part.texture == 0) return;  // a sheet still on its way
    addQuad(state, pixels, covered, part.texture, cornersOf(part.uv), {color, color});
  }
}

// Only as far as the picture shows anything: what lies past that would add nothing to any pixel. The pieces
// lie between four rows across the outline, each turned to pixels once.
void Canvas::drawOutlined(const State& state, const Region& region, const Bounds& box, Color color) {
  if (region.outline.box.isEmpty() || color.a * state.tint.a < faintestAlpha) return;
  const auto [left, top, right, bottom] = region.outline.box;
  const Matrix toPixels = state.matrix * Matrix::placing({box.xMin, box.yMin}, 0, box.width(), box.height());
  const Matrix toUv =
      Matrix::placing({region.uv.xMin, region.uv.yMin}, 0, region.uv.width(), region.uv.height());
  const double cut = region.outline.cut < leastCut ? 0 : region.outline.cut;
  const double across = cut * (right - left) / 2, down = cut * (bottom - top) / 2;
  using Row = std::array<Point, 2>;
  const auto row = [](double y, double from, double to) { return Row{Point{from, y}, Point{to, y}}; };
  // Uncut, the outline is one quad between its top and bottom rows.
  std::array<Row, 4> rows{row(top, left, right), row(bottom, left, right)};
  size_t rowCount = 2;
  if (cut > 0) {
    rows = {row(top, left + across, right - across), row(top + down, left, right),
            row(bottom - down, left, right), row(bottom, left + across, right - across)};
    rowCount = 4;
  }
  std::array<Row, 4> pixelRows, uvRows;
  for (size_t row = 0; row < rowCount; ++row) {
    for (size_t end = 0; end < 2; ++end) {
      pixelRows[row][end] = toPixels.apply(rows[row][end]);
      uvRows[row][end] = toUv.apply(rows[row][end]);
    }
  }
  std::array<Quad, 3> pixels, uvs;
  std::array<Bounds, 3> covers;
  int count = 0;
  Bounds covered;
  for (size_t row = 0; row + 1 < rowCount; ++row) {
    if (rows[row + 1][0].y - rows[row][0].y < 1e-9) continue;
    pixels[count] = {pixelRows[row][0], pixelRows[row][1], pixelRows[row + 1][1], pixelRows[row + 1][0]};
    // Turned, the pieces leave gaps in the box around them, where a clip may meet none.
    covers[count] = coverOf(pixels[count]);
    if (!meets(covers[count], state.clip)) continue;
    uvs[count] = {uvRows[row][0], uvRows[row][1], uvRows[row + 1][1], uvRows[row + 1][0]};
    covered.include(covers[count++]);
  }
  if (count == 0) return;
  // One batch takes them all: what does not overlap the whole does not overlap its pieces.
  const size_t batch = batchFor(state, region.texture, covered, count);
  const auto colors = tinted(state, {color, color});
  for (int at = 0; at < count; ++at) put(batch, state, pixels[at], uvs[at], colors, covers[at]);
}

void Canvas::drawSolid(const State& state, const Quad& corners, Color first, Color second) {
  Quad pixels;
  std::ranges::transform(corners, pixels.begin(), [&](Point corner) { return state.matrix.apply(corner); });
  // One point of white, which its border repeats: the renderer then knows the quad for one colour.
  const Region& white = textures_.white();
  const Point middle = white.uv.centre();
  addQuad(state, pixels, coverOf(pixels), white.texture, {middle, middle, middle, middle}, {first, second});
}

// Text at its own size is rasterized for exactly those pixels. Scaled text uses a few coarse steps, or a
// zooming dialog would fill the atlas.
double Canvas::glyphScale(const Matrix& matrix) const {
  const double zoom = matrix.scale() / viewScale_;
  return viewScale_ * (zoom > 2.2 ? 3 : zoom > 1.5 ? 2 : zoom > 1.1 ? 1.5 : 1);
}

// What the glyphs of one paint share, in every line of a text.
struct Canvas::Pen {
  const State& state;
  const GlyphPaint& paint;
  GlyphSize size;
  double height, ascent;
  Matrix toPixels;
  bool isOnGrid, isGraded, isFaint;
  std::pair<Pixel, Pixel> plain;  // the colours when it is not graded
};

void Canvas::drawGlyphs(const State& state, const TextLines& text, const GlyphPaint& paint) {
  const GlyphSize size(paint.size, paint.outline, glyphScale(state.matrix));
  Pen pen{state,
          paint,
          size,
          font::lineHeight(paint.size),
          font::ascent(paint.size),
          state.matrix * Matrix::placing({}, 0, 1 / size.scale, 1 / size.scale),
          false,
          paint.top != paint.bottom,
          std::max(paint.top.a, paint.bottom.a) * state.tint.a < faintestAlpha,
          tinted(state, {paint.top, paint.top})};
  const Matrix& toPixels = pen.toPixels;
  pen.isOnGrid = toPixels.isUpright() && std::abs(toPixels.a - 1) + std::abs(toPixels.d - 1) < 1e-6;
  Point topLeft = text.topLeft;
  for (const font::Line& line : text.lines) {
    drawLine(pen, line, topLeft + Point{(text.width - line.width) * text.slack, 0});
    topLeft.y += text.lineStep;
  }
}

void Canvas::drawLine(const Pen& pen, const font::Line& line, Point topLeft) {
  const State& state = pen.state;
  const double height = pen.height;
  const Bounds reach =
      Bounds::at(topLeft.x - height, topLeft.y - height, (line.characters.size() + 2) * height, 3 * height);
  if (state.matrix.apply(reach).intersection(state.clip).isEmpty()) return;
  const double scale = pen.size.scale;
  const auto colorAt = [&](double y) {
    return mix(pen.paint.top, pen.paint.bottom, (pen.ascent + y / scale) / height);
  };
  Matrix toPixels = pen.toPixels;
  Point at{topLeft.x, topLeft.y + pen.ascent};
  for (size_t index = 0; index < line.characters.size(); ++index) {
    const Point origin = state.matrix.apply(at);
    at.x += line.advances[index];
    const auto& [region, box] = textures_.glyph(line.characters[index], pen.size);
    if (box.isEmpty()) continue;
    toPixels.tx = pen.isOnGrid ? rounded(origin.x) : origin.x;
    toPixels.ty = pen.isOnGrid ? rounded(origin.y) : origin.y;
    // On the grid the matrix is upright and unmirrored: the box maps to the box of its corners.
    const Bounds covered =
        pen.isOnGrid ? Bounds{toPixels.a * box.xMin + toPixels.tx, toPixels.d * box.yMin + toPixels.ty,
                              toPixels.a * box.xMax + toPixels.tx, toPixels.d * box.yMax + toPixels.ty}
                     : coverOf(cornersOf(box, toPixels));
    const Quad pixels = pen.isOnGrid ? cornersOf(covered) : cornersOf(box, toPixels);
    if (pen.isGraded) {
      addQuad(state, pixels, covered, region.texture, cornersOf(region.uv),
              {colorAt(box.yMin), colorAt(box.yMax)});
    } else if (!pen.isFaint && meets(covered, state.clip)) {
      put(batchFor(state, region.texture, covered), state, pixels, cornersOf(region.uv), pen.plain, covered);
    }
  }
}

void Canvas::addQuad(const State& state, const Quad& pixels, const Bounds& covered, TextureId texture,
                     const Quad& uvs, std::pair<Color, Color> shades) {
  if (std::max(shades.first.a, shades.second.a) * state.tint.a < faintestAlpha) return;
  if (!meets(covered, state.clip)) return;
  put(batchFor(state, texture, covered), state, pixels, uvs, tinted(state, shades), covered);
}

void Canvas::put(size_t joined, const State& state, const Quad& pixels, const Quad& uvs,
                 std::pair<Pixel, Pixel> colors, const Bounds& covered) {
  Batch& batch = list_.batches[joined];
  ++batch.quadCount;
  batch.isGreyed = batch.isGreyed || state.grey > 0;
  Gathered& gathered = list_.gathered[joined];
  // What is put always covers something: it met the clip.
  Bounds& covers = gathered.covers;
  covers = {std::min(covers.xMin, covered.xMin), std::min(covers.yMin, covered.yMin),
            std::max(covers.xMax, covered.xMax), std::max(covers.yMax, covered.yMax)};
  // Past the quads ever looked through, one more tells that the batch is too long to look through.
  if (gathered.quadCovers.size() <= maxLookedThrough) gathered.quadCovers.push_back(covered);
  std::vector<Vertex>& into = joined + 1 == list_.batches.size() ? list_.vertices : gathered.joiners;
  const float grey = static_cast<float>(state.grey);
  for (int at = 0; at < 4; ++at) {
    into.push_back({static_cast<float>(pixels[at].x), static_cast<float>(pixels[at].y),
                    static_cast<float>(uvs[at].x), static_cast<float>(uvs[at].y),
                    at < 2 ? colors.first : colors.second, grey});
  }
}

// A quad may join a batch before the last when nothing drawn since then overlaps it: moved there, it looks
// the same. Rows that each put a masked portrait or an effect sheet between atlas pictures thus share their
// atlas batch.
size_t Canvas::batchFor(const State& state, TextureId texture, const Bounds& covered, int quads) {
  constexpr size_t lookBack = 8;
  const size_t count = list_.batches.size();
  for (size_t back = 0; back < std::min(count, lookBack); ++back) {
    const size_t at = count - 1 - back;
    if (isJoinable(list_.batches[at], state, texture, covered, quads)) return at;
    if (isOverlapped(list_.gathered[at], covered)) break;
  }
  const Bounds scissor =
      state.clip.contains(covered) ? Bounds::at(0, 0, list_.width, list_.height) : state.clip;
  list_.batches.push_back(
      {texture, scissor, *state.masks, false, static_cast<int>(list_.vertices.size() / 4)});
  if (list_.gathered.size() == count) list_.gathered.emplace_back();
  Gathered& gathered = list_.gathered[count];
  gathered.joiners.clear();
  gathered.quadCovers.clear();
  gathered.covers = {};
  return count;
}

}  // namespace render
