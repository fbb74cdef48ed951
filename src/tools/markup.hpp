#pragma once

#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/display/color.hpp"
#include "util/text.hpp"

// Plain text with elements such as <text size = 24 color = '6CFF00' isFull = 1>...</text>, which do not nest.
// `style = 'gain'` names a look of the theme, which `size` and `color` override.
namespace markup {

struct Piece {
  std::string text;
  std::optional<Color> color;
  std::optional<double> size;
  std::string style;
  bool isFull = false;     // never split over two lines
  std::string openingTag;  // empty outside an element
};

std::vector<Piece> parse(std::string_view markup);
// Six hexadecimal digits; whatever follows them is ignored.
std::optional<Color> parseColor(std::string_view digits);

// Markup that shows exactly this text. Whatever a player wrote goes through here, or through `format`.
std::string escape(std::string_view text);
std::string fill(std::string_view pattern, std::initializer_list<Shown> values);

// Markup of our own making, which a format passes on as it stands.
struct Rich {
  std::string text;
};

// A value of a format: text is escaped, `Rich` is not.
struct Arg {
  template <class Text>
    requires std::constructible_from<Shown, const Text&>
  Arg(const Text& text) : markup(escape(Shown(text).text)) {}
  Arg(Rich rich) : markup(std::move(rich.text)) {}

  std::string markup;
};
std::string fill(std::string_view pattern, std::span<const Arg> values);

// As stringUtil::format, with every value escaped.
template <class... Values>
std::string format(std::string_view pattern, const Values&... values) {
  return fill(pattern, {Shown(values)...});
}

// An element that shows the text, escaped, in that colour.
std::string colored(std::string_view hexDigits, const Shown& text);
// An element that shows the text, escaped, in a style of the theme (`gain`, `loss`, ...).
std::string styled(std::string_view style, const Shown& text);

}  // namespace markup
