#pragma once

#include "cUI/cui.hpp"
#include "tools/markup.hpp"

namespace cui {

// `setText` takes markup; `text` gives what is shown. Anchored at its centre.
class RichText : public Handle<RichText> {
 public:
  struct Options {
    double size = 80;
    Color color = defaultTextColor;
    double width = 0;   // 0 is one line
    double align = 0;   // of the lines: 0 left, 1 right
    double valign = 1;  // within a line: 0 tops, 1 bottoms
    double yDis = 0;
  };

  // Fills the pattern with values that are never read as markup.
  template <class... Values>
  RichText format(std::string_view pattern, const Values&... values) const {
    return setText(markup::format(pattern, values...));
  }
  RichText append(std::string_view markup) const;
  std::string source() const;

  Options options() const;
  RichText setOptions(const Options& options) const;
  // Groups of texts, first line first.
  std::vector<Node> lines() const;
  // Until the next text: drops every line after the first and puts "..." behind it, if there were any.
  RichText cutToOneLine() const;
};

RichText newRichText(std::string_view markup, const RichText::Options& options);

// Plain runs in several colours. Its origin is its top-left corner.
class MultiText : public Handle<MultiText> {
 public:
  struct Run {
    Shown text;
    std::optional<Color> color;
    bool isWhole = false;  // starts a new line unless it fits on this one
  };

  struct Options {
    double size = 20;
    double width = 0;
    double yDis = 0;
    Color defaultColor = defaultTextColor;
  };

  int lineNum() const;
  // Counted from 1.
  std::vector<Text> lineObject(int line) const;
  MultiText cutToOneLine() const;
};

// newMultiText({{"效果：", gColor::orange}, {description}}, {.size = 22, .width = 400})
MultiText newMultiText(const std::vector<MultiText::Run>& runs, const MultiText::Options& options);

}  // namespace cui
