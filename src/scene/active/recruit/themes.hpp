#pragma once

#include <optional>
#include <string>

#include "util/value.hpp"

namespace recruit {

// The art and layout rules that an event's type chooses, shared by the single and the group screen.
struct Theme {
  enum class Lines { none, one, two, byBooks };

  int group = 0;  // the record position of the group screen; 0 for none
  int token = 0;
  bool isPortrait = false;  // a portrait picture in place of the full figure
  double figureX = 0, figureScale = 1;
  bool isMonthDay = false;
  double nameTop = 94;
  int numberStyle = 56;
  Lines lines = Lines::none;
  std::string bgColor, bookColor;
  Value art;  // by name, for the layout

  static Theme from(const Value& row);
  // The dates as this theme writes them.
  std::string dateText(int64_t time) const;
};

std::optional<Theme> themeOfType(int bigType);
std::optional<Theme> themeOfGroup(int position);

}  // namespace recruit
