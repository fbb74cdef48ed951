// Robed figures, drawn 100 wide and 200 high around x = 0 with the crown at y = 0.
#include <numbers>

#include "art/style.hpp"

namespace art {
namespace {

// Draws a whole figure, a bust or a head from one set of shapes in shared coordinates. `Person`
// settles the looks once, from the entry's options and its random generator, and the drawing
// functions just read them. `person` fits the figure into the picture and calls `robe` before
// `head`, so that neck and beard lie over the collar; `head` ends with `headwear`, whose hair
// covers the top of the face. `mirrored` supplies the other half of paired parts.
struct Person {
  explicit Person(const Entry& entry)
      : isWoman(entry.text("female", "no") != "no"), isChild(entry.has("child")) {
    // Robe, skin and hat take their random values even when the entry names a colour or a hat, so
    // setting one option leaves the other looks as they were. The beard may skip its turn because
    // it comes last.
    auto chance = entry.chance();
    const char* const robes[] = {"red", "blue", "jade", "purple", "bronze", "green", "pink", "scarlet"};
    // Women choose from 1 to 7 and the others from 0 to 5, so "red" is left to the latter and
    // "pink" and "scarlet" to women. 7 is the last index of the list.
    robe = entry.color("color", robes[chance.between(isWoman ? 1 : 0, isWoman ? 7 : 5)]);
    skin = blended(colorNamed("f6d8b8"), colorNamed("d9a878"), chance.fraction() * (isWoman ? 0.2 : 1));
    hat = static_cast<int>(entry.number("hat", chance.between(0, 2)));
    beard = isWoman || isChild ? 0 : chance.between(0, 2);
  }

