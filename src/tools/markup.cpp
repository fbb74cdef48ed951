#include "tools/markup.hpp"

#include <algorithm>
#include <charconv>

#include "util/stringUtil.hpp"

namespace markup {
namespace {

constexpr std::string_view opening = "<text", closing = "</text>";
// An escaped "<" travels as a noncharacter, which no real text holds.
constexpr std::string_view escapedBracket = "\uFDD0";

std::string unescape(std::string_view text) { return stringUtil::replaceAll(text, escapedBracket, "<"); }

std::string_view skipBlanks(std::string_view text) {
  // When all is blank the search gives `npos`, which `substr` would reject with an exception;
  // `min` turns it into an empty result.
  return text.substr(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
}

// All that follows the first "name =".
std::string_view attribute(std::string_view tag, std::string_view name) {
  // A hit without "=" after it is passed over, so in style = 'color' color = '6CFF00' the search
  // for "color" goes on to the second.
  for (size_t at = tag.find(name); at != tag.npos; at = tag.find(name, at + 1)) {
    const std::string_view rest = skipBlanks(tag.substr(at + name.size()));
    if (rest.starts_with('=')) return skipBlanks(rest.substr(1));
  }
  return {};
}

std::string_view leadingDigits(std::string_view text) {
  return text.substr(0, text.find_first_not_of("0123456789"));
}

// A quoted attribute's value.
std::string_view quoted(std::string_view value) {
  if (value.empty() || (value[0] != '\'' && value[0] != '"')) return {};
  // The closing quote must match the opening one; without it the value counts as absent.
  const size_t end = value.find(value[0], 1);
  return end == value.npos ? std::string_view{} : value.substr(1, end - 1);
}

Piece element(std::string_view tag, std::string_view content) {
  const std::string_view color = attribute(tag, "color");
  return {.text = unescape(content),
          .color = color.starts_with('\'') ? parseColor(color.substr(1)) : std::nullopt,
          .size = parseNumber(leadingDigits(attribute(tag, "size"))),
          .style = std::string(quoted(attribute(tag, "style"))),
          .isFull = leadingDigits(attribute(tag, "isFull")) == "1",
          .openingTag = std::string(tag)};
}

}  // namespace

std::vector<Piece> parse(std::string_view rest) {
  std::vector<Piece> pieces;
  while (!rest.empty()) {
    // A failed search gives `npos`, and searching from there fails too, so `end` alone shows
    // whether the element is complete. If not, all the rest is plain text. In "a<text size =
    // 24>b</text>c" the three are 1, 16 and 18, and "c" is left for the next round.
    const size_t start = rest.find(opening), tagEnd = rest.find('>', start), end = rest.find(closing, tagEnd);
    const std::string_view plain = end == rest.npos ? rest : rest.substr(0, start);
    if (!plain.empty()) pieces.push_back({unescape(plain)});
    if (end == rest.npos) break;
    pieces.push_back(
        element(rest.substr(start, tagEnd + 1 - start), rest.substr(tagEnd + 1, end - tagEnd - 1)));
    rest.remove_prefix(end + closing.size());
  }
  return pieces;
}

std::optional<Color> parseColor(std::string_view digits) {
  // `from_chars` below reads six characters without looking at the view's length, so shorter input
  // has to stop here. It halts at the first character that is no hexadecimal digit, and then `ptr`
  // falls short of `end`.
  if (digits.size() < 6) return std::nullopt;
  uint32_t rgb = 0;
  const char* end = digits.data() + 6;
  // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): read up to `end`, not to a terminator
  return std::from_chars(digits.data(), end, rgb, 16).ptr == end ? std::optional(Color::hex(rgb))
                                                                 : std::nullopt;
}

// Replacing "<" is enough, since both tags begin with it. Escaping twice changes nothing.
std::string escape(std::string_view text) { return stringUtil::replaceAll(text, "<", escapedBracket); }

std::string fill(std::string_view pattern, std::initializer_list<Shown> values) {
  std::vector<Shown> clean;
  // Only the values are escaped; tags in the pattern keep working.
  for (const Shown& value : values) clean.emplace_back(escape(value.text));
  return stringUtil::fill(pattern, clean);
}

std::string fill(std::string_view pattern, std::span<const Arg> values) {
  std::vector<Shown> shown;
  // `Arg` has already escaped plain text, and escaping here would show the tags of a `Rich` as
  // text.
  for (const Arg& value : values) shown.emplace_back(value.markup);
  return stringUtil::fill(pattern, shown);
}

std::string colored(std::string_view hexDigits, const Shown& text) {
  // Only the text is escaped. The digits go into the tag as they are, in the single quotes that
  // `element` requires for a colour.
  return concat("<text color = '", hexDigits, "'>", escape(text.text), closing);
}

std::string styled(std::string_view style, const Shown& text) {
  return concat("<text style = '", style, "'>", escape(text.text), closing);
}

}  // namespace markup
