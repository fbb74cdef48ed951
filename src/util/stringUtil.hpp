#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "util/text.hpp"

namespace stringUtil {

std::string fill(std::string_view pattern, std::span<const Shown> values);
// As above, with "{n}" filled by the name of n; a number without one stays as it is written.
std::string fill(std::string_view pattern, const std::map<int, std::string>& names);
inline std::string fill(std::string_view pattern, std::initializer_list<Shown> values) {
  return fill(pattern, std::span(values.begin(), values.size()));
}

// Fills "{1}", "{2}" ... in one pass, so braces inside a value stay as they are.
template <class... Values>
std::string format(std::string_view pattern, const Values&... values) {
  return fill(pattern, {Shown(values)...});
}

// The pieces between separators, empty ones included.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string trim(std::string_view text);
bool contains(std::string_view text, std::string_view part);

}  // namespace stringUtil
