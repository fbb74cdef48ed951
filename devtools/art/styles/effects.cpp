// Translucent light and smoke. In a sheet each moves with the frame's phase; alone it is a still.
#include <numbers>

#include "art/style.hpp"

namespace art {
namespace {

using std::numbers::pi;

// Draws in a circle of radius 1 that fills the picture.
template <void (*draw)(Brush&, Color, double phase, rng::Generator&)>
void effect(Brush& brush, const Entry& entry) {
  auto chance = entry.chance();
  // An entry without `frames` or `names` is a still and takes the fixed phase 0.4, at which
  // `burst`, for one, has a glow of radius 0.58 that is not yet faded.
  const double phase = entry.has("frames") || entry.has("names") ? entry.phase : 0.4;
  // Width and height are scaled apart, so the unit circle becomes an ellipse in an oblong picture.
  // Lengths in the drawing functions are shares of half a side. Those functions take as many
  // random values at one phase as at another; keep it so, or sparks and flakes would change places
  // between frames.
  brush.transformed(Matrix::placing(pointOf(entry, 0.5, 0.5), 0, entry.width / 2, entry.height / 2),
                    [&] { draw(brush, entry.color("color", "ffd978"), phase, chance); });
}

// Angles are in whole turns and y grows downwards, so 0.25 turns is the lowest point.
Point onCircle(double turns, double radius) {
  return {std::cos(turns * 2 * pi) * radius, std::sin(turns * 2 * pi) * radius};
}

void puff(Brush& brush, Point centre, double radius, Color color, double alpha) {
  // The last stop is the same colour at alpha 0, so the puff ends without an edge.
  brush.glow(centre, radius, {color.withAlpha(alpha), color.withAlpha(alpha * 0.45), color.withAlpha(0)});
}

void glow(Brush& brush, Color color, double phase, rng::Generator&) {
  // The sine is 0 at phases 0 and 1, so alpha goes 0.55, 0.8, 0.55 and the loop closes.
  puff(brush, {}, 1, color, 0.55 + 0.25 * std::sin(phase * pi));
}

void rays(Brush& brush, Color color, double phase, rng::Generator&) {
  for (int ray = 0; ray < 12; ++ray) {
    // The phase moves the rays by one twelfth of a turn at most, which puts each where its
    // neighbour began, so the loop has no jump.
    const double turn = (ray + phase) / 12;
    // The triangle serves as a clip for a round puff, so a ray fades towards its outer end.
    brush.polygon({{}, onCircle(turn, 1), onCircle(turn + 0.04, 1)}).clipped([&] {
      puff(brush, {}, 1, color, 0.9);
    });
  }
  puff(brush, {}, 0.7, color, 0.5);
}

void burst(Brush& brush, Color color, double phase, rng::Generator& chance) {
  puff(brush, {}, 0.3 + 0.7 * phase, color, 0.9 * (1 - phase));
  for (int spark = 0; spark < 18; ++spark) {
    // At phase 1 the reach is at most 0.95, within the circle, and both sparks and glow have faded
    // to nothing.
    const double turn = chance.fraction(), reach = (0.2 + 0.75 * phase) * (0.6 + 0.4 * chance.fraction());
    brush.line({onCircle(turn, reach * 0.65), onCircle(turn, reach)})
        .stroke(shaded(color, 0.4).withAlpha(1 - phase), 0.035);
  }
}

void ripple(Brush& brush, Color color, double phase, rng::Generator&) {
  const Color clear = color.withAlpha(0);
  // Only the fourth of the five stops has colour, which turns the glow into a ring.
  brush.glow({}, 0.4 + 0.6 * phase, {clear, clear, clear, color.withAlpha(0.85 * (1 - phase)), clear});
}

void sparkle(Brush& brush, Color color, double phase, rng::Generator& chance) {
  for (int star = 0; star < 12; ++star) {
    const double turn = chance.fraction();
    const Point at = onCircle(turn, 0.25 + 0.6 * chance.fraction());
    // The absolute sine repeats after a phase of 1, so a star twinkles from its own random start
    // and still closes the loop.
    const double size = 0.13 * std::abs(std::sin((phase + chance.fraction()) * pi));
    std::vector<Point> points;
    // Long and short tips alternate, so eight points make a star of four rays.
    for (int tip = 0; tip < 8; ++tip) points.push_back(at + onCircle(tip / 8.0, tip % 2 ? size / 4 : size));
    brush.polygon(points).fill(shaded(color, 0.4).withAlpha(0.9));
  }
}

// A light that runs round the rim of an icon.
void orbit(Brush& brush, Color color, double phase, rng::Generator&) {
  for (int tail = 0; tail < 32; ++tail) {
    // Odd tails lie half a turn from even ones, giving two lights of 16 puffs. Half a turn
    // therefore brings back the same picture, and `phase / 2` is enough for a loop. `tail / 2` is
    // a whole-number division that keeps both lights in step.
    const Point way = onCircle(phase / 2 + tail % 2 * 0.5 - tail / 2 * 0.014, 1);
    // Dividing by the larger coordinate moves the point from the circle to a square of half side
    // 0.8. That coordinate is at least 0.7, so it cannot be zero.
    const double toRim = 0.8 / std::max(std::abs(way.x), std::abs(way.y));
    puff(brush, {way.x * toRim, way.y * toRim}, 0.16 - tail * 0.003, color, 0.9 - tail * 0.025);
  }
}

void smoke(Brush& brush, Color color, double phase, rng::Generator& chance) {
  for (int cloud = 0; cloud < 10; ++cloud) {
    // Clouds are a tenth of a cycle apart and wrap from top to bottom. Their alpha is 0 at both
    // ends of the age, which hides the jump.
    const double age = std::fmod(phase + cloud / 10.0, 1);
    puff(brush, {(chance.fraction() - 0.5) * age, 0.65 - 1.2 * age}, 0.2 + 0.25 * age, color,
         0.65 * std::sin(age * pi));
  }
}

void slash(Brush& brush, Color color, double phase, rng::Generator&) {
  // The stroke is fully grown at phase 0.375; after that it just fades.
  const double reach = std::min(0.3 + phase * 1.6, 0.9);
  brush.blob({{-0.9, -0.9}, {-0.9, -0.9}, {0.3, -0.4}, {reach, reach}, {reach, reach}, {0.1, -0.1}})
      .fill(shaded(color, 0.5).withAlpha(1 - phase));
}

void fall(Brush& brush, Color color, double phase, rng::Generator& chance) {
  for (int flake = 0; flake < 26; ++flake) {
    const double age = std::fmod(phase + chance.fraction(), 1), x = 1.8 * chance.fraction() - 0.9;
    brush.oval({x + 0.05 * std::sin(age * 9), 1.9 * age - 0.95}, 0.022, 0.014)
        .fill(color.withAlpha(0.85 * std::sin(age * pi)));
  }
}

void bob(Brush& brush, const Entry& entry) {
  // A full sine wave: at phase 0.25 the emoji is 4% of the height lower and tilted by 4 degrees,
  // at 1 it is back where it began.
  const double swing = std::sin(entry.phase * 2 * pi);
  brush.transformed(Matrix::placing(pointOf(entry, 0.5, 0.5 + 0.04 * swing), 4 * swing),
                    [&] { brush.emoji(entry.text("emoji"), {}, shortSide(entry) * 0.84); });
}

// `bob` has an emoji share of 0 because it draws the emoji itself; otherwise `paint` would add a
// second one.
const Registered<Style> styles[] = {{"glow", {effect<glow>}},       {"rays", {effect<rays>}},
                                    {"burst", {effect<burst>}},     {"ripple", {effect<ripple>}},
                                    {"sparkle", {effect<sparkle>}}, {"orbit", {effect<orbit>}},
                                    {"smoke", {effect<smoke>}},     {"slash", {effect<slash>}},
                                    {"fall", {effect<fall>}},       {"bob", {bob, 0}}};

}  // namespace
}  // namespace art
