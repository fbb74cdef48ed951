#include "scene/active/show/screens/sceneEffects.hpp"
#include "support/gameTest.hpp"

namespace show {
namespace {

using ShowEffects = GameTest;

TEST_F(ShowEffects, FiveBurstsStartOverFourPointEightSecondsAndEndOneAndAHalfLater) {
  const Node stage = newGroup();
  int ended = 0;
  const Node fireworks = createFireworks({.parent = stage, .number = 5, .onComplete = [&] { ++ended; }});
  // Each burst lasts 1.5 s, 1.2 s after the one before.
  walk("wait 1300");
  EXPECT_EQ(fireworks.numChildren(), 2);
  EXPECT_EQ(fireworks.children().back().position(), (Point{425, 617}));
  walk("wait 3400");
  EXPECT_EQ(fireworks.numChildren(), 1);
  walk("wait 200");
  ASSERT_EQ(fireworks.numChildren(), 2);
  EXPECT_EQ(fireworks.children().back().position(), (Point{325, 617}));
  walk("wait 1300");
  EXPECT_EQ(ended, 0);
  walk("wait 200");
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(fireworks.isExist());
  // More than five asked for are five; a gone parent ends them without a word.
  const Node gone = newGroup();
  createFireworks({.parent = gone, .number = 9, .onComplete = [&] { ++ended; }});
  walk("wait 100");
  gone.removeSelf();
  walk("wait 7000");
  EXPECT_EQ(ended, 1);
}

TEST_F(ShowEffects, AFadeBuildsTheNextStepAtItsStartAndFadesOverIt) {
  const Node stage = newGroup();
  const Node group = stage.add(newGroup());
  Node next;
  fadeOutAndRemove(group, [&] { next = stage.add(newGroup()); });
  // The shield is up at once.
  EXPECT_EQ(stage.numChildren(), 2);
  walk("wait 250");
  EXPECT_FALSE(next.isExist());
  walk("wait 100");
  ASSERT_TRUE(next.isExist());
  EXPECT_EQ(stage.children().back(), group);
  walk("wait 1000");
  EXPECT_FALSE(group.isExist());
  EXPECT_EQ(stage.children(), std::vector<Node>{next});
}

}  // namespace
}  // namespace show
