/*
 * Checks that the entry is open from aStart through iEnd with both ends included, so 150, past
 * iStart but before aStart, stays closed.
 */
#include "scene/shared/boss/hours.hpp"

#include <gtest/gtest.h>

namespace boss {
namespace {

TEST(BossHours, TheEntryOpensWithPlayAndClosesAfterClaiming) {
  ActivityTime time;
  time.iStart = 100, time.aStart = 200, time.iEnd = 900;
  for (const auto& [now, isOpen] :
       {std::pair{199, false}, {200, true}, {900, true}, {901, false}, {150, false}})
    EXPECT_EQ(isOpenFromPlayAt(time, now), isOpen) << now;
}

}  // namespace
}  // namespace boss
