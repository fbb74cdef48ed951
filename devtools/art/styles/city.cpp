// A walled town seen from above and aslant, and the compass that moves a token round it.
#include <cmath>

#include "art/style.hpp"
#include "util/text.hpp"

namespace art {
namespace {

// Paints a crenellated wall section, a grid of houses, a numbered dial and its pointer; the
// `styles` table at the end makes them available by name. The wall, its merlons and its gate are
// built from `face`, a parallelogram hanging straight down from an edge. `town` and a roofed
// `rampart` use `house`, which borrows the "building" style. Later shapes cover earlier ones, so
// the order of calls decides what stands in front. `slope` is the fall in y for one step in x,
// shared by wall and town so that both lie on the same slant.
constexpr double slope = 0.52;

Point operator*(Point point, double by) { return {point.x * by, point.y * by}; }

// `foot` is the middle of the lower edge: a width of 100 gives a picture 78 high, placed 50 left
// of and 78 above it. The style is looked up while painting, so the order in which the static
// tables are built does not matter.
void house(Brush& brush, Point foot, double width, const std::string& roof) {
  const Entry entry{.width = width, .height = width * 0.78, .options = {{"color", roof}}};
  brush.transformed(Matrix::placing(foot - Point{width / 2, entry.height}),
                    [&] { Registered<Style>::find("building")->paint(brush, entry); });
}

void face(Brush& brush, Point from, Point to, double drop, Color stone) {
  const Point down{0, drop};
  brush.polygon({from, to, to + down, from + down}).fillDown({stone, shaded(stone, -0.3)});
  // Courses start at 0, so the upper edge is drawn too: a drop of 45 gets lines at 0, 16 and 32, a
  // merlon's 14 just the one.
  for (double y = 0; y < drop; y += 16)
    brush.line({from + Point{0, y}, to + Point{0, y}}).stroke(shaded(stone, -0.45), 1.2);
}

void merlons(Brush& brush, Point from, Point to, Color stone) {
  const Point step = (to - from) * (1.0 / 8);
  for (int index = 0; index < 8; index += 2) {
    // Four merlons, one step wide, start at 0.5, 2.5, 4.5 and 6.5 of eight steps, which leaves
    // half a step free at both ends. Raised 13 but 14 high, they overlap the walkway by 1.
    const Point left = from + step * (index + 0.5) - Point{0, 13};
    face(brush, left, left + step, 14, stone);
  }
}

// The walkway runs through the picture's centre, downwards to the right.
void rampart(Brush& brush, const Entry& entry) {
  const Color stone = entry.color("color", "stone");
  // Both are half sizes, since the corners lie on either side of the centre: 72 and 24 make the
  // walkway 192 wide.
  const double length = entry.number("length", 72), depth = entry.number("depth", 24);
  const double drop = 45 + 4 * entry.number("level", 0);
  const Point centre = pointOf(entry, 0.5, 0.5), along{length, length * slope}, across{depth, -depth * slope};
  const Point left = centre - along - across, back = centre - along + across;
  const Point right = centre + along + across, front = centre + along - across;
  face(brush, left, front, drop, stone);
  face(brush, front, right, drop, shaded(stone, -0.25));
  brush.polygon({left, back, right, front}).fill(shaded(stone, 0.35));
  merlons(brush, back, right, shaded(stone, 0.1));
  merlons(brush, left, front, shaded(stone, 0.1));
  if (entry.has("gate")) {
    // `centre - across` is the middle of the near edge. The gate starts at 0.3 of the drop and is
    // 0.7 high, so it ends at the wall's foot.
    const Point top = centre - across + Point{0, drop * 0.3};
    face(brush, top - along * 0.35, top + along * 0.35, drop * 0.7, colorNamed("red"));
  }
  if (entry.has("roof")) house(brush, centre + Point{8, -6}, length + depth + 10, entry.text("roof"));
}

// Houses on a slanted grid, `reach` of them each way from `centreX`, `centreY`.
void town(Brush& brush, const Entry& entry) {
  constexpr double pitch = 125;
  constexpr const char* roofs[] = {"jade", "bronze", "blue", "stone"};
  const int reach = static_cast<int>(entry.number("reach", 2));
  const Point centre = pointOf(entry, entry.number("centreX", 0.5), entry.number("centreY", 0.5));
  auto chance = entry.chance();
  for (int row = -reach; row <= reach; ++row) {
    for (int column = -reach; column <= reach; ++column) {
      // A row leads down to the right, a column down to the left: row 1, column 0 is 125 across
      // and 65 down. The 50 lowers the foot, as a house rises from it.
      const Point foot = centre + Point{(row - column) * pitch, (row + column) * pitch * slope + 50};
      if (row == 0 && column == 0) {
        // The middle place is kept for one large house, 210 wide at a reach of 2.
        house(brush, foot + Point{0, 20}, 130 + 40 * reach, "yellow");
      } else if (chance.fraction() < 0.8) {
        house(brush, foot, 100 + 30 * chance.fraction(), roofs[chance.between(0, 3)]);
      }
    }
  }
}

// Six numbers, clockwise from the upper left.
void compass(Brush& brush, const Entry& entry) {
  // The order here is the numbering. Places scale with the entry, but the radii and the lettering
  // below are fixed sizes.
  constexpr Point fields[] = {{0.17, 0.1}, {0.5, 0.1}, {0.82, 0.1}, {0.86, 0.81}, {0.5, 0.81}, {0.14, 0.81}};
  const Color gold = colorNamed("gold"), wood = colorNamed("wood");
  const Point pivot = pointOf(entry, 0.517, 0.437);
  brush.box(areaOf(entry, 2), 36).fillDown({shaded(wood, 0.12), shaded(wood, -0.4)}).stroke(gold, 4);
  // Largest first, or the wide discs would cover the small ones.
  for (const double radius : {160.0, 120.0, 70.0})
    brush.circle(pivot, radius).fill(shaded(colorNamed("jade"), -radius / 300)).stroke(gold, 2);
  int number = 0;
  for (const Point field : fields) {
    const Point centre = pointOf(entry, field.x, field.y);
    brush.circle(centre, 48).fill(colorNamed("red")).stroke(gold, 3);
    brush.write(concat(++number), Bounds::at(centre.x - 40, centre.y - 40, 80, 80), 64, colorNamed("cream"),
                wood);
  }
}

// Points down from a pivot near its top.
void needle(Brush& brush, const Entry& entry) {
  const auto at = [&](double x, double y) { return pointOf(entry, x, y); };
  const Color gold = colorNamed("gold");
  // The kite is widest at 0.224, where the pivot's disc sits. A turn has to go about (0.48,
  // 0.224), not the picture's centre.
  brush.polygon({at(0.48, 0.05), at(0.68, 0.224), at(0.48, 0.74), at(0.28, 0.224)})
      .fillDown({shaded(gold, 0.3), gold, colorNamed("scarlet")})
      .stroke(colorNamed("wood"), 2);
  brush.circle(at(0.48, 0.224), 14).fill(colorNamed("red")).stroke(colorNamed("cream"), 2);
}

const Registered<Style> styles[] = {
    {"rampart", {rampart}}, {"town", {town}}, {"compass", {compass}}, {"needle", {needle}}};

}  // namespace
}  // namespace art
