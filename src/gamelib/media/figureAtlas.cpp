#include "gamelib/media/figureAtlas.hpp"

#include "gamelib/media/shippedSheet.hpp"
#include "platform/render/graphics.hpp"

namespace gUI {
namespace {

const Sheet& atlas(std::string_view key) { return shippedSheet(concat("assets/sheet/user_figure/", key)); }

}  // namespace

Image newImage(std::string_view atlasKey, std::string_view frameName, double x, double y) {
  const auto position = hasImage(atlasKey, frameName);
  return position ? newImage(atlas(atlasKey), *position).at(x, y) : Image();
}

Image newImageRect(std::string_view atlasKey, std::string_view frameName, double width, double height) {
  return newImage(atlasKey, frameName).setSize(width, height);
}

std::optional<int> hasImage(std::string_view atlasKey, std::string_view frameName) {
  return atlas(atlasKey).getFrameIndex(frameName);
}

void decodeAtlas(std::string_view atlasKey) {
  if (const auto* picture = atlas(atlasKey).picture()) graphics::decodeNow(*picture);
}

std::string_view clothAtlasKey(int propID) {
  return propID >= 799 && propID <= 20000 ? "user_honor1" : "user_honor";
}

}  // namespace gUI
