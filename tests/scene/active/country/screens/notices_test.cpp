/*
 * Checks two kinds of fief notice: a banner that goes by itself after a time, and a loss notice
 * that stays until the player closes it. The tests call the notice functions directly, let the
 * game run through walk, and then compare whole visible texts.
 */
#include <algorithm>

#include "drive/screen.hpp"
#include "scene/active/country/screens/edictBanner.hpp"
#include "scene/active/country/screens/notices.hpp"
#include "support/gameTest.hpp"

namespace country {
namespace {

class FiefNotices : public GameTest {
 protected:
  FiefNotices() { walk("login"); }

  // The whole text, not a part of a longer one.
  static bool shows(const std::string& text) { return std::ranges::count(drive::visibleTexts(), text) > 0; }
};

TEST_F(FiefNotices, TheBannerNamesTheEdictOnlyWhenIssuedAndGoesAfterTwoSeconds) {
  // Kind 1 words the banner by the edict: 1 and 4 have a sentence of their own, while 5 gets the
  // general one. For kinds 2 and 3 the text tells the answer and leaves the edict out.
  const struct {
    int kind, edictKind;
    std::string text;
  } cases[] = {
      {1, 1, "单个臣民上供粮食圣旨已颁布"},
      {1, 4, "单个臣民上供元宝圣旨已颁布"},
      {1, 5, "圣旨已颁布"},
      {2, 3, "大人已接旨"},
      {3, 4, "大人已抗旨"},
  };
  for (const auto& each : cases) {
    showEdictStateNotice(each.kind, each.edictKind);
    // The two looks lie on either side of 2000 ms: at 1400 the banner still stands, at 1400 + 700
    // = 2100 it is gone. The next case therefore starts without an old banner.
    walk("wait 1400");
    EXPECT_TRUE(shows(each.text)) << each.kind << "/" << each.edictKind;
    walk("wait 700");
    EXPECT_FALSE(shows(each.text)) << "gone after 2000 ms";
  }
}

TEST_F(FiefNotices, TheLossNoticeFillsMissingNamesAndClosesThroughItsCompletion) {
  const struct {
    LossNotice notice;
    std::string text, closing;
  } cases[] = {
      {{LossNotice::Kind::expelled, "苏若谷", "北燕"}, "大人已被君主 苏若谷 驱逐出领地", "tap \"确定\""},
      {{LossNotice::Kind::expelled, "", "北燕"}, "大人已被君主 玩家名字八个字 驱逐出领地", "back"},
      {{LossNotice::Kind::dissolved, "苏若谷", "北燕"}, "所在领地 北燕 已被君主解散", "back"},
      {{LossNotice::Kind::dissolved, "苏若谷", ""}, "所在领地 领地名字 已被君主解散", "tap \"确定\""},
  };
  // Bound as a copy, since the callback is put into the notice and the table is const.
  for (auto [notice, text, closing] : cases) {
    int completions = 0;
    // The counter lives for one pass of the loop, so the notice has to be closed before the pass
    // ends.
    notice.onComplete = [&completions] { ++completions; };
    showCountryLossNotice(notice);
    walk("wait 300");
    EXPECT_TRUE(shows(text)) << text;
    walk(closing + "\nwait 400");
    EXPECT_FALSE(shows(text));
    EXPECT_EQ(completions, 1) << text;
  }
}

TEST_F(FiefNotices, OtherLossKindsShowNothingAndRunNothing) {
  // The numbers are cast straight to the enum to reach kinds without a notice. The caption of the
  // confirm button stands for the whole notice here.
  for (const int iType : {1, 2}) {
    int completions = 0;
    showCountryLossNotice({LossNotice::Kind(iType), "苏若谷", "北燕", [&completions] { ++completions; }});
    walk("wait 300");
    EXPECT_FALSE(shows("确定")) << iType;
    walk("back\nwait 300");
    EXPECT_EQ(completions, 0) << iType;
  }
}

}  // namespace
}  // namespace country
