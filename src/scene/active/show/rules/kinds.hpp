#pragma once

#include <string_view>

namespace show {

// The two events, by the code that the server and the art know them by.
enum class RankType : int { daughters = 415, sons = 424 };

// The two kinds of the event differ only in words, the child's sex and the art.
struct ShowKind {
  RankType rankType{};
  std::string_view childSex, childSex2, childSex3, placeName;
  std::string_view ruleVenue;  // the venue in the rules, not on the screens
  std::string_view screenSex;  // after "爱" and "之" on the screens
  int sex = 0;                 // of the child record: 1 a boy, 2 a girl
  int storeSlot = 0;
  std::string_view redName, pictureSuffix;

  constexpr int code() const { return static_cast<int>(rankType); }
};

inline constexpr ShowKind daughters{RankType::daughters, "女", "爱女", "秀女", "秀场", "秀场", "女", 2, 1,
                                    "showView",          ""};
inline constexpr ShowKind sons{RankType::sons, "男", "爱子", "驸马",        "堂内", "宫殿",
                               "子",           1,    2,      "showManView", "_man"};

// Any other rank type reads as the daughters' show.
constexpr const ShowKind& kindOf(int rankType) { return rankType == sons.code() ? sons : daughters; }

// Place 6 is the title of an entrant not chosen; it is never a place on screen.
constexpr int notChosenID = 6, placeCount = 5;

}  // namespace show
