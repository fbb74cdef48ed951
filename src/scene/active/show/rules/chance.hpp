#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace show {

struct Percentage {
  std::string text;
  double value = 0;  // a percentage with two decimals
};

// A fraction as a percentage, rounded half up to two decimals.
Percentage keepTwo(double fraction);
// The chance: half the attribute share plus half the support share, each half rounded on its own.
Percentage chanceOfShares(double attributeShare, double supportShare);
// A place whose total is 0 gives every entrant a share of 0.
double share(int64_t part, int64_t total);
Percentage chanceOf(int64_t attribute, int64_t totalAttribute, int64_t support, int64_t totalSupport);

// A chance the server worked out, in percent: "<0.01%" below a hundredth, none at all included.
std::string chanceRankText(double percent);

// The typed player number of the search.
bool isInteger(std::string_view text);

}  // namespace show
