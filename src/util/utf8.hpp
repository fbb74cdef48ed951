#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace utf8 {

// A character is a lead byte with the continuation bytes that follow it; stray bytes are dropped.
std::vector<std::string> characters(std::string_view text);
std::u32string decode(std::string_view text);

}  // namespace utf8
