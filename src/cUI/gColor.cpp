/*
 * Turns names, hex digits and channel values into colours, and applies colours, grey effects and
 * gradients to nodes. `getColor` reports an unknown name as empty, while `hex` and `h2t` fall back
 * to `lightWhite`. `setEffect` walks down a tree by calling itself.
 */
#include "cUI/gColor.hpp"

#include <cmath>
#include <typeinfo>

#include "platform/display/object.hpp"
#include "tools/common.hpp"
#include "tools/markup.hpp"
#include "util/logging.hpp"

namespace gColor {

std::optional<Color> getColor(std::string_view wanted) {
#define LIST_COLOR(name, value) {#name, name},
  // Generated from `NAMED_COLORS`, so each name there is found by its exact spelling.
  static constexpr std::pair<std::string_view, Color> table[] = {NAMED_COLORS(LIST_COLOR)};
#undef LIST_COLOR
  for (const auto& [name, color] : table) {
    if (name == wanted) return color;
  }
  return std::nullopt;
}

Color hex(std::string_view digits) { return markup::parseColor(digits).value_or(lightWhite); }

Color rgb(double r, double g, double b) {
  // Cuts to two decimals, not rounding: 128 gives 0.5 and 200 gives 0.78.
  const auto cut = [](double channel) { return std::floor(channel / 255 * 100) / 100; };
  return {cut(r), cut(g), cut(b)};
}

// A name wins over digits, so only text that names no colour is parsed as hex.
Color h2t(std::string_view nameOrDigits) { return getColor(nameOrDigits).value_or(hex(nameOrDigits)); }

void setColor(Node node, std::string_view name) {
  if (!node) return logging::info("this obj:", "nil", " can't fill color:", name, " !!");
  const std::optional<Color> color = getColor(name);
  if (!color) return logging::info("the color ", name, " is not exist");
  node.setFillColor(*color);
}

void setColorT(Node tree, Color color) {
  common::forEachGroup(tree, [color](Node leaf) { leaf.setFillColor(color); });
}

void setColorHex(Node tree, std::string_view digits) { setColorT(tree, hex(digits)); }

void setEffect(Node tree, Effect effect) {
  // On the leaves, so that one part of a grey tree can be given its colour back. An empty group is no leaf:
  // it would pass the effect on to whatever is put in it later.
  const display::Object* object = tree.object();
  if (!object) return;
  // The exact type matters: a childless plain `display::Object` is an empty group, while a
  // childless object of a derived class is a leaf.
  const bool isLeaf =
      object->text() || (tree.numChildren() == 0 && typeid(*object) != typeid(display::Object));
  const double amount = effect == Effect::grayscale ? 1 : effect == Effect::desaturate ? 0.5 : 0;
  // Groups are set to 0 to clear a grey put on them earlier, which would otherwise remain on top
  // of the leaves' own.
  tree.setGrey(isLeaf ? amount : 0);
  if (isLeaf) return;
  for (const Node child : tree.children()) setEffect(child, effect);
}

void setTextGradient(Node node, const TextGradient& gradient) {
  const Text text = node.as<Text>();
  TextStyle style = text.style();
  style.gradient = {gradient.beganColor, gradient.endColor};
  // The began colour goes on top by default and at the bottom when the gradient runs upwards.
  if (gradient.isUpwards) std::swap(style.gradient->top, style.gradient->bottom);
  text.setStyle(style);
}

}  // namespace gColor
