#pragma once

#include <string>
#include <string_view>

// The hot-update switch, and the scrambling of module texts in the update tree.
namespace loadTools {

bool isOpenHotUpdate();

// Each leaves alone a text that is already in the form it gives.
std::string jiami(std::string_view text);
std::string jiemi(std::string_view text);

// Swaps the halves; an odd last byte stays. Each swap is its own inverse.
std::string bitEncode(std::string_view text);
// Swaps the halves, and then the halves of each.
std::string exchangeBit(std::string text);
// Swaps each pair of neighbours.
std::string doCode(std::string text);

}  // namespace loadTools
