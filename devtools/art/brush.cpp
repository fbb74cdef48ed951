/*
 * Draws shapes, gradients, lettering and emoji onto a cairo image that a Brush keeps through its
 * context. Path methods such as box and blob replace the current path, while fill, fillDown and
 * stroke paint it without consuming it, so calls can be chained. glow, write and emoji lay a path
 * of their own, and one laid before them is lost. transformed, layer and clipped run a callback
 * and then put the context's state back, so they can be nested.
 */
#include "art/brush.hpp"

#include <pango/pangocairo.h>

#include <numbers>
#include <stdexcept>

#include "platform/render/bitmap.hpp"
#include "util/filelib.hpp"

namespace art {
namespace {

using std::numbers::pi;
using Layout = std::unique_ptr<PangoLayout, void (*)(void*)>;

void use(cairo_t* cairo, Color color) { cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a); }

// Takes over the caller's reference to the gradient. Stops are spread evenly, so three land at 0,
// 0.5 and 1; the divisor is at least 1 because a single stop would otherwise divide by zero.
void use(cairo_t* cairo, cairo_pattern_t* gradient, const std::vector<Color>& stops) {
  for (size_t at = 0; at < stops.size(); ++at) {
    const auto [r, g, b, a] = stops[at];
    cairo_pattern_add_color_stop_rgba(gradient, at / std::max(stops.size() - 1.0, 1.0), r, g, b, a);
  }
  cairo_set_source(cairo, gradient);
  cairo_pattern_destroy(gradient);
}

constexpr double layoutSize = 100;

// Sets the text at a fixed size of 100 and reports the extents of its ink, from which write and
// emoji work out their scale. Blank text still counts as 1 by 1, which keeps their divisions
// valid.
Layout layOut(cairo_t* cairo, const std::string& text, const char* face, Bounds& ink) {
  Layout layout(pango_cairo_create_layout(cairo), g_object_unref);
  PangoFontDescription* font = pango_font_description_from_string(face);
  pango_font_description_set_absolute_size(font, layoutSize * PANGO_SCALE);
  pango_layout_set_font_description(layout.get(), font);
  pango_font_description_free(font);
  pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER);
  pango_layout_set_line_spacing(layout.get(), 0.92);
  pango_layout_set_text(layout.get(), text.c_str(), -1);
  PangoRectangle box;
  pango_layout_get_pixel_extents(layout.get(), &box, nullptr);
  ink = Bounds::at(box.x, box.y, std::max(box.width, 1), std::max(box.height, 1));
  return layout;
}

Matrix centring(const Bounds& ink, Point centre, double scale) {
  return Matrix::placing(centre, 0, scale, scale) * Matrix::placing(Point{} - ink.centre());
}

}  // namespace

Color blended(Color from, Color to, double share) {
  return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share), std::lerp(from.b, to.b, share),
          from.a};
}

// The comparison becomes 1 or 0, white or black, so 0.35 goes 35 percent of the way to white and 0
// changes nothing. The colour keeps its own alpha.
Color shaded(Color color, double by) { return blended(color, Color::grey(by > 0), std::abs(by)); }

Brush::Brush(double width, double height) {
  if (width < 1 || height < 1 || width > 8192 || height > 8192)
    throw std::runtime_error("needs a size from 1 to 8192");
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_ = cairo_create(surface);
  // The context holds its own reference, so the surface lives until the destructor destroys the
  // context.
  cairo_surface_destroy(surface);
  cairo_set_line_join(cairo_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cairo_, CAIRO_LINE_CAP_ROUND);
}

Brush::~Brush() { cairo_destroy(cairo_); }

Brush& Brush::box(const Bounds& box, double radius) {
  // A radius beyond half the shorter side would make the arcs overlap: a 40 by 20 box allows 10.
  const double r = std::clamp(radius, 0.0, std::min(box.width(), box.height()) / 2);
  cairo_new_path(cairo_);
  cairo_arc(cairo_, box.xMax - r, box.yMax - r, r, 0, pi / 2);
  cairo_arc(cairo_, box.xMin + r, box.yMax - r, r, pi / 2, pi);
  cairo_arc(cairo_, box.xMin + r, box.yMin + r, r, pi, 1.5 * pi);
  cairo_arc(cairo_, box.xMax - r, box.yMin + r, r, 1.5 * pi, 2 * pi);
  cairo_close_path(cairo_);
  return *this;
}

Brush& Brush::oval(Point centre, double xRadius, double yRadius) {
  cairo_new_path(cairo_);
  // The path outlives the restored transform, so a later stroke has an even width. The radii stay
  // above zero because cairo rejects a matrix it cannot invert.
  transformed(Matrix::placing(centre, 0, std::max(xRadius, 0.01), std::max(yRadius, 0.01)),
              [&] { cairo_arc(cairo_, 0, 0, 1, 0, 2 * pi); });
  return *this;
}

Brush& Brush::line(const std::vector<Point>& points) {
  cairo_new_path(cairo_);
  for (const Point& point : points) cairo_line_to(cairo_, point.x, point.y);
  return *this;
}

Brush& Brush::polygon(const std::vector<Point>& points) {
  line(points);
  cairo_close_path(cairo_);
  return *this;
}

