#pragma once

#include <optional>
#include <string_view>

#include "platform/display/color.hpp"

// The looks that markup names by meaning, kept in assets/fabs/theme.json.
namespace theme {

struct TextLook {
  std::optional<Color> color;
  std::optional<double> size;
};

// `<text style = 'gain'>`; an unknown style is logged and changes nothing.
TextLook text(std::string_view style);

}  // namespace theme
