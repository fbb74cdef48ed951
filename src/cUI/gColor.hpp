#pragma once

#include <optional>
#include <string_view>

#include "platform/display/text.hpp"

// The named colours: gColor::green, or by a name that comes from data.
namespace gColor {

constexpr Color exact(uint32_t rgb) {
  return {(rgb >> 16 & 0xFF) / 255.0, (rgb >> 8 & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
}

// clang-format off
#define NAMED_COLORS(X) \
  X(white, exact(0xFFFFFF)) X(white1, exact(0xE2DACB)) X(white2, exact(0xEFEFEF)) X(lightWhite, exact(0xFFF1DF)) \
  X(blueGray, exact(0xE6F6FF)) X(purpleWhite, exact(0xF8EFFF)) X(purpleGray, exact(0xE9D8EA)) \
  X(grayYellow, exact(0xE2DACB)) X(yellow, exact(0xFFFCB2)) X(deepYellow, exact(0xFFE958)) \
  X(orange, exact(0xFFA000)) X(green, exact(0x6CFF00)) X(green1, exact(0x2DBF00)) X(green2, exact(0x59D579)) \
  X(deepGreen, exact(0x88C233)) X(deepGreen2, exact(0x6CFF00)) X(blue, exact(0x8CEBFF)) X(blue1, exact(0x7EBAE8)) \
  X(red, exact(0xDF320A)) X(purple, exact(0xE400FF)) X(gray, exact(0x9C9C9B)) X(gray1, exact(0xCCCCCC)) \
  X(gray2, exact(0x928C82)) X(gray3, exact(0x929292)) X(black, exact(0x000000)) \
  X(coffee, (Color{0.48, 0x34 / 255.0, 0x01 / 255.0})) X(deepCoffee, (Color{0.3288888888888889, 0x2C / 255.0, 0})) \
  X(pinkGray, exact(0xE8DDDB)) X(blue2, exact(0x73DDF7)) X(blue3, exact(0x4A5E7D)) X(blue4, exact(0x212445)) \
  X(blue5, exact(0xE6F6FF)) X(yellow1, exact(0xF6F3AB)) X(yellow2, exact(0xFDF5D4)) X(yellow3, exact(0xE3D14F)) \
  X(yellow4, exact(0x9C9C9B)) X(yellow5, exact(0xF2B660)) X(color1, exact(0xBCCED5)) X(color2, exact(0x2A2336)) \
  X(color3, exact(0xFFEECE)) X(color4, exact(0xA14D35)) X(color5, exact(0xC5A892)) X(pink1, exact(0xFFA796)) \
  X(golden, exact(0xFAF0A0)) X(newBackYellow, exact(0xF0B15B)) X(newTabOver, exact(0x59270F)) \
  X(newTabDefault, exact(0xC5A892))
// clang-format on

#define DEFINE_COLOR(name, value) inline constexpr Color name = value;
NAMED_COLORS(DEFINE_COLOR)
#undef DEFINE_COLOR

std::optional<Color> getColor(std::string_view name);
// Channels are cut to two decimals. What is not six hexadecimal digits gives `lightWhite`.
Color hex(std::string_view digits);
Color rgb(double red, double green, double blue);
// A name, or else hexadecimal digits.
Color h2t(std::string_view nameOrDigits);

// An unknown name changes nothing.
void setColor(Node node, std::string_view name = "lightWhite");
// Every leaf of the tree.
void setColorT(Node tree, Color color);
void setColorHex(Node tree, std::string_view digits);

enum class Effect { none, grayscale, desaturate };
// Covers the tree, replacing whatever effect its parts had.
void setEffect(Node tree, Effect effect = Effect::none);
inline void setGray(Node tree, bool isGray = true) {
  setEffect(tree, isGray ? Effect::grayscale : Effect::none);
}
inline void removeAllEffect(Node tree) { setEffect(tree); }

struct TextGradient {
  Color beganColor = white, endColor = black;
  bool isUpwards = false;
};
void setTextGradient(Node text, const TextGradient& gradient = {});

}  // namespace gColor