// Each curve runs from the middle of one edge to the middle of the next, with control points a
// sixth of the way from the corner to its neighbours. On a level edge from x 0 to 60, the first
// corner's outgoing control is at 10 and its curve ends at 30. Between doubled points the middle
// is the corner itself, so the outline passes through it. Needs at least one point.
Brush& Brush::blob(const std::vector<Point>& points) {
  const auto between = [](Point a, Point b, double share) {
    return Point{std::lerp(a.x, b.x, share), std::lerp(a.y, b.y, share)};
  };
  line({between(points.back(), points.front(), 0.5)});
  for (size_t at = 0; at < points.size(); ++at) {
    const Point before = points[(at + points.size() - 1) % points.size()],
                after = points[(at + 1) % points.size()];
    const Point in = between(points[at], before, 1 / 6.0), out = between(points[at], after, 1 / 6.0);
    const Point end = between(points[at], after, 0.5);
    cairo_curve_to(cairo_, in.x, in.y, out.x, out.y, end.x, end.y);
  }
  cairo_close_path(cairo_);
  return *this;
}

Brush& Brush::fill(Color color) {
  use(cairo_, color);
  cairo_fill_preserve(cairo_);
  return *this;
}

Brush& Brush::fillDown(const std::vector<Color>& stops) { return fillGradient(stops, false); }
Brush& Brush::fillAcross(const std::vector<Color>& stops) { return fillGradient(stops, true); }

Brush& Brush::fillGradient(const std::vector<Color>& stops, bool isAcross) {
  Bounds box;
  cairo_path_extents(cairo_, &box.xMin, &box.yMin, &box.xMax, &box.yMax);
  use(cairo_,
      cairo_pattern_create_linear(box.xMin, box.yMin, isAcross ? box.xMax : box.xMin,
                                  isAcross ? box.yMin : box.yMax),
      stops);
  cairo_fill_preserve(cairo_);
  return *this;
}

Brush& Brush::stroke(Color color, double width) {
  use(cairo_, color);
  cairo_set_line_width(cairo_, width);
  cairo_stroke_preserve(cairo_);
  return *this;
}

void Brush::glow(Point centre, double radius, const std::vector<Color>& stops) {
  circle(centre, radius);
  use(cairo_, cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius), stops);
  cairo_fill(cairo_);
}

void Brush::write(const std::string& text, const Bounds& box, double size, Color color, Color outline) {
  Bounds ink;
  const Layout layout = layOut(cairo_, text, "LXGW WenKai Bold", ink);
  const double rim = 14;
  // The rim is stroked centred on the outline, adding 7 units on each side of the ink. With size
  // 40, ink of 286 by 86 and a box of 150 by 60, the candidates are 0.4, 0.5 and 0.6, and 0.4
  // wins.
  const double scale =
      std::min({size / layoutSize, box.width() / (ink.width() + rim), box.height() / (ink.height() + rim)});
  transformed(centring(ink, box.centre(), std::max(scale, 0.01)), [&] {
    // Drops the old path and puts the current point at the origin, where Pango starts the layout.
    line({{0, 0}});
    pango_cairo_layout_path(cairo_, layout.get());
    // The fill comes second, to cover the inner half of the rim.
    stroke(outline, rim).fillDown({shaded(color, 0.35), color});
  });
}

void Brush::emoji(const std::string& text, Point centre, double size) {
  Bounds ink;
  const Layout layout = layOut(cairo_, text, "Noto Color Emoji", ink);
  transformed(centring(ink, centre, std::max(size, 1.0) / std::max(ink.width(), ink.height())), [&] {
    line({{0, 0}});
    use(cairo_, Color::white());
    pango_cairo_show_layout(cairo_, layout.get());
  });
}

void Brush::transformed(const Matrix& m, Callback paint) {
  const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
  cairo_save(cairo_);
  cairo_transform(cairo_, &matrix);
  paint();
  cairo_restore(cairo_);
}

void Brush::layer(double alpha, double shade, Callback paint) {
  if (alpha >= 1 && shade == 0) return paint();
  cairo_push_group(cairo_);
  paint();
  // ATOP tints what the callback has painted and leaves empty parts clear. The sign runs opposite
  // to that of shaded: 0.3 lays 30 percent black over the layer, -0.3 as much white. Popping the
  // group brings the old operator back.
  cairo_set_operator(cairo_, CAIRO_OPERATOR_ATOP);
  use(cairo_, Color::grey(shade < 0).withAlpha(std::abs(shade)));
  cairo_paint(cairo_);
  cairo_pop_group_to_source(cairo_);
  cairo_paint_with_alpha(cairo_, alpha);
}

void Brush::clipped(Callback paint) {
  cairo_save(cairo_);
  // Clipping uses up the path laid before the call, so the callback has to lay its own. Restoring
  // the state is what lifts the clip.
  cairo_clip(cairo_);
  paint();
  cairo_restore(cairo_);
}

void Brush::save(const std::string& path) const {
  cairo_surface_t* surface = cairo_get_target(cairo_);
  filelib::makeDir(filelib::folderOf(path));
  if (!path.ends_with(".jpg")) {
    if (cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS) return;
    throw std::runtime_error("cannot write " + path);
  }
  cairo_surface_flush(surface);
  render::Bitmap bitmap(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
  const unsigned char* bgra = cairo_image_surface_get_data(surface);
  // Rows of this format have no padding, so one pointer can walk the whole image. Alpha is
  // dropped, and as cairo's colours are premultiplied, clear areas come out black.
  for (render::Pixel *pixel = bitmap.pixels.data(), *end = pixel + bitmap.pixels.size(); pixel != end;
       ++pixel, bgra += 4) {
    *pixel = {bgra[2], bgra[1], bgra[0], 255};
  }
  if (!bitmap.save(path)) throw std::runtime_error("cannot write " + path);
}

}  // namespace art
