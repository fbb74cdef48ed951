/*
 * Checks the display objects: how groups measure and place their children, how long handles stay
 * valid, how tags, pictures and text behave, and how sprites and figures play over time. Objects
 * are created straight onto the stage and read back through their handles. Setters return the
 * handle, so calls are chained, and an operation that fails gives an empty one. Time moves only
 * through drive::wait or an explicit update, which makes the frames and events exact. Errors that
 * a test provokes are collected with drive::takeError.
 */
#include "platform/display/font.hpp"
#include "platform/display/image.hpp"
#include "platform/display/object.hpp"
#include "platform/display/shape.hpp"
#include "platform/display/sprite.hpp"
#include "platform/display/text.hpp"
#include "platform/skeleton/skeleton.hpp"
#include "support/gameTest.hpp"

using Display = GameTest;

TEST_F(Display, AGroupIsAsLargeAsItsChildrenAndMovesAsOneBlockOnceAnchored) {
  const Node group = newGroup().at(100, 100);
  const Node left = group.add(newRect(20, 10));
  // Hidden, yet it still counts towards the size: the children span 80 by 40, from (−10, −5) to
  // (70, 35) around the group's position.
  group.add(newRect(20, 10)).at(60, 30).hide();
  EXPECT_EQ(group.contentBounds(), (Bounds{90, 95, 170, 135}));
  // Puts the lower left corner of the children's bounds on the group's position, so the whole
  // block shifts up and to the right.
  group.setAnchor(0, 1);
  EXPECT_EQ(group.contentBounds(), (Bounds{100, 60, 180, 100}));
  left.setX(-20);
  EXPECT_EQ(group.width(), 100);
  group.setScale(2);
  // The bounds now start at −30 and end at 35 below. The child at (−20, 0) is therefore (10, −35)
  // from the anchor, doubled to (20, −70) and added to (100, 100).
  EXPECT_EQ(left.localToContent(), (Point{120, 30}));
  EXPECT_EQ(left.contentToLocal({124, 30}), (Point{2, 0}));
}

TEST_F(Display, HandlesDieAtOnceAndStayDeadWhenTheirPlaceIsReused) {
  // The stage is asked for first, so that creating it does not count as one of the test's own
  // objects.
  const int before = (stage(), display::objectCount());
  const Node group = newGroup();
  const Text text = group.add(newText("甲"));
  int removals = 0;
  text.onRemove([&] { ++removals; });
  group.removeSelf();
  // May take the place in storage that the removed objects gave up. Calls through the old handles
  // must not reach it, which its untouched position shows.
  const Node later = newGroup();
  EXPECT_FALSE(text.setText("乙").at(1, 2));
  EXPECT_FALSE(group.add(newRect(1, 1)));
  EXPECT_EQ(removals, 1);
  EXPECT_EQ(later.position(), Point{});
  // Only the later group is left: the rectangle offered to the dead group is not kept either.
  EXPECT_EQ(display::objectCount(), before + 1);
}

TEST_F(Display, TagsAreFoundOnTheirOwnParentAndAMissingOneIsAnError) {
  const Node root = newGroup(), box = newGroup(), dot = newCircle(2);
  root.insertWithTag("box", box);
  box.insertWithTag("dot", dot);
  EXPECT_EQ(root["box/dot"], dot);
  // A search from root does not go down into box. The dot is reached only by its full path.
  EXPECT_FALSE(root.f("dot"));
  EXPECT_FALSE(root["dot"]);
  EXPECT_TRUE(drive::takeError("dot"));
  // Root already holds dot through box, so this would close a circle. It is refused with an error.
  dot.insert(root);
  EXPECT_TRUE(drive::takeError("inside itself"));
}

TEST_F(Display, PicturesAreSizedFromTheirHeadersAndAMissingOneGivesNothing) {
  EXPECT_EQ(newImage("samples/hall.jpg").localBounds(), Bounds::centred({240, 320}));
  EXPECT_EQ(newImage("samples/button_over.png").localBounds(), Bounds::centred({166, 73}));
  EXPECT_FALSE(tryImage("samples/../launch.jpg"));
  EXPECT_FALSE(newImage("none.png"));
  EXPECT_TRUE(drive::takeError("Failed to find image 'none.png'"));
}

