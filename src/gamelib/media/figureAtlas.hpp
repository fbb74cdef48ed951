#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/display/image.hpp"

// The layers of a player's figure, by name, from the atlases "user_head", "user_office", "user_honor" and
// "user_honor1".
namespace gUI {

using ::newImage;
using ::newImageRect;

// A dead handle for a frame that the atlas lacks.
Image newImage(std::string_view atlasKey, std::string_view frameName, double x = 0, double y = 0);
Image newImageRect(std::string_view atlasKey, std::string_view frameName, double width, double height);
// The frame's position in the atlas.
std::optional<int> hasImage(std::string_view atlasKey, std::string_view frameName);

// The atlas that holds a title's or fashion's robe.
std::string_view clothAtlasKey(int propID);
// The atlas of the robes' tops that lies beside `atlasKey`, when it holds the frame: a head cut from a robe
// needs no more, and the whole sheet is many times larger.
std::optional<std::string> topAtlasKey(std::string_view atlasKey, std::string_view frameName);

}  // namespace gUI
