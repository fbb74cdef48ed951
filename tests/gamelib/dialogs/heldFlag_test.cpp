/*
 * Checks that a player flag held on behalf of a node gets its earlier value back when the node is
 * removed or the hold's time runs out. The tests start with isPlay true on the backdrop scene and
 * use bare groups as owners.
 */
#include "gamelib/dialogs/heldFlag.hpp"

#include "model/userModel.hpp"
#include "support/gameTest.hpp"

namespace {

class HeldFlag : public GameTest {
 protected:
  HeldFlag() {
    walk("open test.backdrop");
    setFlag(PlayerFlag::isPlay, true);
  }

  static bool isPlay() { return userModel::data().isPlay; }
};

TEST_F(HeldFlag, NestedHoldsGiveBackTheFirstValueWhicheverGoesFirst) {
  for (const bool outerFirst : {true, false}) {
    const Node outer = newGroup(), inner = newGroup();
    holdFlag(outer, PlayerFlag::isPlay, false);
    holdFlag(inner, PlayerFlag::isPlay, true);
    EXPECT_TRUE(isPlay());
    (outerFirst ? outer : inner).removeSelf();
    // With the outer hold gone first, the inner one's true still stands; with the inner gone
    // first, the outer one's false shows again.
    EXPECT_EQ(isPlay(), outerFirst) << "the newest hold's value stands while it lives";
    (outerFirst ? inner : outer).removeSelf();
    EXPECT_TRUE(isPlay());
  }
}

// A set is a plain write: a standing hold still puts back what it found, as the scenes' pauses rely on.
TEST_F(HeldFlag, ASetUnderAHoldLastsOnlyUntilTheHoldGoes) {
  for (const bool found : {true, false}) {
    setFlag(PlayerFlag::isPlay, found);
    const Node popup = newGroup();
    holdFlag(popup, PlayerFlag::isPlay, false);
    setFlag(PlayerFlag::isPlay, !found);
    EXPECT_EQ(isPlay(), !found) << "the set stands while the hold lives";
    popup.removeSelf();
    EXPECT_EQ(isPlay(), found) << "the hold puts back what it found";
  }
}

TEST_F(HeldFlag, ATimedHoldEndsWithItsTimeOrItsOwner) {
  const Node owner = newGroup();
  holdFlagFor(300ms, owner, PlayerFlag::isPlay, false);
  walk("wait 200");
  EXPECT_FALSE(isPlay());
  walk("wait 200");
  EXPECT_TRUE(isPlay());

  // The owner outlived the first timed hold, so it can carry another, which now ends at once with
  // its removal instead of after 300 ms.
  holdFlagFor(300ms, owner, PlayerFlag::isPlay, false);
  owner.removeSelf();
  EXPECT_TRUE(isPlay());
}

}  // namespace