TEST_F(Display, TextWrapsAndShrinks) {
  EXPECT_EQ(newText("一二三四", {.size = 25}).width(), 100);
  EXPECT_EQ(newText("一二三四五六七八", {.size = 25, .width = 100}).lineCount(), 2);
  // Three characters of 30 fit into 100, which makes three lines. The newline at the end opens a
  // fourth, empty one.
  EXPECT_EQ(newText("一二三四五六七\n", {.size = 30, .width = 100}).lineCount(), 4);
  // Four characters fill the width, but a full stop may not begin a line, so the character before
  // it moves down too.
  EXPECT_EQ(font::wrap(U"一二三四。", 25, 100).back().characters, U"四。");
  const Text limited = newText("一二三四五", {.size = 30, .limitWidth = 100});
  // Five characters fit into 100 at size 20. The shorter text below returns to 30, so shrinking
  // starts from the size asked for, not from the last one shown.
  EXPECT_EQ(limited.shownFontSize(), 20);
  EXPECT_EQ(limited.setText("一").shownFontSize(), 30);
}

// Spacing lies between lines only: one line is as high with it as without.
TEST_F(Display, LineSpacingMovesEveryLaterLineDownAndAddsToTheHeight) {
  const double line = font::lineHeight(20);
  struct Case {
    const char* text;
    double width, spacing;
    int lines;
  };
  // An empty text still counts as one line, and so does the blank line between two newlines.
  for (const auto& [text, width, spacing, lines] :
       {Case{"甲乙", 0, 5, 1}, Case{"一二三四五六七", 100, 5, 2}, Case{"甲\n\n乙", 0, 13, 3},
        Case{"甲\n\n乙", 0, 0, 3}, Case{"", 310, 5, 1}}) {
    SCOPED_TRACE(text);
    const Text shown = newText(text, {.size = 20, .width = width, .lineSpacing = spacing});
    ASSERT_EQ(shown.lineCount(), lines);
    for (int at = 0; at < lines; ++at) EXPECT_EQ(shown.lineTop(at), at * (line + spacing));
    EXPECT_EQ(shown.height(), lines * line + (lines - 1) * spacing);
  }
  // A height limit counts the spacing: two lines that just fit without it must shrink with it.
  const double limit = 2 * font::lineHeight(30);
  EXPECT_EQ(newText("一\n一", {.size = 30, .limitHeight = limit}).shownFontSize(), 30);
  const Text spaced = newText("一\n一", {.size = 30, .lineSpacing = 10, .limitHeight = limit});
  EXPECT_LT(spaced.shownFontSize(), 30);
  EXPECT_LE(spaced.height(), limit);
}

TEST_F(Display, ASpritePlaysItsLoopsAndEndsOnce) {
  std::vector<Sprite::Event> events;
  const Sprite sprite = newSprite({}, {{.frames = {1, 2, 3, 4}, .time = 400ms, .loopCount = 2}}).play();
  sprite.onEvent([&](Sprite::Event event) { events.push_back(event); });
  drive::wait(250ms);
  // Four frames in 400 ms last 100 ms each, so 250 ms falls into the third. Two loops end at 800
  // ms, and the last frame stays.
  EXPECT_EQ(sprite.frame(), 3);
  drive::wait(2s);
  EXPECT_EQ(sprite.frame(), 4);
  using enum Sprite::Event;
  // The listener was added after play(), and began is still heard.
  EXPECT_EQ(events, (std::vector{began, looped, ended}));
}

TEST_F(Display, AFigureMixesItsAnimationsAndReportsEvents) {
  const Skeleton guard = newSkeleton("samples/moving/guard").setAnimationByName(0, "idle", true);
  std::string heard;
  guard.onEvent([&](const std::string& name) { heard += name + " "; });
  guard.onComplete([&](const std::string& name) { heard += name + "! "; });
  // Run plays once with idle queued behind it. The explicit update moves the figure by exactly 100
  // ms, so the pose below does not depend on frame timing.
  guard.setAnimationByName(0, "run", false).addAnimationByName(0, "idle", true).update(100ms);
  // A third of the way up a hop of 10, and half mixed in.
  EXPECT_NEAR(guard.bonePosition("body").y, -10 / 3.0 / 2, 1e-6);
  drive::wait(1s);
  EXPECT_EQ(heard, "step run! ");
  EXPECT_EQ(guard.animation(), "idle");
  EXPECT_EQ(guard.localBounds(), (Bounds{-50, -200, 50, 0}));
  EXPECT_FALSE(newSkeleton("samples/none"));
}

TEST_F(Display, SettingWhatIsAlreadySoAsksForNoFrame) {
  const Text text = newText("甲").at(1, 2);
  // Creating and placing the text counts as a change. Taking it here clears the mark before the
  // calls under test.
  display::takeChanged();
  text.setText("甲").at(1, 2).setAlpha(1).show();
  EXPECT_FALSE(display::takeChanged());
  text.setText("乙");
  EXPECT_TRUE(display::takeChanged());
}
