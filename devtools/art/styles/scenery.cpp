// Backgrounds and buildings.
#include "art/style.hpp"

namespace art {
namespace {

// Paints landscapes, a hall with a view, a map, a wall and a building. A `Mood` holds the three
// colours from which `landscape` mixes its sky and ridges. `house` draws into whatever bounds it
// is given, so it fills the picture for `building` and stands among the ridges for `landscape`,
// which in turn fills the window of `hall`. Painting goes from back to front, and later shapes
// hide the loose ends of earlier ones. Random values are taken in sequence, so one more or one
// fewer changes what follows it.
struct Mood {
  const char *sky, *haze, *hills;
};

const std::map<std::string, Mood> moods{
    {"dusk", {"323d4c", "c2ab88", "2c4a4e"}},  {"day", {"6f9cb0", "e6dcbc", "3c6a58"}},
    {"night", {"10162a", "46506c", "141f30"}}, {"dawn", {"6a5670", "e8b890", "4a4458"}},
    {"war", {"38191a", "b86a3c", "2c1c1a"}},   {"snow", {"66788c", "dde2e6", "6c8290"}}};

std::vector<Point> ridge(rng::Generator& chance, double width, double level, double reach, double bottom) {
  // The outline starts 80 left of the picture and ends 200 right of its width, so its sides stay
  // out of sight.
  std::vector<Point> points{{-80, bottom}, {-80, bottom}};
  bool isPeak = chance.fraction() < 0.5;
  // `reach` must be above zero or x would not advance; `landscape` keeps it at 20 or more.
  for (double x = -80; x < width + 200; x += reach * (0.6 + chance.fraction())) {
    // `isPeak` is flipped inside the expression, so high and low points alternate. With a level of
    // 400, a reach of 100 and fractions from 0 to 1, peaks lie between 250 and 330 and dips
    // between 320 and 400.
    points.push_back({x, level - reach * ((isPeak = !isPeak) * 0.7 + chance.fraction() * 0.8)});
  }
  points.insert(points.end(), 2, {width + 200, bottom});
  return points;
}

void roof(Brush& brush, const Bounds& box, Color tiles) {
  const auto at = [&](double x, double y) { return box.pointAt({x, y}); };
  // Points are shares of the box. The eaves' tips, at 0.62, stand higher than the lower edge at 1,
  // which gives the upturned corners.
  brush.blob({at(0.22, 0), at(0.22, 0), at(0.78, 0), at(0.78, 0), at(0.84, 0.7), at(1, 0.62), at(1, 0.62),
              at(0.92, 1), at(0.5, 1), at(0.08, 1), at(0, 0.62), at(0, 0.62), at(0.16, 0.7)});
  brush.fillDown({shaded(tiles, 0.12), shaded(tiles, -0.4)})
      .stroke(colorNamed("gold"), std::max(box.width() / 160, 1.0));
}

void house(Brush& brush, const Bounds& box, Color tiles) {
  // Turns shares of the box into bounds by its corners, so the house keeps its layout at any size.
  const auto part = [&](double left, double top, double right, double bottom) {
    const Point from = box.pointAt({left, top}), to = box.pointAt({right, bottom});
    return Bounds{from.x, from.y, to.x, to.y};
  };
  const Color wall = colorNamed("red"), stone = colorNamed("stone");
  brush.box(part(0.06, 0.88, 0.94, 0.99), 2).fillDown({shaded(stone, 0.3), stone});
  brush.box(part(0.15, 0.55, 0.85, 0.88)).fillDown({shaded(wall, -0.4), wall});
  brush.box(part(0.3, 0.22, 0.7, 0.4)).fillDown({shaded(wall, -0.4), wall});
  // These four windows and the door at 0.44 to 0.56 are symmetrical about 0.5.
  for (const double x : {0.21, 0.33, 0.59, 0.71})
    brush.box(part(x, 0.67, x + 0.08, 0.8), 1).fill(colorNamed("gold").withAlpha(0.75));
  brush.box(part(0.44, 0.66, 0.56, 0.88), 1).fill(colorNamed("ink"));
  // The roofs come last to hide the joints: this one covers the top of the lower wall and the foot
  // of the upper one, the next the top of the upper wall.
  roof(brush, part(0.01, 0.36, 0.99, 0.62), tiles);
  roof(brush, part(0.17, 0.02, 0.83, 0.27), tiles);
}

void building(Brush& brush, const Entry& entry) {
  // The colour goes to the roof tiles; walls and base have fixed colours.
  house(brush, areaOf(entry, 2), entry.color("color", "jade|bronze|blue"));
}

void landscape(Brush& brush, const Entry& entry) {
  // "war" and "snow" are not among the defaults, so they appear just when the entry names them. A
  // mood missing from the table makes `at` throw.
  const Mood& mood = moods.at(entry.text("mood", "dusk|day|dawn|night"));
  const Color haze = colorNamed(mood.haze), hills = colorNamed(mood.hills);
  auto chance = entry.chance();
  brush.box(areaOf(entry)).fillDown({colorNamed(mood.sky), haze, haze});
  brush.circle(pointOf(entry, 0.2 + 0.6 * chance.fraction(), 0.22), shortSide(entry) * 0.09)
      .fill(colorNamed("cream").withAlpha(0.7));
  for (int layer = 0; layer < 5; ++layer) {
    // Levels go from 0.36 to 0.92 of the height in steps of 0.14.
    const double level = entry.height * (0.36 + 0.14 * layer);
    // Nearer ridges are stronger: the crest's blend rises from 0.4 to 1 and the foot's from 0 to
    // 0.89, so far ridges dissolve into the haze.
    const Color near = blended(haze, hills, 0.4 + 0.15 * layer),
                mist = blended(haze, hills, layer * layer / 18.0);
    brush
        .blob(ridge(chance, entry.width, level, std::clamp(entry.height * 0.08, 20.0, 130.0),
                    level + entry.height * 0.3))
        .fillDown({near, mist, mist});
    // The palace comes after the third ridge, so that the two nearer ones can cover its foot.
    if (layer != 2 || !entry.has("palace")) continue;
    const double side = shortSide(entry) * 0.6;
    // It starts 0.6 of its side above the ridge's level and is 0.75 high, so 0.15 sinks below that
    // level.
    house(brush, Bounds::at((entry.width - side) / 2, level - side * 0.6, side, side * 0.75),
          colorNamed("bronze"));
  }
}

void lantern(Brush& brush, Point centre, double radius) {
  const Color gold = colorNamed("gold");
  brush.glow(centre, radius * 3.2, {gold.withAlpha(0.35), gold.withAlpha(0)});
  // The cord runs from the picture's upper edge through the lantern, whose body then hides the
  // middle; the end below it remains as a tassel.
  brush.line({{centre.x, 0}, {centre.x, centre.y + radius * 1.7}}).stroke(gold, 2);
  brush.oval(centre, radius, radius * 0.85)
      .fillDown({colorNamed("e8603c"), colorNamed("red")})
      .stroke(gold, 1.5);
  brush.oval(centre, radius * 0.45, radius * 0.85).stroke(gold.withAlpha(0.6), 1);
}

void hall(Brush& brush, const Entry& entry) {
  const Color wall = entry.color("color", "wood"), pillar = colorNamed("red"), gold = colorNamed("gold");
  // Sizes follow the width up to 1.2 heights, so a very wide hall does not get oversized parts:
  // 1600 by 900 gives 1080 and a window radius of 259.
  const double floor = entry.height * 0.66, unit = std::min(entry.width, entry.height * 1.2);
  brush.box(areaOf(entry)).fillDown({shaded(wall, -0.5), wall, shaded(wall, -0.3)});
  brush.box({0, floor, entry.width, entry.height}).fillDown({colorNamed("4a3a2e"), colorNamed("ink")});
  // The carpet widens towards the viewer and ends at 1.01, which puts its lower outline outside
  // the picture.
  brush.polygon({pointOf(entry, 0.38, 0.66), pointOf(entry, 0.62, 0.66), pointOf(entry, 0.85, 1.01),
                 pointOf(entry, 0.15, 1.01)});
  brush.fillDown({pillar, shaded(pillar, -0.55)}).stroke(gold.withAlpha(0.5), 2);
  const Point window = pointOf(entry, 0.5, 0.38);
  // The landscape is painted at full size and cut to the window. It gets the same entry, so `mood`
  // and `palace` work for a hall too.
  brush.circle(window, unit * 0.24).clipped([&] { landscape(brush, entry); });
  brush.circle(window, unit * 0.24).fill(wall.withAlpha(0.35)).stroke(shaded(gold, -0.3), 6);
  for (const double x : {0.07, 0.93}) {
    brush.box(Bounds::at(entry.width * x - unit * 0.035, 0, unit * 0.07, floor + entry.height * 0.06), 4);
    brush.fillAcross({shaded(pillar, -0.5), pillar, shaded(pillar, -0.6)});
  }
  for (const double x : {0.21, 0.79}) lantern(brush, pointOf(entry, x, 0.19), unit * 0.045);
  // The beam comes last to cover the tops of pillars and cords. It starts 4 outside the picture,
  // so just its lower outline shows.
  brush.box({-4, -4, entry.width + 4, entry.height * 0.07})
      .fillDown({shaded(pillar, -0.6), shaded(pillar, -0.2)})
      .stroke(gold, 2);
}

void map(Brush& brush, const Entry& entry) {
  const Color land = entry.color("color", "8f9464"), hill = blended(land, colorNamed("jade"), 0.7);
  auto chance = entry.chance();
  const auto anywhere = [&] {
    // Braces evaluate from left to right, so x takes its random value before y.
    return Point{chance.fraction() * entry.width, chance.fraction() * entry.height};
  };
  // One for every 45000 square units, plus 2: a map of 900 by 500 gets 12 patches and 12 groups of
  // hills.
  const int count = static_cast<int>(entry.width * entry.height / 45000) + 2;
  brush.box(areaOf(entry)).fillDown({shaded(land, 0.08), shaded(land, -0.2)});
  for (int patch = 0; patch < count; ++patch) {
    const Color tone = patch % 2 ? colorNamed("paper") : hill;
    brush.glow(anywhere(), 120 + 140 * chance.fraction(), {tone.withAlpha(0.3), tone.withAlpha(0)});
  }
  std::vector<Point> river;
  const double bend = chance.fraction() * 6;
  // The river begins above the picture and its last point is at least 22 below it, half the width
  // of its bank, so neither end shows.
  for (double y = -20; y < entry.height + 30; y += 8) {
    // A slow swing of 0.3 of the width carries a quicker one of 30; `bend` shifts the slow one.
    river.push_back({entry.width * (0.5 + 0.3 * std::sin(y / 310 + bend)) + 30 * std::sin(y / 70), y});
  }
  // `bend` has been taken by now, so the hills stand in the same places with `dry` as without.
  if (!entry.has("dry"))
    brush.line(river).stroke(colorNamed("paper").withAlpha(0.4), 44).stroke(colorNamed("6e9c9c"), 32);
  for (int peak = 0; peak < count; ++peak) {
    const Point foot = anywhere();
    // The middle hill comes last and stands in front of the other two. Their feet fade to alpha 0
    // and merge with the land.
    for (const double side : {-34.0, 30.0, 0.0}) {
      const double tall = 60 + 60 * chance.fraction();
      const Point left = foot + Point{side - 55, 0}, right = foot + Point{side + 55, 0};
      brush.blob({left, left, foot + Point{side, -tall}, right, right})
          .fillDown({shaded(hill, -0.3), hill.withAlpha(0)});
    }
  }
}

void wall(Brush& brush, const Entry& entry) {
  const Color stone = entry.color("color", "stone");
  const double top = entry.height * 0.25,
               step = entry.width / std::max(std::round(entry.width / top / 1.6), 2.0);
  for (double x = step * 0.15; x < entry.width; x += step)
    brush.box(Bounds::at(x, 1, step * 0.7, top + 2)).fill(shaded(stone, 0.25));
  brush.box({1, top, entry.width - 1, entry.height - 1})
      .fillDown({shaded(stone, 0.15), shaded(stone, -0.35)})
      .stroke(shaded(stone, -0.6), 1);
  // With the body starting at 0.25, lines at 0.5 and 0.75 split it into three equal courses.
  for (const double y : {0.5, 0.75})
    brush.line({pointOf(entry, 0, y), pointOf(entry, 1, y)}).stroke(shaded(stone, -0.5), 1);
}

const Registered<Style> styles[] = {{"landscape", {landscape, 0.4, 0.2}},
                                    {"hall", {hall, 0.4, 0.2}},
                                    {"map", {map, 0.4, 0.2}},
                                    {"building", {building, 0.3, 0.2}},
                                    {"wall", {wall}}};

}  // namespace
}  // namespace art
