#include "drive/screen.hpp"
#include "support/gameTest.hpp"

namespace {

using TradeMap = GameTest;

// The map's frame, reached from what shows of it.
Node frame() {
  for (const drive::Sight& sight : drive::sights()) {
    for (Node node = sight.node; node; node = node.parent()) {
      if (node.f("_textMyIndex")) return node;
    }
  }
  return {};
}

// The details that open with the map name another alliance place than its ranking: the pinned own line
// keeps the ranking's, and its name stays clear of its place.
TEST_F(TradeMap, TheOwnLineChangesOnlyWithTheRanking) {
  walk(R"(login
          await text "大航海"
          reply 250002_GC {"myRank": [123456, 3, 5000, 200000], "canReceive": [0], "firstMvp": [0, 0, ""]}
          tap "大航海"
          wait 1500
          tap "×"
          wait 600
          tap 375 667
          wait 600
          expect text "4.")");
  const Node map = frame();
  ASSERT_TRUE(map);
  const Node place = map.f("_textMyIndex"), name = map.f("_textMyAlliName");
  EXPECT_EQ(place.text(), "4.");
  EXPECT_DOUBLE_EQ(name.x(), place.x() + place.width() + 8);
}

}  // namespace
