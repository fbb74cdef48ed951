/*
 * Plays scripted lines in talk bubbles on a logged-in stage and checks typing speed, frame size,
 * completion and removal. A bubble is created on the stage, the walk script lets time pass or
 * taps, and the tests then read the visible texts and the bubble's nodes. The waits add up from
 * the moment of creation, so changing one shifts what the later checks see.
 */
#include "scene/active/show/screens/talkBubble.hpp"

#include "drive/screen.hpp"
#include "scene/active/show/model/showViewModel.hpp"
#include "support/gameTest.hpp"

namespace show {
namespace {

class ShowTalkBubble : public GameTest {
 protected:
  ShowTalkBubble() { walk("login"); }

  // Compares whole texts, so a line still being typed matches only by exactly the part typed so
  // far.
  static bool shows(std::string_view text) { return std::ranges::count(drive::visibleTexts(), text) > 0; }
  // Relies on the frame being the first child of the bubble's group; the text is read as the
  // second one further down.
  static Node frameOf(const TalkBubble& bubble) { return bubble.group().children().front(); }

  std::shared_ptr<ShowViewModel> model = std::make_shared<ShowViewModel>();
  int completed = 0;
};

TEST_F(ShowTalkBubble, AOneRowLineTypesEveryEightyMillisecondsAndATapShowsItWhole) {
  // The emperor's last line at place 1, 15 characters of 20 points in a bubble 372 wide.
  const TalkBubble& bubble = createTalkBubble(
      stage(), *model,
      {.princeID = 1, .isShowText = true, .index = 4, .isTalk = true, .onComplete = [this] { ++completed; }});
  // The line needs 15 * 20 = 300 points, which fits the width of 372 in one row.
  bubble.group().at(375, 667);
  EXPECT_EQ(bubble.person(), Speaker::host);
  EXPECT_EQ(frameOf(bubble).height(), 110);
  EXPECT_EQ(frameOf(bubble).xScale(), -1) << "the host of place 1 faces the other way";
  // 200 ms at 80 ms a character is two and a half steps, so two characters are out. The whole line
  // would take 1200 ms.
  walk("wait 200");
  EXPECT_TRUE(shows("望尔"));
  // The tap lands far from the bubble at 375, 667, so the layer that takes it must reach beyond
  // the bubble.
  walk("tap 10 10");
  EXPECT_TRUE(shows("望尔等谨守本分，他日母仪天下。"));
  walk("wait 2000");
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(bubble.group().isExist()) << "a bubble that is not gone lives with its parent";

  // A bubble removed while it types takes its tap layer with it.
  const int before = stage().numChildren();
  // The first bubble is still on the stage and is part of the count before, so an equal count
  // means the second left nothing behind.
  createTalkBubble(stage(), *model, {.princeID = 1, .isShowText = true, .index = 4, .isTalk = true})
      .group()
      .removeSelf();
  EXPECT_EQ(stage().numChildren(), before);
}

TEST_F(ShowTalkBubble, AWrappedLineTypesTwiceAsFastInAGrownFrameAndAGoneOneGoes) {
  // The first greeting at place 1, 17 characters, in the chatter's bubble 280 wide.
  const TalkBubble& bubble = createTalkBubble(stage(), *model,
                                              {.princeID = 1,
                                               .isShowText = true,
                                               .index = 1,
                                               .width = 280,
                                               .isTalk = true,
                                               .isGone = true,
                                               .onComplete = [this] { ++completed; }});
  // 17 characters of 20 points need 340, more than the width of 280, so the line wraps and types
  // at 40 ms a character: two after 100 ms, all after 680 ms.
  EXPECT_EQ(frameOf(bubble).xScale(), 1);
  // A handle of its own lets the test ask whether the group exists once the bubble has been
  // removed.
  const Node group = bubble.group().at(375, 667);
  walk("wait 100");
  EXPECT_TRUE(shows("臣女"));
  walk("wait 700");
  EXPECT_EQ(completed, 1);
  const Node text = bubble.group().children()[1];
  EXPECT_GT(text.height(), 30) << "two rows";
  EXPECT_DOUBLE_EQ(frameOf(bubble).height(), text.height() + 70);
  walk("wait 3250");
  EXPECT_FALSE(group.isExist());

  // A line past the script's end hides its bubble.
  EXPECT_FALSE(
      createTalkBubble(stage(), *model, {.princeID = 1, .isShowText = true, .index = 9}).group().isVisible());
}

}  // namespace
}  // namespace show
