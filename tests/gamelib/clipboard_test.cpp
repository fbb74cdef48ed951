/*
 * Checks that copying works on a device, while a simulator returns false, keeps the earlier
 * clipboard text and shows a notice that it cannot copy.
 */
#include "gamelib/widgets/clipboard.hpp"

#include "platform/system/native.hpp"
#include "platform/system/settings.hpp"
#include "support/gameTest.hpp"

namespace {

using Clipboard = GameTest;

TEST_F(Clipboard, TheSimulatorOnlySaysThatItCannotCopy) {
  settings::set({{"device", {{"environment", "device"}}}});
  EXPECT_TRUE(pasteboard::copy("甲"));
  settings::set({{"device", {{"environment", "simulator"}}}});
  EXPECT_FALSE(pasteboard::copy("乙"));
  EXPECT_EQ(native::host().clipboard, "甲");
  walk("await text \"用模拟器时无法复制\"");
}

}  // namespace
