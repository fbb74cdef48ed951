/*
 * Runs typed texts through playerNumber and expects either the number or an empty optional.
 */
#include <gtest/gtest.h>

#include "scene/shared/playerSearch/playerSearch.hpp"

namespace {

TEST(PlayerNumber, TakesOnlyAWholeNumberFromOneBelowTheBound) {
  using Found = std::optional<int64_t>;
  // The bound, 2147483647, is the largest 32-bit signed integer and is itself refused, so
  // 2147483646 is the last number taken. Digits followed by a letter are refused as a whole, not
  // cut to 12.
  for (const auto& [text, number] : {std::pair{"1", Found(1)},
                                     {"50003", Found(50003)},
                                     {"2147483646", Found(2147483646)},
                                     {"2147483647", Found()},
                                     {"0", Found()},
                                     {"-3", Found()},
                                     {"12.5", Found()},
                                     {"abc", Found()},
                                     {"12a", Found()},
                                     {"", Found()}}) {
    EXPECT_EQ(playerSearch::playerNumber(text), number) << text;
  }
}

}  // namespace
