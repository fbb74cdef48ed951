/*
 * Checks which parts of a contest are over at a given second and at which seconds a waiting check
 * has to wake.
 */
#include <gtest/gtest.h>

#include "scene/active/newAreaYamen/config.hpp"

namespace newAreaYamen {
namespace {

// Play still runs at 200, the refresh is due at 200 + 50 + 1 = 251 and at no other second tried,
// and the claims are over at 400 itself.
const ActivityTime time{.iStart = 50, .aStart = 100, .aEnd = 200, .computeTime = 50, .iEnd = 400};

TEST(ContestEnd, PlayEndsAfterItsLastSecondAndTheClaimsAtTheirEnd) {
  struct Case {
    int64_t now;
    bool isPlayOver, isRefreshDue, isClaimingOver;
  };
  const Case cases[] = {
      {150, false, false, false}, {200, false, false, false}, {201, true, false, false},
      {250, true, false, false},  {251, true, true, false},   {252, true, false, false},
      {399, true, false, false},  {400, true, false, true},   {401, false, false, true},
  };
  for (const Case& c : cases) {
    const ContestEnd end = contestEndAt(time, c.now);
    EXPECT_EQ(end.isPlayOver, c.isPlayOver) << "at " << c.now;
    EXPECT_EQ(end.isRefreshDue, c.isRefreshDue) << "at " << c.now;
    EXPECT_EQ(end.isClaimingOver, c.isClaimingOver) << "at " << c.now;
  }
  // Without a settlement the refresh is due the second after play.
  const ActivityTime unsettled{.aStart = 100, .aEnd = 200, .iEnd = 400};
  EXPECT_TRUE(contestEndAt(unsettled, 201).isRefreshDue);
}

TEST(ContestEnd, TheCheckWakesWhereItMayFindSomethingNew) {
  std::vector<int64_t> edges;
  // The edge found is the start of the next search, so nextEdge must look strictly after it or the
  // loop would not end.
  for (std::optional<int64_t> at = time.nextEdge(100, checkedEdges); at;
       at = time.nextEdge(*at, checkedEdges))
    edges.push_back(*at);
  EXPECT_EQ(edges, (std::vector<int64_t>{201, 251, 400}));
}

}  // namespace
}  // namespace newAreaYamen
