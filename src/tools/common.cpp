/*
 * Helpers for node trees and for text, which is cut by whole UTF-8 characters, not bytes.
 * `wrapFrom` does the line breaking; `uWidthTwo`, `uWidth`, `uWidthThird` and `firstLine` only
 * pick from its result, so a change there reaches them all. `urichstring` rests on the same
 * character split.
 */
#include "tools/common.hpp"

#include "platform/display/font.hpp"
#include "platform/display/object.hpp"
#include "tools/markup.hpp"
#include "util/rng.hpp"
#include "util/stringUtil.hpp"
#include "util/utf8.hpp"

namespace common {

void cleanGroups(Node group, int mode) { mode == 0 ? group.removeChildren() : group.removeSelf(); }

void forEachGroup(Node tree, const Fn<void(Node)>& visit) {
  if (!tree) return;
  // A copy, so `visit` may remove nodes while the loop runs. An empty group is visited as a leaf
  // itself.
  const std::vector<Node> children = tree.children();
  if (children.empty() || tree.object()->text()) return visit(tree);
  for (auto child = children.rbegin(); child != children.rend(); ++child) forEachGroup(*child, visit);
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
  return stringUtil::split(text, separator);
}

bool matchStr(std::string_view text, std::string_view part) { return stringUtil::contains(text, part); }
std::vector<std::string> ustring(std::string_view text) { return utf8::characters(text); }
int ulen(std::string_view text) { return static_cast<int>(ustring(text).size()); }
std::string chineseChangeVertical(std::string_view text) { return stringUtil::join(ustring(text), "\n"); }

std::vector<std::string> urichstring(std::string_view source) {
  std::vector<std::string> typed;
  for (const markup::Piece& piece : markup::parse(source)) {
    for (const std::string& character : ustring(piece.text)) {
      // Each character gets a whole element, so any run of them is valid markup. `parse` has
      // unescaped the text, hence the new `escape`.
      typed.push_back(piece.openingTag + markup::escape(character) +
                      (piece.openingTag.empty() ? "" : "</text>"));
    }
  }
  return typed;
}

WrappedText wrapFrom(double x, std::string_view text, double width, double size) {
  WrappedText wrapped{{""}};
  for (const std::string& character : ustring(text)) {
    const double step = font::textWidth(character, size), used = x + wrapped.lastWidth;
    // Without `used > 0`, a character wider than the line would leave an empty line before it. For
    // width 100, x 30 and characters 40 wide, the first ends at 70; the second would reach 110, so
    // it opens a line, where x no longer counts. The 1e-6 forgives rounding; at width 0 only "\n"
    // breaks.
    if (character == "\n" || (width > 0 && used > 0 && used + step > width + 1e-6)) {
      wrapped.lines.emplace_back();
      x = wrapped.lastWidth = 0;
    }
    if (character == "\n") continue;
    wrapped.lines.back() += character;
    wrapped.lastWidth += step;
  }
  return wrapped;
}

WrappedText uWidthTwo(std::string_view text, double width, double size) {
  return wrapFrom(0, text, width, size);
}

std::vector<std::string> uWidth(std::string_view text, double width, double size) {
  return uWidthTwo(text, width, size).lines;
}

double uWidthThird(std::string_view text, double width, double size) {
  return uWidthTwo(text, width, size).lastWidth;
}

std::string firstLine(std::string_view text, double width, double size) {
  const std::vector<std::string> lines = uWidth(text, width, size);
  return lines.size() > 1 ? lines.front() + "..." : lines.front();
}

std::string generalGUID() {
  std::string guid = "xxxxxxxx-xxxx-4xxx-xxxx-xxxxxxxxxxxx";
  for (char& digit : guid) {
    if (digit == 'x') digit = "0123456789abcdef"[rng::between(0, 15)];
  }
  return guid;
}

}  // namespace common
