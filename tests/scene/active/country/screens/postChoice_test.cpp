/*
 * Opens the choice of posts as a monarch for one official, then checks the size of the panel and
 * how a full post looks and reacts. Nodes are found from visible captions: from the caption to the
 * button of its row, then up to the frame or down to the leaves.
 */
#include "drive/screen.hpp"
#include "platform/display/object.hpp"
#include "support/gameTest.hpp"

namespace {

// Whether every leaf under the tree is drawn grey.
bool isGrey(Node tree) {
  // A leaf answers for itself, and a single leaf that is not grey makes the whole tree count as
  // not grey.
  if (tree.children().empty()) return tree.object()->grey > 0;
  for (const Node child : tree.children()) {
    if (!isGrey(child)) return false;
  }
  return true;
}

// The button of the post choice's row that reads `caption`.
Node postButton(std::string_view caption) {
  // Caption and button share a parent. An unknown caption gives an empty node, so callers test the
  // result before use.
  for (const drive::Sight& sight : drive::sights()) {
    if (sight.text == caption) return sight.node.parent().f("_btn");
  }
  return {};
}

class PostChoice : public GameTest {
 protected:
  PostChoice() {
    walk(R"(login
            fief monarch 大唐
            open active.countryView {"openType": 3}
            wait 500
            tap 375 780
            wait 400
            tap "官员列表"
            wait 300
            tap "陆听澜"
            wait 400
            tap "任命"
            wait 400
            shot country-post-choice.png)");
  }
};

TEST_F(PostChoice, ThePostsStandOnTheFramesInnerPanel810High) {
  Node base;
  // Climbs from the button until a lookup finds the panel; without one the loop ends with base
  // empty and the assertion below stops the test.
  for (Node node = postButton("兵部尚书(0/1)"); node && !base; node = node.parent()) base = node.f("imgBase");
  ASSERT_TRUE(base);
  EXPECT_TRUE(base.isVisible());
  EXPECT_EQ(base.y(), 60);
  EXPECT_EQ(base.height(), 810);
}

TEST_F(PostChoice, AFullPostIsGreyedAsWellAsDisabled) {
  const Node full = postButton("户部尚书(1/1)"), open = postButton("兵部尚书(0/1)");
  ASSERT_TRUE(full);
  ASSERT_TRUE(open);
  EXPECT_TRUE(isGrey(full));
  EXPECT_FALSE(isGrey(open));
  // The delimiter w is needed because a caption ending in (1/1) and its closing quote would end a
  // plain raw string.
  walk(R"w(tap "户部尚书(1/1)"
          expect no text "是否任命玩家"
          tap "兵部尚书(0/1)"
          expect text "是否任命玩家 陆听澜 为 兵部尚书")w");
}

}  // namespace
