#pragma once

#include <string>
#include <vector>

struct Award;

namespace gFunc {

// "元宝+10、银两+500".
std::string getAwardToStr(const std::vector<Award>& awards, std::string_view separator = "+");
// With the servant's or wife's name before what is theirs.
std::string getAwardToFullStr(const std::vector<Award>& awards, std::string_view separator = "+");
// Equal entries become one, in the order in which they first appear.
std::vector<Award> conbineFormat(const std::vector<Award>& awards);

}  // namespace gFunc
