#pragma once

#include <array>
#include <optional>
#include <string>

// The race runs in four themes, one per player value; they differ only in data.
namespace raiseArmy {

// The big type under which the race's activity times and props stand.
constexpr int activityBigID = 9;
constexpr int specialPaoPropID = 2781;
constexpr int cannonID = 7, generalCount = 7;

struct Theme {
  int smallID = 0;  // the theme's small type
  const char* statName = "";
  int tab = 0;
};

constexpr std::array<Theme, 4> themes{
    {{240, "势力", 1}, {241, "亲密", 2}, {242, "资质", 3}, {243, "魅力", 4}}};

std::optional<Theme> themeOf(int smallType);
std::optional<Theme> themeOfTab(int tab);
// The seven chess pieces; "" for another id.
std::string pieceName(int generalID);

}  // namespace raiseArmy
