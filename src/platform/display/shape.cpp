/*
 * Draws rectangles, rounded rectangles, circles and polylines as solid quads. A rectangle is a
 * rounded box of radius 0 and a circle one whose radius is half its side, so one outline serves
 * them all: draw() fills it, then lays bands along it for the soft edge and the stroke. Boxes and
 * lines both derive from Stroke as well, through which setStroke() reaches either.
 */
#include "platform/display/shape.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/display/object.hpp"
#include "platform/render/canvas.hpp"

namespace {

struct Stroke {
  double strokeWidth = 0;
  Color strokeColor;
};

class RoundedBox final : public display::Box, public Stroke {
 public:
  RoundedBox(Size size, double radius) : Box(size), radius_(radius) {}

  // Half the stroke lies outside, and the curves fade out over a pixel past that.
  Bounds drawnArea() const override { return display::grown(localBounds(), strokeWidth / 2 + 2); }

  void draw(render::Canvas& canvas, const render::State& state) const override {
    // Curves fade out over one pixel; straight edges stay sharp.
    const double feather = radius_ > 0 ? 1 / std::max(state.matrix.scale(), 0.01) : 0;
    const auto rim = outline(0);
    // Fans out from the first point, two triangles to a quad. The outline has an even number of
    // points, so steps of 2 end exactly on the last: 4 points make one quad, 44 make 21.
    for (size_t at = 1; at + 2 < rim.size(); at += 2) {
      canvas.drawSolid(state, {rim[0], rim[at], rim[at + 1], rim[at + 2]}, fill, fill);
    }
    if (feather > 0) drawBand(canvas, state, 0, feather, fill, fill.withAlpha(0));
    if (strokeWidth <= 0) return;
    const double half = strokeWidth / 2;
    drawBand(canvas, state, -half, half, strokeColor, strokeColor);
    if (feather > 0) drawBand(canvas, state, half, half + feather, strokeColor, strokeColor.withAlpha(0));
  }

 private:
  // Walks the corners by angle, a quarter turn each; a radius of 30 that fits the box gives 10
  // steps, so 11 points a corner and 44 in all. The count does not depend on the outset, which
  // lets drawBand() pair two outlines point by point. A larger radius is cut to half the shorter
  // side.
  std::vector<Point> outline(double outset) const {
    const Point half{size().width / 2, size().height / 2};
    const double radius = std::clamp(radius_, 0.0, std::min(half.x, half.y));
    const int steps = radius > 0 ? std::clamp(static_cast<int>(radius / 3), 4, 24) : 0;
    std::vector<Point> points;
    for (int corner = 0; corner < 4; ++corner) {
      const Point side{corner == 0 || corner == 3 ? 1.0 : -1.0, corner < 2 ? 1.0 : -1.0};
      if (steps == 0) points.push_back({side.x * (half.x + outset), side.y * (half.y + outset)});
      for (int step = 0; steps > 0 && step <= steps; ++step) {
        const double angle = (corner + static_cast<double>(step) / steps) * std::numbers::pi / 2;
        points.push_back({side.x * (half.x - radius) + std::cos(angle) * (radius + outset),
                          side.y * (half.y - radius) + std::sin(angle) * (radius + outset)});
      }
    }
    return points;
  }

  // Distances run outward from the box's edge, negative ones inside it; the modulo joins the last
  // point to the first.
  void drawBand(render::Canvas& canvas, const render::State& state, double from, double to, Color inside,
                Color outside) const {
    const auto inner = outline(from), outer = outline(to);
    for (size_t at = 0; at < inner.size(); ++at) {
      const size_t next = (at + 1) % inner.size();
      canvas.drawSolid(state, {inner[at], inner[next], outer[next], outer[at]}, inside, outside);
    }
  }

  double radius_;
};

class Line final : public display::Object, public Stroke {
 public:
  explicit Line(const std::vector<Point>& points) {
    strokeWidth = 1;
    if (!points.empty()) position = points.front();
    // Kept relative to the first point: (10, 10) and (30, 10) become (0, 0) and (20, 0).
    for (const Point& point : points) points_.push_back(point - position);
  }

  void setFillColor(Color color) override {
    changing();
    strokeColor = fill = color;
  }

  void draw(render::Canvas& canvas, const render::State& state) const override {
    for (size_t at = 1; at < points_.size(); ++at) {
      const Point from = points_[at - 1], to = points_[at], along = to - from;
      // Scales the segment's normal to half the stroke: along (20, 0) with a width of 4 gives 2 /
      // 20 = 0.1 and an offset of (0, 2). The floor avoids dividing by zero when two points
      // coincide.
      const double reach = strokeWidth / 2 / std::max(std::hypot(along.x, along.y), 1e-9);
      const Point across{-along.y * reach, along.x * reach};
      canvas.drawSolid(state, {from + across, to + across, to - across, from - across}, strokeColor,
                       strokeColor);
    }
  }

 private:
  Bounds measure() const override {
    Bounds bounds;
    for (const Point& point : points_) bounds.include(point);
    return bounds;
  }
  bool isSizedByChildren() const override { return false; }
  Bounds drawnArea() const override { return display::grown(localBounds(), strokeWidth); }

  std::vector<Point> points_;
};

}  // namespace

Shape Shape::setStroke(double width, Color color) const {
  auto* stroke = display::objectOf<Stroke>(*this);
  if (!stroke) return *this;
  // Comes before the write, as it judges whether the shape was in sight with its old stroke.
  object()->changing(display::Object::Change::place);
  *stroke = {width, color};
  object()->resized();  // the stroke's outer half lies past the bounds
  return *this;
}

Shape newRect(double width, double height) { return newRoundedRect(width, height, 0); }

Shape newRoundedRect(double width, double height, double radius) {
  return display::make<RoundedBox>(Size{width, height}, radius).as<Shape>();
}

Shape newCircle(double radius) { return newRoundedRect(2 * radius, 2 * radius, radius); }
Shape newLine(const std::vector<Point>& points) { return display::make<Line>(points).as<Shape>(); }
