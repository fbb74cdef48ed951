#include "cUI/theme.hpp"

#include "boot_model/dataModules.hpp"
#include "cUI/gColor.hpp"
#include "tools/markup.hpp"
#include "util/logging.hpp"

namespace theme {

TextLook text(std::string_view style) {
  const Value look = dataModules::load("assets.fabs.theme")["text"][style];
  if (look.isAbsent()) {
    logging::error("The theme has no text style '", style, "'");
    return {};
  }
  const std::string color = look["color"].text();
  std::optional<Color> named = color.empty() ? std::nullopt : gColor::getColor(color);
  return {.color = named ? named : markup::parseColor(color),
          .size = look.has("size") ? std::optional(look["size"].number()) : std::nullopt};
}

}  // namespace theme
