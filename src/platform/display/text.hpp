#pragma once

#include "platform/display/node.hpp"

enum class Align { left, center, right };

constexpr Color defaultTextColor{1, 0.945, 0.875};

struct TextStyle {
  struct Gradient {
    Color top, bottom;
  };

  double size = 20;
  Color color = defaultTextColor;
  double width = 0;        // wraps at it, and is the text's width; 0 does not wrap
  double height = 0;       // of the box; 0 is the text's own
  double lineSpacing = 0;  // between one line's bottom and the next one's top
  Align align = Align::left;
  // The font shrinks, a point at a time, until the wrapped text is no higher, or else the line no wider.
  double limitWidth = 0, limitHeight = 0;
  std::optional<Color> strokeColor;
  double strokeWidth = 1;
  std::optional<Color> shadowColor;
  Point shadowOffset{2, 2};
  std::optional<Gradient> gradient;  // in place of the colour; a fill colour hides it until the next text
};

// Plain text: nothing in it is read as markup.
class Text : public Handle<Text> {
 public:
  TextStyle style() const;
  Text setStyle(const TextStyle& style) const;
  Text setFontSize(double size) const;
  Text setStrokeColor(Color color) const;
  // After shrinking to a limit.
  double shownFontSize() const;
  int lineCount() const;
  // From the text's top.
  double lineTop(int line) const;
};

Text newText(const Shown& text, const TextStyle& style = {});
