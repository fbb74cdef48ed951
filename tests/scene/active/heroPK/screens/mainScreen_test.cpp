#include "drive/screen.hpp"
#include "support/gameTest.hpp"
#include "util/text.hpp"

namespace {

// An entrant ranked 10th among twelve, on the qualifier's day.
class MainScreen : public GameTest {
 protected:
  MainScreen() {
    std::string rows;
    for (int rank = 1; rank <= 12; ++rank) {
      const bool isOwn = rank == 10;
      rows += concat(rank > 1 ? ", " : "", "[", isOwn ? 100001 : 30000 + rank, ", \"",
                     isOwn ? "沈云舟" : "对手", "\", 1, ", 50 - rank, ", 3]");
    }
    walk("login");
    walk(concat(
        "reply 300000_GC {\"verNo\": [1], \"info\": [1, 0, 0, 38, 3, 1, 0], \"rank\": [", rows,
        "], \"red\": [[10, 0, 0], [0, 0, 0]], \"freeStr\": [[1, 30001, \"对手\"]], \"calcus\": [1, 2, 3]}"));
    walk("open active.heroPKView");
  }
  // Whether the pinned own row shows at the list's foot.
  static bool isPinnedShown() {
    for (const drive::Sight& sight : drive::sights()) {
      const double middle = (sight.seen.yMin + sight.seen.yMax) / 2;
      if (sight.text == "沈云舟" && middle > 740 && middle < 800) return true;
    }
    return false;
  }
  static std::vector<Node> seenTagged(std::string_view tag) {
    std::vector<Node> found;
    for (const drive::Sight& sight : drive::sights())
      if (sight.tag == tag) found.push_back(sight.node);
    return found;
  }
};

TEST_F(MainScreen, ThePinnedRowShowsWhileTheOwnRowIsNotWhollyInSight) {
  EXPECT_TRUE(isPinnedShown()) << "rank 10 lies below the window";
  walk("drag 375 700 375 500 hold\nwait 300");
  EXPECT_FALSE(isPinnedShown()) << "the own row is in sight";
  walk("shot main-scrolled.png");
}

// The pinned row lies on the rows' ground ink, opaque, over the rows under it.
TEST_F(MainScreen, ThePinnedRowHasTheRowsGroundOpaque) {
  const std::vector<Node> grounds = seenTagged("_rectOwn");
  ASSERT_EQ(grounds.size(), 1U) << "only the pinned row is opaque";
  EXPECT_EQ(grounds[0].fillColor(), Color::hex(0x391A17));
  EXPECT_EQ(grounds[0].alpha(), 1);
}

}  // namespace
