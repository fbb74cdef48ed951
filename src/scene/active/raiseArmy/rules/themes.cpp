#include "scene/active/raiseArmy/rules/themes.hpp"

namespace raiseArmy {

std::optional<Theme> themeOf(int smallType) {
  for (const Theme& theme : themes) {
    if (theme.smallID == smallType) return theme;
  }
  return std::nullopt;
}

std::optional<Theme> themeOfTab(int tab) {
  for (const Theme& theme : themes) {
    if (theme.tab == tab) return theme;
  }
  return std::nullopt;
}

std::string pieceName(int generalID) {
  static constexpr std::array<const char*, generalCount> names{"兵", "马", "相", "士", "车", "帅", "炮"};
  return generalID >= 1 && generalID <= generalCount ? names[generalID - 1] : "";
}

}  // namespace raiseArmy
