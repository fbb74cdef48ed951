#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gzip {

std::string compress(std::string_view bytes);
// Nothing for damaged input, or for input that would inflate beyond any real answer.
std::optional<std::string> decompress(std::string_view bytes);

}  // namespace gzip
