/*
 * Checks texts typed by players and encodes them for transfer. inputLimit() tidies the text first
 * and then tests it against the rule of its input type, so the limits apply to exactly the text
 * that is returned. The first fault found is told through the tellPlayer hook. Escaping is
 * separate from these checks: transferred() neither tidies nor refuses.
 */
#include <algorithm>

#include "util/numlib.hpp"
#include "util/stringUtil.hpp"
#include "util/utf8.hpp"

namespace numlib {
namespace {

enum class Alphabet { any, name, password };

struct Rule {
  const char* caption;
  int64_t maxLength;
  Alphabet alphabet;
};

Rule ruleOf(InputType type) {
  switch (type) {
    case InputType::nickName: return {"昵称", 8, Alphabet::name};
    case InputType::title: return {"名称", 8, Alphabet::name};
    case InputType::teamName: return {"队伍名称", 8, Alphabet::name};
    case InputType::campName: return {"阵营名称", 6, Alphabet::name};
    case InputType::password: return {"密码", 8, Alphabet::password};
    case InputType::manifesto: return {"宣言", 100, Alphabet::any};
    case InputType::edict: return {"圣旨内容", 100, Alphabet::any};
    case InputType::message: return {"留言", 100, Alphabet::any};
    case InputType::chat: break;
  }
  // Reached by chat and by a value outside the enumerators.
  return {"内容", 100, Alphabet::any};
}

bool isDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool isLetterOrDigit(char32_t c) { return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isNameCharacter(char32_t c) { return isLetterOrDigit(c) || (c >= 0x3400 && c <= 0x9fff); }

// One line, without blanks around it and without stray bytes.
std::string tidy(std::string text) {
  // Works on bytes, which is sound in UTF-8 since multi-byte characters hold no byte below 0x80.
  // It runs before the trim, so line breaks at the ends vanish and inner ones become spaces.
  std::ranges::replace_if(text, [](unsigned char c) { return c < ' ' || c == 0x7f; }, ' ');
  return stringUtil::trim(stringUtil::join(utf8::characters(text), ""));
}

bool holdsContactDetails(const std::string& text) {
  constexpr int shortestNumber = 7;
  int run = 0;
  for (const unsigned char c : text) {
    // Any other byte restarts the count, so "1234567" is caught while "123 4567" is not.
    run = isDigit(c) ? run + 1 : 0;
    if (run == shortestNumber) return true;
  }
  return stringUtil::contains(text, "://") || stringUtil::contains(text, "www.");
}

// Empty for a text that passes.
std::string faultOf(const std::string& text, const Input& input, const Rule& rule) {
  const std::u32string characters = utf8::decode(text);
  // Counted in code points, not bytes: eight Chinese characters take 24 bytes and still fit a
  // limit of 8.
  const int64_t maxLength = input.len > 0 ? input.len : rule.maxLength;
  // An empty password passes; for other types a text of blanks alone is already empty here.
  if (text.empty() && rule.alphabet != Alphabet::password) return "不能为空";
  if (std::ssize(characters) > maxLength) return concat("不能超过", maxLength, "个字");
  if (rule.alphabet == Alphabet::name && !std::ranges::all_of(characters, isNameCharacter))
    return "只能包含汉字、字母和数字";
  if (rule.alphabet == Alphabet::password && !std::ranges::all_of(characters, isLetterOrDigit))
    return "只能包含字母和数字";
  if (input.cnType == ChatLimit::restricted && holdsContactDetails(text)) return "不能包含联系方式";
  return "";
}

// What a request body or markup would read as syntax. The escape mark itself comes last.
constexpr std::string_view reserved = "\n\r\"#%&'+<=>\\^";

std::string codeOf(char c) {
  constexpr char hex[] = "0123456789ABCDEF";
  // The code is the byte in two hex digits: '+' is 0x2B and becomes "^2B;". The index stays in
  // range because the reserved characters are all ASCII.
  return {'^', hex[c >> 4], hex[c & 15], ';'};
}

}  // namespace

std::optional<std::string> inputLimit(const Input& input) {
  const Rule rule = ruleOf(input.inType);
  const std::string text = tidy(input.str);
  const std::string fault = faultOf(text, input, rule);
  if (fault.empty()) return text;
  hooks().tellPlayer((input.strTip.empty() ? rule.caption : input.strTip) + fault);
  return std::nullopt;
}

std::string transferred(std::string_view text, Transfer mode) {
  std::string result;
  if (mode == Transfer::escape) {
    for (const char c : text) result += reserved.find(c) == reserved.npos ? std::string(1, c) : codeOf(c);
    return result;
  }
  result = text;
  if (text.find('^') == text.npos) return result;
  // The mark must be restored last: a typed "^0A;" travels as "^5E;0A;", and restoring the mark
  // first would make it a line break.
  for (const char c : reserved) result = stringUtil::replaceAll(result, codeOf(c), std::string(1, c));
  return result;
}

}  // namespace numlib
