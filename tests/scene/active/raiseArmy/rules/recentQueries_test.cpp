/*
 * Checks the store of recent player searches: what a save does to the order, length and lifetime
 * of a key's list, and that the lists come through JSON unchanged. The time passed with a save
 * decides whether lists already there are kept.
 */
#include "scene/active/raiseArmy/rules/recentQueries.hpp"

#include <gtest/gtest.h>

namespace raiseArmy {
namespace {

TEST(RaiseArmyRecentQueries, NewestFirstWithoutRepeatsAndAtMostTen) {
  RecentQueries queries;
  const std::string key = RecentQueries::keyOf(1234, 240);
  EXPECT_EQ(key, "1234ID:240");
  for (int at = 1; at <= 11; ++at) queries.save(key, {std::to_string(at), "某", 3}, 100);
  ASSERT_EQ(queries.of(key).size(), 10u);
  EXPECT_EQ(queries.of(key).front().number, "11");
  EXPECT_EQ(queries.of(key).back().number, "2") << "the oldest went";

  // Number 5 in area 3 is already stored, so the new name replaces that entry and moves to the
  // front. Area 4 below then makes a second 5, and the list still stays at ten.
  queries.save(key, {"5", "某某", 3}, 100);
  EXPECT_EQ(queries.of(key).front(), (RecentQuery{"5", "某某", 3}));
  EXPECT_EQ(queries.of(key).size(), 10u);
  queries.save(key, {"5", "他服", 4}, 100);
  EXPECT_EQ(queries.of(key).size(), 10u) << "another server's player is another entry";
  EXPECT_EQ(queries.of(key)[1].area, 3);
}

TEST(RaiseArmyRecentQueries, ALaterThemeDropsEveryListAndTheStoreSurvivesARoundTrip) {
  RecentQueries queries;
  queries.save(RecentQueries::keyOf(1, 240), {"7", "甲", 2}, 100);
  queries.save(RecentQueries::keyOf(2, 241), {"8", "乙", 2}, 90);
  EXPECT_EQ(queries.of(RecentQueries::keyOf(2, 241)).size(), 1u) << "an earlier end keeps the lists";
  const RecentQueries stored = RecentQueries::from(Value::fromJson(queries.toValue().toJson()));
  EXPECT_EQ(stored.of(RecentQueries::keyOf(1, 240)), queries.of(RecentQueries::keyOf(1, 240)));
  RecentQueries later = stored;
  // 200 is later than either end saved before, so both keys lose their lists, not just the one
  // being written.
  later.save(RecentQueries::keyOf(1, 242), {"9", "丙", 2}, 200);
  EXPECT_TRUE(later.of(RecentQueries::keyOf(1, 240)).empty());
  EXPECT_TRUE(later.of(RecentQueries::keyOf(2, 241)).empty());
  EXPECT_EQ(later.iEnd, 200);
}

}  // namespace
}  // namespace raiseArmy
