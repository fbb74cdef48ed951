// Lettering, small signs and masks.
#include "art/style.hpp"

namespace art {
namespace {

// Paints arrows, signs, rings, a stamped label and grey masks. `caption` and `icon` use this empty
// painter, so that what shows is the emoji or label that `paint` adds. Signs that must keep their
// proportions go through `inUnitSquare`; arrows, dots, diamonds and rings stretch with the picture
// instead. `cross` calls back into `paint` for its disc and then lays bars over it. The table at
// the end ties names to painters and sets the shares of emoji and label.
void nothing(Brush&, const Entry&) {}

// Draws in a square of side 2 around the origin.
void inUnitSquare(Brush& brush, const Entry& entry, double degrees, Callback paint) {
  // One scale for both axes: in a picture of 80 by 40 a unit is 20, and the sign stays square in
  // the middle.
  const double half = shortSide(entry) / 2;
  brush.transformed(Matrix::placing(pointOf(entry, 0.5, 0.5), degrees, half, half), paint);
}

void arrow(Brush& brush, const Entry& entry) {
  // `at` throws for a `to` that is not one of these four words.
  static const std::map<std::string, double> turns{{"right", 0}, {"down", 90}, {"left", 180}, {"up", 270}};
  const Color color = entry.color("color", "gold");
  const Matrix stretch = Matrix::placing(pointOf(entry, 0.5, 0.5), 0, entry.width / 2, entry.height / 2);
  // The turn is applied first and the stretch second, so an arrow pointing down still fills the
  // width and height. The other way round, the sides would be swapped.
  brush.transformed(stretch * Matrix::placing({}, turns.at(entry.text("to", "right"))),
                    [&] { brush.polygon({{-0.8, -0.85}, {0.85, 0}, {-0.8, 0.85}, {-0.4, 0}}); });
  // Stroked outside the transform, so the line is 1.5 wide all round however far the shape was
  // stretched.
  brush.fillDown({shaded(color, 0.3), shaded(color, -0.2)}).stroke(colorNamed("wood"), 1.5);
}

void cross(Brush& brush, const Entry& entry, double degrees, bool hasBothBars) {
  Entry disc = entry;
  disc.style = "round";
  // Replacing the options leaves the disc nothing but its colour. With the entry's own options, an
  // emoji, label or alpha would be applied to the disc and again to the whole sign.
  disc.options = {{"color", entry.text("color", "red")}};
  paint(brush, disc);
  inUnitSquare(brush, entry, degrees, [&] {
    brush.line({{-0.45, 0}, {0.45, 0}}).stroke(colorNamed("cream"), 0.17);
    // "close" is "plus" turned by 45 degrees, and "minus" leaves out this bar.
    if (hasBothBars) brush.line({{0, -0.45}, {0, 0.45}}).stroke(colorNamed("cream"), 0.17);
  });
}

void tick(Brush& brush, const Entry& entry) {
  inUnitSquare(brush, entry, 0, [&] {
    // The same line is stroked twice, wide and dark, then narrower: 0.42 against 0.28 leaves a
    // border of 0.07 on either side.
    brush.line({{-0.65, 0}, {-0.2, 0.55}, {0.7, -0.6}})
        .stroke(colorNamed("ink"), 0.42)
        .stroke(entry.color("color", "6cd04a"), 0.28);
  });
}

void dot(Brush& brush, const Entry& entry) {
  const Color color = entry.color("color", "e8352a");
  brush.oval(pointOf(entry, 0.5, 0.5), entry.width * 0.42, entry.height * 0.42);
  brush.fillDown({shaded(color, 0.25), shaded(color, -0.2)})
      .stroke(colorNamed("cream"), shortSide(entry) * 0.06);
}

// A rhombus whose corners touch the middle of each side, as a flattened tile of a staggered map; with
// `line`, its edge alone.
void diamond(Brush& brush, const Entry& entry) {
  // Half the line's width keeps the stroke's centre inside the picture: a `line` of 4 gives an
  // inset of 2.
  const double w = entry.width, h = entry.height, inset = entry.number("line", 1) / 2;
  brush.polygon({{w / 2, inset}, {w - inset, h / 2}, {w / 2, h - inset}, {inset, h / 2}});
  const Color color = entry.color("color", "gold");
  entry.has("line") ? brush.stroke(color, entry.number("line", 2)) : brush.fill(color);
}

void ring(Brush& brush, const Entry& entry) {
  const double width = entry.number("line", shortSide(entry) * 0.08);
  // The radius is short by a whole width, and the stroke takes back half of it: at 100 by 100 the
  // line is 8, the radius 42 and the outer edge 46.
  brush.oval(pointOf(entry, 0.5, 0.5), entry.width / 2 - width, entry.height / 2 - width)
      .stroke(entry.color("color", "gold"), width);
}

void spinner(Brush& brush, const Entry& entry) {
  // Spokes run clockwise from faint to solid, 1/12 to 12/12, so the last one, at 360 degrees,
  // leads.
  for (int spoke = 1; spoke <= 12; ++spoke) {
    inUnitSquare(brush, entry, spoke * 30, [&] {
      brush.line({{0.5, 0}, {0.88, 0}}).stroke(entry.color("color", "cream").withAlpha(spoke / 12.0), 0.16);
    });
  }
}

void seal(Brush& brush, const Entry& entry) {
  const Color color = entry.color("color", "e0483a");
  const Bounds box = Bounds::centred({entry.width * 0.84, std::min(entry.height * 0.62, entry.width * 0.5)});
  // Wide seals tilt less to stay inside the picture: at 300 by 100 the box is 252 by 62 and
  // reaches about 42 from the centre at 5 degrees, but 56 at 12, past the edge at 50.
  brush.transformed(Matrix::placing(pointOf(entry, 0.5, 0.5), entry.width > 2.5 * entry.height ? -5 : -12),
                    [&] {
                      brush.box(box, 6).fill(colorNamed("cream").withAlpha(0.88)).stroke(color, 3.5);
                      // The box is centred on the origin, so scaling it keeps the label in its
                      // middle. Both shares are 0 in the table, as the label is written here.
                      brush.write(entry.text("label"), Matrix::placing({}, 0, 0.9, 0.86).apply(box), 200,
                                  shaded(color, -0.2), color.withAlpha(0));
                    });
}

// The rod of a scroll, at the left end of the width that it rolls across.
void roller(Brush& brush, const Entry& entry) {
  brush.box(Bounds::at(10, 0, 16, entry.height), 6).fill(colorNamed("gold"));
  // Widths are fixed and both boxes are centred on x = 18; the rod shows 12 beyond either end, so
  // the height has to exceed 24.
  brush.box(Bounds::at(2, 12, 32, entry.height - 24), 8)
      .fill(entry.color("color", "red"))
      .stroke(colorNamed("wood"), 2);
}

void mask(Brush& brush, const Entry& entry) {
  const std::string shape = entry.text("shape", "box");
  // The yes or no becomes 1 or 0: shown is 1 and hidden 0, and `invert` swaps them.
  const Color shown = Color::grey(!entry.has("invert")), hidden = Color::grey(entry.has("invert"));
  const Bounds area = areaOf(entry, entry.number("inset", 0));
  const double radius = entry.number("radius", shape == "circle" ? shortSide(entry) / 2 - 1 : 0);
  // The whole picture is hidden first; the shape is then painted over it.
  brush.box(areaOf(entry)).fill(hidden);
  if (shape == "circle") {
    brush.circle(area.centre(), radius).fill(shown);
  } else if (shape == "left") {
    brush.box({0, 0, entry.width / 2, entry.height}).fill(shown);
  } else if (shape == "fade") {
    // Four equal stops before the last keep the upper part fully shown, and the change happens
    // towards the bottom.
    brush.box(area).fillDown({shown, shown, shown, shown, hidden});
  } else {
    // A shape that is none of the names above ends up here as a box.
    brush.box(area, radius).fill(shown);
  }
}

const Registered<Style> styles[] = {
    {"caption", {nothing, 0.7, 0.95}},
    {"icon", {nothing, 0.92}},
    {"arrow", {arrow}},
    {"close", {[](Brush& brush, const Entry& entry) { cross(brush, entry, 45, true); }}},
    {"plus", {[](Brush& brush, const Entry& entry) { cross(brush, entry, 0, true); }}},
    {"minus", {[](Brush& brush, const Entry& entry) { cross(brush, entry, 0, false); }}},
    {"tick", {tick}},
    {"dot", {dot}},
    {"diamond", {diamond}},
    {"ring", {ring}},
    {"spinner", {spinner}},
    {"roller", {roller}},
    {"seal", {seal, 0, 0}},
    {"mask", {mask}}};

}  // namespace
}  // namespace art
