/*
 * Draws numbers as rows of glyph pictures and builds a server's badge around such a row. Each
 * character is turned into a file name and its picture placed at a running point, which then moves
 * on by the size of the glyph plus the span. The badge puts a frame beneath, adds a mark for plat
 * groups 1 and 2, and centres the whole row once its pieces exist.
 */
#include "gamelib/dialogs/numberImage.hpp"

#include "cUI/gColor.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/dialogs/placing.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "platform/display/image.hpp"
#include "tools/layout.hpp"
#include "util/utf8.hpp"

namespace {

constexpr std::pair<std::string_view, std::string_view> glyphFiles[] = {
    {"/", "gang"}, {".", "dot"}, {"亿", "y"},    {"万", "w"},    {"+", "add"}, {"-", "sub"},
    {"¥", "rmb"},  {"A", "a"},   {"B", "b"},     {"区", "q"},    {"折", "z"},  {"C", "cny"},
    {"H", "huo"},  {"T", "twd"}, {"天", "tian"}, {"永", "yong"},
};

// A character without an entry, such as a digit, names its own file: "7" is 7.png. The slash needs
// an entry because it would split the path.
std::string_view glyphFile(std::string_view character) {
  for (const auto& [named, file] : glyphFiles) {
    if (named == character) return file;
  }
  return character;
}

// An overlap wider than the glyph would write the number backwards.
double advance(double length, double span) { return length + span > 0 ? length + span : length; }

}  // namespace

Node gUI::createNumImg(const NumImgOptions& options) {
  const std::string folder =
      concat("assets/", options.isNew ? "newImage" : "image", "/num/", options.imgType, "/");
  const Node group = newGroup().at(options.x, options.y);
  Point next;
  // Goes by characters, not bytes: "万" takes three bytes in UTF-8 but is one picture.
  for (const std::string& character : utf8::characters(options.num.text)) {
    const Image glyph =
        group.add(newImage(concat(folder, glyphFile(character), ".png"))).setAnchor(0, 0.5).at(next);
    // The point stays where it was, so a missing glyph leaves no gap.
    if (!glyph) continue;
    // A glyph 20 wide with an xSpan of -4 advances by 16; with -25 the sum would be -5, so it
    // advances by the full 20.
    next = next + (options.isVertical ? Point{0, advance(glyph.height(), options.ySpan)}
                                      : Point{advance(glyph.width(), options.xSpan), 0});
  }
  return addToGiven(options.parent, group);
}

Node gUI::newAreaImage(int64_t area) {
  const Node badge = newGroup();
  const bool isOwn = area == runtimeData::data().areaType;
  const Image frame =
      badge.add(newImage(concat("assets/image/bg/areaType/", isOwn ? 2 : 1, ".png"))).setAnchor(0, 0.5);
  const gFunc::Plat plat = gFunc::getPlat(area);
  layout::Nodes row;
  if (plat.group == 1 || plat.group == 2) {
    row.push_back(
        badge.add(newImage(concat("assets/image/tip/areaTip/", plat.group == 1 ? "app" : "and", ".png"))));
  }
  row.push_back(createNumImg({.num = plat.area, .imgType = 29, .parent = badge}));
  row.push_back(badge.add(newImage("assets/image/tip/areaTip/area.png")));
  // The frame is anchored at its left edge, so its middle is at half its width.
  layout::centerInX(frame.width() / 2, row);
  return badge;
}

void gUI::fillGrey(Node node) { gColor::setGray(node); }
