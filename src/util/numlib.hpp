#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "util/fn.hpp"

// Numbers as the player reads them, and texts as the player types them.
namespace numlib {

// Player numbers lie below this.
constexpr int64_t MaxInt = 2147483647;

// In 万 or 亿; without decimals only from ten of the unit on, so that 19999 never reads as 1万.
// Decimals are cut, never rounded up, and trailing zeros dropped.
std::string Y(double number, int decimals = 0);
std::string YW(double number, int decimals = 2);
// In full below `limit`, with a unit from there on.
std::string greaterToY(double number, double limit);

double numPointTwo(double number);
double numPointTwoCeil(double number);

// 21 is "二十一".
std::string numToCh(int64_t number);
inline std::string numberToString(int64_t number) { return numToCh(number); }

// Server labels in ascending order, without "区"; a run of servers is one label, such as "3-7".
std::vector<std::string> quSortConnact(const std::vector<int64_t>& areas);

enum class InputType {
  nickName = 1,
  title = 4,  // of a territory or one of its offices
  teamName = 6,
  campName = 7,
  password = 1004,
  manifesto = 1005,
  edict = 1006,
  chat = 1011,
  message = 1012,
};

// A restricted player's chat may hold no contact details; the value is the one the rules give.
enum class ChatLimit { none = 0, restricted = 105 };

struct Input {
  std::string str;
  std::string strTip;  // what refusals call the field
  InputType inType = InputType::nickName;
  ChatLimit cnType = ChatLimit::none;
  int64_t len = 0;  // in characters; 0 takes the type's own limit
};

// The text to use; nothing when it is refused, and the player has then been told why.
std::optional<std::string> inputLimit(const Input& input);

enum class Transfer { escape = 0, unescape = 1 };

// A player's text on its way to and from the server. Unescaping leaves a text that was never escaped as it
// is.
std::string transferred(std::string_view text, Transfer mode);
inline std::string escape(std::string_view text) { return transferred(text, Transfer::escape); }
inline std::string unescape(std::string_view text) { return transferred(text, Transfer::unescape); }

struct Hooks {
  Fn<void(const std::string&)> tellPlayer;
  Fn<std::string(int64_t)> areaLabel;  // the bare number when empty
};
Hooks& hooks();

}  // namespace numlib
