// Surfaces that carry other things. All are plain along their edges, so that they can be nine-sliced.
#include "art/style.hpp"

namespace art {
namespace {

// Paints panels, buttons, bars, banners and other backings at whatever size the entry has. A style
// usually outlines a shape, then fills and strokes it; the brush keeps the outline, so a later
// `brush.stroke` still applies to the last box. Colours are the entry's own or a default, mostly
// `color` for the body and `rim` for the edge. Insets leave room for the half of a stroke that
// falls outside its outline. Corners come from `cornerOf`: the entry's `radius` as given, or else
// the usual one cut to a quarter of the short side, so 12 becomes 8 on a side of 32.
double cornerOf(const Entry& entry, double usual) {
  return entry.number("radius", std::min(usual, shortSide(entry) / 4));
}

void panel(Brush& brush, const Entry& entry) {
  const Color color = entry.color("color", "wood"), rim = entry.color("rim", "gold");
  // The line's width also sets the inset below, so the rim's outer edge meets the picture's edge
  // at either width.
  const double width = shortSide(entry) < 60 ? 2 : 3.5;
  brush.box(areaOf(entry, width / 2), cornerOf(entry, 12))
      .fillDown({color, shaded(color, -0.25)})
      .stroke(rim, width);
  // The second, fainter line lies 9 inside and has half the corner radius; below a short side of
  // 60 it is left out.
  if (shortSide(entry) >= 60)
    brush.box(areaOf(entry, 9), cornerOf(entry, 12) / 2).stroke(rim.withAlpha(0.4), 1);
}

void plate(Brush& brush, const Entry& entry) {
  const Color color = entry.color("color", "2a1a12");
  brush.box(areaOf(entry, 1), cornerOf(entry, 8)).fillDown({color, shaded(color, -0.15)});
  brush.stroke(entry.color("rim", "gold").withAlpha(0.75), 1.3);
}

void pill(Brush& brush, const Entry& entry) {
  const Color color = entry.color("color", "red");
  // A radius of the whole short side is twice what a half-round end needs, so this leans on `box`
  // to limit it, as `bar` and the rods of `scroll` do.
  brush.box(areaOf(entry, 1.5), shortSide(entry)).fillDown({shaded(color, 0.08), shaded(color, -0.3)});
  brush.stroke(entry.color("rim", "gold"), shortSide(entry) < 40 ? 1.3 : 3);
}

void button(Brush& brush, const Entry& entry) {
  const Color color = entry.color("color", "scarlet");
  // The inset shrinks with the button: 2 at a short side of 32, 3 from 48 upwards.
  brush.box(areaOf(entry, std::min(3.0, shortSide(entry) / 16)), cornerOf(entry, 10));
  brush.fillDown({shaded(color, 0.06), shaded(color, -0.4)}).stroke(entry.color("rim", "gold"), 2.5);
}

void round(Brush& brush, const Entry& entry) {
  const Color color = entry.color("color", "red");
  // The disc leaves 3% of the short side free around it for the rim: at 64 that is 1.9, while the
  // rim of 2 reaches out by 1.
  brush.circle(pointOf(entry, 0.5, 0.5), shortSide(entry) * 0.47).fillDown({color, shaded(color, -0.5)});
  brush.stroke(entry.color("rim", "gold"), std::clamp(shortSide(entry) / 32, 1.0, 4.0));
}

void tile(Brush& brush, const Entry& entry) {
  brush.box(areaOf(entry, 1.5), cornerOf(entry, 9))
      .fillDown({entry.color("color", "blue"), colorNamed("ink")});
  brush.stroke(entry.color("rim", "gold"), 2);
}

void frame(Brush& brush, const Entry& entry) {
  const double width = entry.number("line", 3);
  // Nothing is filled, so the middle stays transparent, and `color` is the line's colour here. A
  // line of 3 is inset by 2.5, which leaves 1 free outside it.
  brush.box(areaOf(entry, width / 2 + 1), cornerOf(entry, 10)).stroke(entry.color("color", "gold"), width);
}

void band(Brush& brush, const Entry& entry) {
  const Color color = entry.color("color", "red"), rim = entry.color("rim", "gold");
  brush.box(areaOf(entry)).fillDown({color, shaded(color, -0.45)});
  // The thin upper line is centred at 0.5 and the thick lower one at 1.5 from the edge, so neither
  // is cut off. `y < 1` tells them apart.
  for (const double y : {0.5, entry.height - 1.5})
    brush.line({{0, y}, {entry.width, y}}).stroke(rim, y < 1 ? 1 : 3);
}

void strip(Brush& brush, const Entry& entry) {
  const Color color = entry.color("color", "ink").withAlpha(0.85), clear = color.withAlpha(0);
  // Just the two end stops are clear, so the strip fades out at its ends, along whichever side is
  // longer.
  const std::vector stops{clear, color, color, color, color, color, clear};
  entry.width >= entry.height ? brush.box(areaOf(entry)).fillAcross(stops)
                              : brush.box(areaOf(entry)).fillDown(stops);
}

void wash(Brush& brush, const Entry& entry) {
  brush.box(areaOf(entry), entry.number("radius", 0))
      .fill(entry.color("color", "ink").withAlpha(entry.has("alpha") ? 1 : 0.7));
}

void fade(Brush& brush, const Entry& entry) {
  const Color color = entry.color("color", "ink"), clear = color.withAlpha(0);
  // By default the colour is at the top and clears downwards; `up` swaps the two.
  brush.box(areaOf(entry)).fillDown(entry.has("up") ? std::vector{clear, color} : std::vector{color, clear});
}

void bar(Brush& brush, const Entry& entry) {
  const Color color = entry.color("color", "58a84e");
  brush.box(areaOf(entry, 0.5), shortSide(entry)).fillDown({shaded(color, 0.35), color, shaded(color, -0.3)});
}

void banner(Brush& brush, const Entry& entry) {
  const Color color = entry.color("color", "red");
  const auto [left, top, right, bottom] = areaOf(entry, 2);
  // Both forms cut in by 0.3 of the short side: a banner of 200 by 40 is notched 12 deep.
  const double notch = shortSide(entry) * 0.3, x = entry.width / 2, y = entry.height / 2;
  // A wide banner is notched at both ends, a tall one at its foot. Either branch leaves its
  // outline in the brush for the fill after it.
  if (entry.width >= entry.height) {
    brush.polygon(
        {{left, top}, {right, top}, {right - notch, y}, {right, bottom}, {left, bottom}, {left + notch, y}});
  } else {
    brush.polygon({{left, top}, {right, top}, {right, bottom}, {x, bottom - notch}, {left, bottom}});
  }
  brush.fillDown({shaded(color, 0.08), shaded(color, -0.35)}).stroke(entry.color("rim", "gold"), 2.5);
}

void scroll(Brush& brush, const Entry& entry) {
  const Color paper = entry.color("color", "paper"), rod = colorNamed("red");
  const double thick = std::min(18.0, shortSide(entry) / 6);
  // The paper begins half a rod inside the picture, so its upper and lower edges lie behind the
  // rods, which must be drawn after it.
  brush.box(areaOf(entry, thick / 2))
      .fillDown({paper, shaded(paper, -0.12)})
      .stroke(colorNamed("bronze"), 1.5);
  for (const double y : {1.0, entry.height - thick - 1}) {
    brush.box(Bounds::at(1, y, entry.width - 2, thick), thick)
        .fillDown({shaded(rod, 0.2), shaded(rod, -0.4)})
        .stroke(colorNamed("gold"), 1.5);
  }
}

// A hanging that begins `top` below the picture's edge, under a halo in which a title stands.
void placard(Brush& brush, const Entry& entry) {
  const Color color = entry.color("color", "red"), rim = entry.color("rim", "gold");
  const double top = entry.number("top", 130);
  // The unit circle is stretched to a height of `top` above and below its centre, so the halo just
  // reaches the picture's upper edge. The hanging, painted next, covers its lower half.
  brush.transformed(Matrix::placing({entry.width / 2, top}, 0, entry.width / 2.4, top),
                    [&] { brush.glow({}, 1, {rim.withAlpha(0.8), rim.withAlpha(0.3), rim.withAlpha(0)}); });
  const Color foot = blended(color, colorNamed("ink"), 0.7);
  // Bounds in bare braces are left, top, right and bottom, unlike `Bounds::at`, which takes a
  // width and a height.
  brush.box({0, top, entry.width, entry.height}).fillDown({shaded(color, -0.15), foot, foot, foot});
  for (const double y : {top, entry.height - 1.5}) brush.line({{0, y}, {entry.width, y}}).stroke(rim, 3);
}

const Registered<Style> styles[] = {
    {"panel", {panel}},   {"plate", {plate}},   {"pill", {pill}},      {"button", {button, 0.6, 0.42}},
    {"round", {round}},   {"tile", {tile}},     {"frame", {frame}},    {"band", {band}},
    {"strip", {strip}},   {"wash", {wash}},     {"fade", {fade}},      {"bar", {bar}},
    {"banner", {banner}}, {"scroll", {scroll}}, {"placard", {placard}}};

}  // namespace
}  // namespace art
