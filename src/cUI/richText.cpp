/*
 * Lays out runs of text as wrapped lines, from markup or from a list of coloured runs. Both kinds
 * share a base that keeps the line groups, the x where the next run starts and the plain text so
 * far. A layout must start by clearing, since writing adds to the last line and needs one to
 * exist. Rich text is laid out afresh from its source when its markup, width or options change,
 * while the list of runs is laid out once, on construction.
 */
#include "cUI/richText.hpp"

#include <algorithm>

#include "cUI/theme.hpp"
#include "platform/display/font.hpp"
#include "platform/display/object.hpp"
#include "tools/common.hpp"

namespace cui {
namespace {

// Lays runs of text out as lines, each a group whose texts start at its origin.
class Lines : public display::Object {
 public:
  std::optional<std::string> text() const override { return shown_; }

  void setFillColor(Color color) override {
    for (const Node line : lines) line.setFillColor(color);
  }

  // Fewer than two lines are left alone, without dots. In a rich text the source keeps the full
  // markup, so the next layout brings the other lines back.
  void cutToOneLine() {
    if (lines.size() < 2) return;
    const std::vector<Node> kept = lines.front().children();
    const Text last = (kept.empty() ? Node() : kept.back()).as<Text>();
    last.setText(last.text() + "...");
    for (; lines.size() > 1; lines.pop_back()) lines.back().removeSelf();
    // The text so far covered the removed lines too, so it is rebuilt from the runs that remain.
    shown_.clear();
    for (const Node run : kept) shown_ += run.text();
  }

  std::vector<Node> lines;

 protected:
  void clear() {
    for (const Node line : std::exchange(lines, {})) line.removeSelf();
    shown_.clear();
    // Leaves one empty line ready, so `write` can rely on a last line.
    breakLine();
  }

  void breakLine() {
    lines.push_back(newGroup(handle()));
    x_ = 0;
  }

  void breakUnlessRoomFor(std::string_view text, double size, double width) {
    // A width of 0 means no limit. The tiny margin keeps rounding from pushing out a run that fits
    // exactly: at x 60 of width 100, a run of 40 stays and one of 41 moves down.
    if (width > 0 && x_ + font::textWidth(text, size) > width + 1e-6) breakLine();
  }

  void write(const std::string& text, const TextStyle& style) {
    // Adds no node, so a blank line is a group without children.
    if (text.empty()) return;
    x_ += lines.back().add(newText(text, style)).setAnchor(0, 0).at(x_, 0).width();
    shown_ += text;
  }

  void writeWrapped(std::string_view text, const TextStyle& style, double width) {
    const std::string before = shown_;
    bool isFirst = true;
    // Wrapping starts from the current x, so the first piece continues the line in progress and
    // only later pieces break it.
    for (const std::string& line : common::wrapFrom(x_, text, width, style.size).lines) {
      if (!std::exchange(isFirst, false)) breakLine();
      write(line, style);
    }
    // Replaces what the writes above added piece by piece, so `text` gives the original run and
    // not its wrapped pieces.
    shown_ = concat(before, text);
  }

 private:
  std::string shown_;
  double x_ = 0;
};

class RichTextObject final : public Lines {
 public:
  RichTextObject(std::string_view markup, const RichText::Options& options) : options(options) {
    isAnchored = true;
    setText(std::string(markup));
  }

  void setText(const std::string& markup) override {
    source = markup;
    clear();
    for (const markup::Piece& piece : markup::parse(source)) {
      const theme::TextLook look = piece.style.empty() ? theme::TextLook{} : theme::text(piece.style);
      // A piece's own size wins over its named style, and that over the options; colour follows
      // the same order. With 24 in the options and 30 in the style, a piece without a size gets
      // 30.
      const TextStyle style{.size = piece.size.value_or(look.size.value_or(options.size)),
                            .color = piece.color.value_or(look.color.value_or(options.color))};
      if (piece.isFull) breakUnlessRoomFor(piece.text, style.size, options.width);
      // Full pieces are written whole, as is everything when there is no width limit.
      piece.isFull || options.width <= 0 ? write(piece.text, style)
                                         : writeWrapped(piece.text, style, options.width);
    }
    stack();
  }

  // The width becomes the new wrapping limit; the height is ignored.
  void setSize(Size size) override {
    options.width = size.width;
    setText(source);
  }

  RichText::Options options;
  std::string source;

 private:
  void stack() const {
    double middle = 0;
    for (const Node line : lines) {
      const double height = line.height();
      for (const Node run : line.children()) run.setY((height - run.height()) * options.valign);
      middle += height + options.yDis;
      line.at(-line.width() * options.align, middle - height / 2);
    }
  }
};

class MultiTextObject final : public Lines {
 public:
  MultiTextObject(const std::vector<MultiText::Run>& runs, const MultiText::Options& options) {
    clear();
    for (const MultiText::Run& run : runs) {
      const std::string_view text = run.text.text;
      // Only the part up to the first line break has to fit, as the rest starts on lines of its
      // own.
      if (run.isWhole) breakUnlessRoomFor(text.substr(0, text.find('\n')), options.size, options.width);
      writeWrapped(text, {.size = options.size, .color = run.color.value_or(options.defaultColor)},
                   options.width);
    }
    for (size_t i = 0; i < lines.size(); ++i) {
      // A blank line keeps its height.
      if (!runs.empty() && lines[i].numChildren() == 0)
        lines[i].add(newText("", {.size = options.size})).setAnchor(0, 0);
      // Lines are evenly spaced whatever they hold: with a line height of 30 and `yDis` of 5, the
      // third is at 70.
      lines[i].setY(i * (font::lineHeight(options.size) + options.yDis));
    }
  }
};

Lines* linesOf(Node node) { return display::objectOf<Lines>(node); }
RichTextObject* richOf(Node node) { return display::objectOf<RichTextObject>(node); }

}  // namespace

RichText newRichText(std::string_view markup, const RichText::Options& options) {
  return display::make<RichTextObject>(markup, options).as<RichText>();
}

// The whole text is parsed and laid out again, so markup may span the join.
RichText RichText::append(std::string_view markup) const { return setText(concat(source(), markup)); }
std::string RichText::source() const { return richOf(*this) ? richOf(*this)->source : ""; }
RichText::Options RichText::options() const { return richOf(*this) ? richOf(*this)->options : Options(); }
std::vector<Node> RichText::lines() const {
  return richOf(*this) ? richOf(*this)->lines : std::vector<Node>();
}

RichText RichText::setOptions(const Options& options) const {
  if (auto* rich = richOf(*this)) {
    rich->options = options;
    rich->setText(rich->source);
  }
  return *this;
}

RichText RichText::cutToOneLine() const {
  if (auto* text = linesOf(*this)) text->cutToOneLine();
  return *this;
}

MultiText newMultiText(const std::vector<MultiText::Run>& runs, const MultiText::Options& options) {
  return display::make<MultiTextObject>(runs, options).as<MultiText>();
}

int MultiText::lineNum() const { return linesOf(*this) ? static_cast<int>(linesOf(*this)->lines.size()) : 0; }

std::vector<Text> MultiText::lineObject(int line) const {
  std::vector<Text> runs;
  // Lines count from 1. A node of another kind has 0 lines, so this also keeps the lookup below
  // from a null object.
  if (line < 1 || line > lineNum()) return runs;
  for (const Node run : linesOf(*this)->lines[line - 1].children()) runs.push_back(run.as<Text>());
  return runs;
}

MultiText MultiText::cutToOneLine() const {
  if (auto* text = linesOf(*this)) text->cutToOneLine();
  return *this;
}

}  // namespace cui