  bool isWoman, isChild;
  Color robe, skin;
  // Hat 2 is a golden crown piece and 0 a cap with side wings; other numbers give the plain cap.
  // For a woman it widens the hair instead. Beard 1 is a moustache, 2 adds a tuft on the chin.
  int hat = 0, beard = 0;
};

const Color ink = Color::hex(0x1e1612), gold = Color::hex(0xd9b56a), cream = Color::hex(0xfff9d7);

void mirrored(Brush& brush, Callback paint) {
  // `paint` runs twice, the second time with x negated, so it must not take random values or the
  // halves would differ.
  paint();
  brush.transformed(Matrix::placing({}, 0, -1, 1), paint);
}

void robe(Brush& brush, const Person& person) {
  const Color cloth = person.robe, edge = shaded(cloth, -0.6);
  // Shoes come first, so that the hem hides their upper part.
  mirrored(brush, [&] { brush.oval({11, 195}, 10, 4).fill(ink); });
  brush.blob({{-8, 52},
              {8, 52},
              {26, 60},
              {25, 120},
              {37, 194},
              {37, 194},
              {0, 197},
              {-37, 194},
              {-37, 194},
              {-25, 120},
              {-26, 60}});
  brush.fillDown({shaded(cloth, 0.12), shaded(cloth, -0.35)}).stroke(edge, 0.8);
  brush.line({{-34, 186}, {0, 188}, {34, 186}}).stroke(gold, 2);
  brush.polygon({{-9, 54}, {0, 72}, {9, 54}}).fill(person.skin);
  brush.line({{-10, 55}, {0, 72}}).stroke(cream, 3);
  // The second collar line goes past the middle to x = -4, which makes it lap over the first.
  brush.line({{10, 55}, {-4, 79}}).stroke(cream, 3);
  if (!person.isWoman) brush.box(Bounds::at(-10, 82, 20, 18), 2).fill(shaded(cloth, -0.4)).stroke(gold, 1.2);
  if (!person.isWoman) brush.circle({0, 91}, 4.5).fill(gold);
  brush.box(Bounds::at(-4, 120, 8, 52), 2).fill(person.isWoman ? cream : gold);
  // Sleeves come last because they meet in front of the body, at x = 2, and cover the sides of the
  // belt.
  mirrored(brush, [&] {
    brush.blob({{20, 57}, {36, 70}, {49, 122}, {36, 156}, {8, 140}, {2, 110}, {2, 110}, {22, 102}});
    brush.fillDown({shaded(cloth, 0.2), shaded(cloth, -0.25)}).stroke(edge, 0.8);
    brush.line({{4, 111}, {7, 130}}).stroke(cream, 3.5);
  });
}

void headwear(Brush& brush, const Person& person) {
  brush.blob({{-17, 36}, {-18, 14}, {18, 14}, {17, 36}, {12, 26}, {0, 23}, {-12, 26}}).fill(ink);
  // A child gets two buns and returns here, so `hat` has no effect.
  if (person.isChild)
    return mirrored(brush, [&] { brush.circle({12, 14}, 6).fill(ink).stroke(person.robe, 1.2); });
  if (person.isWoman) {
    brush.oval({0, 11}, 9 + person.hat * 3, 8).fill(ink);
    brush.line({{-20, 9}, {19, 16}}).stroke(gold, 1.5);
    brush.circle({13, 18}, 4.2).fill(shaded(person.robe, 0.4));
    brush.circle({13, 18}, 1.5).fill(gold);
  } else if (person.hat == 2) {
    brush.box(Bounds::at(-6, 5, 12, 12), 3).fill(gold).stroke(ink, 0.6);
    brush.line({{-13, 11}, {13, 11}}).stroke(cream, 1.4);
  } else {
    if (person.hat == 0) mirrored(brush, [&] { brush.oval({26, 19}, 12, 3).fill(ink).stroke(gold, 0.4); });
    brush.box(Bounds::at(-11, 3, 22, 18), 8).fill(shaded(ink, 0.06)).stroke(gold, 0.4);
    brush.box(Bounds::at(-16, 15, 32, 11), 4).fill(ink).stroke(gold, 0.4);
    brush.circle({0, 20}, 2.4).fill(shaded(person.robe, 0.3));
  }
}

void head(Brush& brush, const Person& person) {
  // The neck reaches up to 45, behind the chin, so the face has to be drawn after it.
  brush.box(Bounds::at(-6, 45, 12, 13), 3).fill(shaded(person.skin, -0.1));
  brush.oval({0, 35}, 15, 17.5).fill(person.skin).stroke(shaded(person.skin, -0.4), 0.5);
  mirrored(brush, [&] {
    brush.line({{3.5, 31.5}, {7, 30.3}, {10, 31}}).stroke(ink, person.isWoman ? 0.6 : 1.2);
    brush.oval({6.3, 35.3}, 2, 1.3).fill(ink);
    if (person.isWoman || person.isChild) brush.oval({9, 41}, 3, 2).fill(colorNamed("pink").withAlpha(0.35));
    if (person.beard > 0) brush.line({{1, 43}, {5, 44}, {7.5, 47}}).stroke(ink, 1.1);
  });
  brush.line({{-2.4, 45.6}, {0, 46.4}, {2.4, 45.6}})
      .stroke(colorNamed("scarlet"), person.isWoman ? 1.6 : 0.9);
  if (person.beard > 1) brush.blob({{-6, 49}, {6, 49}, {0, 68}, {0, 68}}).fill(ink);
  headwear(brush, person);
}

// Shows the figure from the crown down to `depth`, standing on the picture's lower edge.
void person(Brush& brush, const Entry& entry, double width, double depth) {
  const Person who(entry);
  const std::string part = entry.text("part");
  // The smaller scale wins, so the figure fits both ways: 100 by 200 in a picture of 200 by 300 is
  // scaled by 1.5.
  const double scale = std::min(entry.width / width, entry.height / depth);
  // A tall figure's robe grows down from the neck until the crown touches the picture's top.
  constexpr double neck = 52;
  // How many figure units the picture's height holds. At 100 by 300 the scale is 1 and 300 units
  // are shown.
  const double shown = entry.has("tall") ? entry.height / scale : depth;
  // The neck stays at 52 while the hem moves from `depth` to `shown`: for 200 and 300 the factor
  // is 248 / 148, about 1.68. Without `tall` it is 1.
  const Matrix stretch =
      Matrix::placing({0, neck}, 0, 1, (shown - neck) / (depth - neck)) * Matrix::placing({0, -neck});
  const double sway = 3 * std::sin(entry.phase * 2 * std::numbers::pi);
  // Painted outside the transform, so the backdrop does not sway with the figure.
  if (entry.has("backdrop")) brush.box(areaOf(entry)).fillDown({entry.color("backdrop", ""), ink});
  brush.transformed(
      Matrix::placing(pointOf(entry, 0.5, 1), sway, scale, scale) * Matrix::placing({0, -shown}), [&] {
        // The stretch applies to the robe alone, so a tall figure keeps an undistorted head.
        if (part != "head") brush.transformed(stretch, [&] { robe(brush, who); });
        if (part != "robe") head(brush, who);
        if (!entry.text("emoji").empty()) brush.emoji(entry.text("emoji"), {0, 112}, 34);
      });
}

// The numbers are the part of the figure to fit: a bust shows 128 of the 200 units, and the rest
// falls below the picture. The emoji share is 0 because `person` draws the emoji at the hands.
const Registered<Style> styles[] = {
    {"figure", {[](Brush& brush, const Entry& entry) { person(brush, entry, 100, 200); }, 0}},
    {"bust", {[](Brush& brush, const Entry& entry) { person(brush, entry, 96, 128); }, 0}},
    {"head", {[](Brush& brush, const Entry& entry) { person(brush, entry, 70, 74); }, 0}}};

}  // namespace
}  // namespace art
