/*
 * Splits UTF-8 text into characters or code points; both go through forEachCharacter(), so their
 * results match one to one.
 */
#include "util/utf8.hpp"

namespace utf8 {
namespace {

// 0xC0, 0xC1 and bytes above 0xF4 never occur in valid UTF-8.
bool isLead(unsigned char byte) { return byte < 0x80 || (byte >= 0xC2 && byte <= 0xF4); }
bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

template <class Visit>
void forEachCharacter(std::string_view text, Visit visit) {
  for (size_t at = 0; at < text.size();) {
    const size_t start = at++;
    if (!isLead(text[start])) continue;
    while (at < text.size() && isContinuation(text[at])) ++at;
    visit(text.substr(start, at - start));
  }
}

char32_t codePoint(std::string_view character) {
  const unsigned char lead = character[0];
  if (lead < 0x80) return lead;
  const size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  // A character cut short still yields one code, which keeps counts in step with characters().
  if (character.size() < length) return U'\uFFFD';
  // The mask strips the length bits: for E4 B8 AD the lead gives 4, and six bits from each later
  // byte make 0x4E2D.
  char32_t code = lead & (0x7F >> length);
  for (size_t at = 1; at < length; ++at) code = code << 6 | (character[at] & 0x3F);
  return code;
}

}  // namespace

std::vector<std::string> characters(std::string_view text) {
  std::vector<std::string> list;
  forEachCharacter(text, [&](std::string_view character) { list.emplace_back(character); });
  return list;
}

std::u32string decode(std::string_view text) {
  std::u32string codes;
  forEachCharacter(text, [&](std::string_view character) { codes += codePoint(character); });
  return codes;
}

}  // namespace utf8
