// Markup as servers and tables send it, laid out in lines of any width, and player text escaped into it.
#include "cUI/richText.hpp"
#include "platform/engine.hpp"
#include "support.hpp"
#include "util/stringUtil.hpp"

namespace {

std::string shownBy(const std::vector<markup::Piece>& pieces) {
  std::string shown;
  for (const markup::Piece& piece : pieces) shown += piece.text;
  return shown;
}

// What a player wrote shows as it stands; the noncharacter that stands for "<" is no real text.
void checkEscaped(std::string_view text) {
  if (stringUtil::contains(text, "\uFDD0")) return;
  if (shownBy(markup::parse(markup::escape(text))) != text) fuzz::fail("escaped text is read as markup");
}

void layOut(std::string_view markup, double width, double size) {
  const cui::RichText rich = cui::newRichText(markup, {.size = size, .width = width});
  stage().add(rich);
  if (rich.text() != shownBy(markup::parse(markup))) fuzz::fail("rich text shows other text");
  rich.setOptions({.size = size / 2, .width = width / 3, .align = 1, .valign = 0.5, .yDis = 4});
  rich.append(markup).cutToOneLine();

  std::vector<cui::MultiText::Run> runs;
  for (const markup::Piece& piece : markup::parse(markup))
    runs.push_back({piece.text, piece.color, piece.isFull});
  const cui::MultiText multi = cui::newMultiText(runs, {.size = size, .width = width});
  stage().add(multi);
  for (int line = 0; line <= multi.lineNum() + 1; ++line) multi.lineObject(line);
  multi.cutToOneLine();
  engine::runFrame();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzz::Client client;
  if (size < 2) return 0;
  const std::string_view markup = fuzz::bytes(data + 2, size - 2);
  checkEscaped(markup);
  layOut(markup, data[0] * 4.0, data[1] % 64 + 1.0);
  for (const Node child : stage().children()) child.removeSelf();
  engine::runFrame();
  return 0;
}
