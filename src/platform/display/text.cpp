/*
 * Lays out and draws styled text. A change of text, style or size goes through layOut(), which
 * finds the font size, wraps the lines and sets the box; drawing and measuring then read those
 * results. The Text methods that change one property copy the whole style, alter it and set it
 * again, so they cause a new layout too.
 */
#include "platform/display/text.hpp"

#include <algorithm>
#include <cmath>

#include "platform/display/font.hpp"
#include "platform/display/object.hpp"
#include "platform/render/canvas.hpp"
#include "platform/render/graphics.hpp"
#include "util/utf8.hpp"

namespace {

class TextObject final : public display::Box {
 public:
  TextObject(std::string text, const TextStyle& style) : Box({}), text_(std::move(text)) { setStyle(style); }

  const TextStyle& style() const { return style_; }

  void setStyle(const TextStyle& style) {
    changing(Change::place);
    style_ = style;
    fill = style.color;
    layOut();
  }

  std::optional<std::string> text() const override { return text_; }

  void setText(const std::string& text) override {
    // The same text still counts as a change while a gradient is hidden, because layOut() brings
    // the gradient back.
    if (text == text_ && !isGradientHidden_) return;
    changing(Change::place);
    text_ = text;
    layOut();
  }

  void setFillColor(Color color) override {
    // Even the colour it has already hides a gradient.
    if (isGradientHidden_ != style_.gradient.has_value()) changing();
    // The colour is kept in the style as well, so that a later change made from a copy of style()
    // does not undo it.
    Box::setFillColor(style_.color = color);
    isGradientHidden_ = style_.gradient.has_value();
  }

  void setSize(Size wanted) override {
    changing(Change::place);
    // Only a side that differs becomes a fixed one: text measuring 80 by 24 that is asked to be 80
    // by 50 gets a set height, but does not start to wrap at 80.
    if (wanted.width != size().width) style_.width = wanted.width;
    if (wanted.height != size().height) style_.height = wanted.height;
    layOut();
  }

  void draw(render::Canvas& canvas, const render::State& state) const override {
    const render::TextLines text{lines, localBounds().pointAt({}), size().width, slack(), lineStep()};
    const auto pass = [&](Point offset, const render::GlyphPaint& paint) {
      canvas.drawGlyphs(state, {text.lines, text.topLeft + offset, text.width, text.slack, text.lineStep},
                        paint);
    };
    // Shadow, outline and fill are drawn in this order, so that the fill ends up on top. The first
    // two pass one colour as both top and bottom, which makes them flat.
    if (const auto& color = style_.shadowColor) pass(style_.shadowOffset, {fontSize, 0, *color, *color});
    if (const auto& color = style_.strokeColor) pass({}, {fontSize, style_.strokeWidth, *color, *color});
    const bool isGraded = style_.gradient && !isGradientHidden_;
    pass({},
         {fontSize, 0, isGraded ? style_.gradient->top : fill, isGraded ? style_.gradient->bottom : fill});
  }

  double lineStep() const { return font::lineHeight(fontSize) + style_.lineSpacing; }
  // The share of the spare width that goes to the left of a line: a line of 60 centred in 100
  // starts at 20.
  double slack() const { return style_.align == Align::left ? 0 : style_.align == Align::center ? 0.5 : 1; }

  // Lines run on below a box of a set height, and glyphs may stand past their line, as the drawing allows
  // for.
  Bounds drawnArea() const override {
    Bounds area = localBounds();
    // Needs at least one line, which layOut() takes from font::wrap.
    const double widest = std::ranges::max_element(lines, {}, &font::Line::width)->width;
    // The spare width may be negative: a centred line of 120 in a box of 100 starts at -10 and
    // stands out on both sides.
    const Point first = area.pointAt({}) + Point{(size().width - widest) * slack(), 0};
    const double height = font::lineHeight(fontSize);
    area.include(Bounds::at(first.x, first.y, widest, height));
    area.include(Bounds::at(first.x, first.y + (lines.size() - 1) * lineStep(), widest, height));
    const Point shadow = style_.shadowColor ? style_.shadowOffset : Point{};
    const double outline = style_.strokeColor ? style_.strokeWidth : 0;
    return display::grown(area, height + outline + std::abs(shadow.x) + std::abs(shadow.y));
  }

  // Summed as the drawing sums it.
  double lineTop(size_t line) const {
    double top = 0;
    for (size_t at = 0; at < std::min(line, lines.size() - 1); ++at) top += lineStep();
    return top;
  }

  std::vector<font::Line> lines;
  double fontSize = 0;

 private:
  void layOut() {
    const std::u32string characters = utf8::decode(text_);
    // A height limit wins over a width limit, and a width limit turns wrapping off, since wrapped
    // lines would hide how wide the text is.
    const bool limitsHeight = style_.limitHeight > 0, limitsWidth = !limitsHeight && style_.limitWidth > 0;
    const double wrapWidth = limitsWidth ? 0 : style_.width;
    Size box;
    for (fontSize = font::usableSize(style_.size);; fontSize -= 1) {
      lines = font::wrap(characters, fontSize, wrapWidth);
      box = {wrapWidth > 0 ? wrapWidth : std::ranges::max_element(lines, {}, &font::Line::width)->width,
             lines.size() * font::lineHeight(fontSize) + (lines.size() - 1) * style_.lineSpacing};
      const bool isOver =
          limitsHeight ? box.height > style_.limitHeight : limitsWidth && box.width > style_.limitWidth;
      // Below size 2 the loop gives up, so a text that cannot fit runs over its limit instead of
      // shrinking to nothing.
      if (!isOver || fontSize < 2) break;
    }
    // Outlined glyphs cost the most to rasterize, and a screen opens with many of them.
    if (style_.strokeColor && style_.strokeWidth > 0) {
      for (const font::Line& line : lines)
        graphics::prefetchGlyphs(line.characters, fontSize, style_.strokeWidth);
    }
    if (style_.height > 0 && !limitsHeight && !limitsWidth) box.height = style_.height;
    isGradientHidden_ = false;
    // Named with its class, because this class's own setSize() would call layOut() again without
    // end.
    Box::setSize(box);
    resized();  // new lines may reach elsewhere in a box of the same size
  }

  std::string text_;
  TextStyle style_;
  bool isGradientHidden_ = false;
};

TextObject* textOf(Node node) { return display::objectOf<TextObject>(node); }

}  // namespace

TextStyle Text::style() const { return textOf(*this) ? textOf(*this)->style() : TextStyle(); }

Text Text::setStyle(const TextStyle& style) const {
  if (auto* text = textOf(*this)) text->setStyle(style);
  return *this;
}

Text Text::setFontSize(double size) const {
  TextStyle changed = style();
  changed.size = size;
  return setStyle(changed);
}

Text Text::setStrokeColor(Color color) const {
  TextStyle changed = style();
  changed.strokeColor = color;
  return setStyle(changed);
}

double Text::shownFontSize() const { return textOf(*this) ? textOf(*this)->fontSize : 0; }
int Text::lineCount() const { return textOf(*this) ? static_cast<int>(textOf(*this)->lines.size()) : 0; }

double Text::lineTop(int line) const {
  // Negative lines are turned away before the cast, which would make them huge and give the last
  // line's top.
  return textOf(*this) && line >= 0 ? textOf(*this)->lineTop(static_cast<size_t>(line)) : 0;
}

Text newText(const Shown& text, const TextStyle& style) {
  return display::make<TextObject>(text.text, style).as<Text>();
}
