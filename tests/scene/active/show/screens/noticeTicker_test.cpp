#include "scene/active/show/screens/noticeTicker.hpp"

#include "scene/active/show/model/showViewModel.hpp"
#include "support/gameTest.hpp"

namespace show {
namespace {

constexpr int topProp = 3303;

class ShowNoticeTicker : public GameTest {
 protected:
  ShowNoticeTicker() {
    walk("login");
    model.config.hightPropID = topProp;
  }
  // Fireworks playing over the strip, beside its backing and its window.
  static int fireworks(Node holder) { return holder.children().front().numChildren() - 2; }
  // Runs frames until the line stands at or left of `x`.
  void moveTo(const ticker::Ticker& ticker, double x) {
    while (ticker.line().x() > x) walk("wait 16");
  }

  ShowViewModel model;
};

// Notices of the top prop are greeted with fireworks as each comes into the window, on every pass; others
// and the player's own notices are not.
TEST_F(ShowNoticeTicker, TopPropNoticesPlayFireworksAsTheyComeIn) {
  model.tNotice = {
      {.nickname = "沈怀瑾", .server = 3, .supportedName = "顾长风", .score = 200, .propID = topProp},
      {.nickname = "林婉清", .server = 4, .supportedName = "苏墨白", .score = 50, .propID = 3302},
      {.nickname = "陆知秋", .server = 5, .supportedName = "叶青岚", .score = 200, .propID = topProp}};
  const Node holder = newGroup();
  const ticker::Ticker ticker = createNoticeTicker(holder, model);
  const std::vector<Node> notices = ticker.line().children();
  ASSERT_EQ(notices.size(), 3u);
  walk("wait 20");
  EXPECT_EQ(fireworks(holder), 1) << "the first notice comes in on the first frame";
  walk("wait 2800");
  EXPECT_EQ(fireworks(holder), 0) << "two bursts end";
  // The line moves a point a frame; a notice comes in one point inside the window's right edge.
  const auto entry = [](Node notice) { return -std::floor(notice.x() - 749); };
  moveTo(ticker, entry(notices[1]) - 30);
  EXPECT_EQ(fireworks(holder), 0) << "not the top prop";
  moveTo(ticker, entry(notices[2]) + 1);
  EXPECT_EQ(fireworks(holder), 0);
  moveTo(ticker, entry(notices[2]));
  EXPECT_EQ(fireworks(holder), 1);
  // Round again: the first notice is greeted as it comes in once more.
  const double last = ticker.line().x();
  while (ticker.line().x() <= last) walk("wait 100");
  walk("wait 20");
  EXPECT_EQ(fireworks(holder), 1);

  model.tNoticeSupport = {{.nickname = "叶知远", .server = 1, .supportedName = "顾长风", .score = 200}};
  const Node own = newGroup();
  showOwnNotices(own, model);
  walk("wait 500");
  EXPECT_EQ(fireworks(own), 0);
}

}  // namespace
}  // namespace show
