/*
 * Looks up pictures by frame name in the sheets of player figures, and chooses which sheet to use
 * for a garment or its top. The lookups go through `atlas`, which takes the sheet from
 * `shippedSheet` and marks its picture for cutting by frame. `hasImage` gives the frame's
 * position, which `newImage` then uses, so a missing frame yields an empty image.
 */
#include "gamelib/media/figureAtlas.hpp"

#include "gamelib/media/shippedSheet.hpp"
#include "platform/display/picture.hpp"
#include "platform/storage/resources.hpp"

namespace gUI {
namespace {

// A screen shows a few of its figures, never the whole sheet.
const Sheet& atlas(std::string_view key) {
  const Sheet& sheet = shippedSheet(concat("assets/sheet/user_figure/", key));
  if (sheet.picture()) display::cutByFrame(*sheet.picture());
  return sheet;
}

std::optional<std::string> folderOf(std::string_view key) {
  // Cuts the file name off the located path: "a/b/key.png" gives "a/b".
  const auto path = storage::locate(Resource(concat("assets/sheet/user_figure/", key, ".png")));
  return path ? std::optional(path->substr(0, path->rfind('/'))) : std::nullopt;
}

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

// Only from the whole sheet's own folder: another sheet's tops would not match its robes.
std::optional<std::string> topAtlasKey(std::string_view atlasKey, std::string_view frameName) {
  std::string key = concat(atlasKey, "_head");
  // Tested first, so the folders are compared only when the top has this frame.
  if (!hasImage(key, frameName)) return std::nullopt;
  const auto folder = folderOf(key);
  return folder && folder == folderOf(atlasKey) ? std::optional(std::move(key)) : std::nullopt;
}

// Both ends belong to the range: 798 gives "user_honor", 799 and 20000 give "user_honor1".
std::string_view clothAtlasKey(int propID) {
  return propID >= 799 && propID <= 20000 ? "user_honor1" : "user_honor";
}

}  // namespace gUI
