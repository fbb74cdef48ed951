/*
 * Fills numbered placeholders and does plain text work such as splitting, joining and trimming.
 * Both fill() forms hand filledBy() a lookup that returns a pointer to the text, or null for a
 * number they don't know. replaceAll() is built from split() and join(), so their edge cases are
 * its own.
 */
#include "util/stringUtil.hpp"

#include <charconv>
#include <utility>

namespace stringUtil {

namespace {

// `textOf(n)` gives the text of "{n}", or none to leave it as written.
template <class TextOf>
std::string filledBy(std::string_view pattern, TextOf textOf) {
  std::string filled;
  const char* const end = pattern.data() + pattern.size();
  for (const char* at = pattern.data(); at != end; ++at) {
    size_t position = 0;
    const char* close = *at == '{' ? std::from_chars(at + 1, end, position).ptr : end;
    // An overlong number leaves position at 0, as "{}" does, so both stay as written, like "{0}".
    // The lookups may therefore count on a position of at least 1.
    const std::string* text = close != end && *close == '}' && position >= 1 ? textOf(position) : nullptr;
    if (text) {
      filled += *text;
      // The loop's own step then passes the closing brace.
      at = close;
    } else {
      filled += *at;
    }
  }
  return filled;
}

}  // namespace

std::string fill(std::string_view pattern, std::span<const Shown> values) {
  return filledBy(pattern, [values](size_t position) -> const std::string* {
    return position <= values.size() ? &values[position - 1].text : nullptr;
  });
}

std::string fill(std::string_view pattern, const std::map<int, std::string>& names) {
  return filledBy(pattern, [&names](size_t position) -> const std::string* {
    // Without the range check a huge number could wrap in the cast and hit a wrong name, such as
    // 4294967297 becoming 1.
    const auto found = std::in_range<int>(position) ? names.find(static_cast<int>(position)) : names.end();
    return found == names.end() ? nullptr : &found->second;
  });
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator would match forever; here the text comes back as one piece, so replaceAll()
  // with an empty `from` changes nothing.
  for (size_t at; !separator.empty() && (at = text.find(separator)) != text.npos;) {
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string joined;
  for (const std::string& piece : pieces) {
    // Compares addresses, not contents, so empty pieces still get their separators.
    if (&piece != pieces.data()) joined += separator;
    joined += piece;
  }
  return joined;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
  return join(split(text, from), to);
}

std::string trim(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n";
  const size_t first = text.find_first_not_of(blanks);
  return first == text.npos ? "" : std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

bool contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

}  // namespace stringUtil
