#include "drive/headless.hpp"
#include "drive/screen.hpp"
#include "platform/display/text.hpp"
#include "platform/input/input.hpp"
#include "server/script.hpp"
#include "support/gameTest.hpp"

namespace deadRising {
namespace {

// The fight view over the defend map, with answers held back as on a slow line.
class SiegeFightView : public GameTest {
 protected:
  SiegeFightView() {
    walk(R"(login
            clock +1500
            open active.deadRisingView {"openType": 428}
            tap _btnEnter
            wait 1500
            tap "确认"
            wait 400
            drag 375 600 375 900 hold
            wait 300
            tap _gImgZombie
            wait 600
            expect tag _btnFight)");
  }

  ~SiegeFightView() override { server::script().lateness = {}; }

  static void holdAnswers(Millis late) {
    server::script().lateness = [late] { return late; };
  }
};

// The spinner takes taps while a request is out, but not the back key.
TEST_F(SiegeFightView, AShopAnswerThatComesAfterTheViewHasGoneOpensNothing) {
  holdAnswers(2000ms);
  drive::tapAt({660, 700});  // the shop corner
  holdAnswers(0ms);
  input::pressBack();
  drive::runFrames(2);
  walk(R"(wait 3000
          expect no text "活动商城"
          expect sent 330004_GC)");
}

// The sizes of the visible texts with this tag, or with this text where no tag is given, in pieces that hold
// a text tagged `within`.
std::vector<double> fontSizes(std::string_view within, std::string_view tag, std::string_view text = {}) {
  std::vector<double> sizes;
  for (const drive::Sight& sight : drive::sights()) {
    if (!sight.node.parent().f(within)) continue;
    if (tag.empty() ? sight.text == text : sight.tag == tag)
      sizes.push_back(sight.node.as<Text>().style().size);
  }
  return sizes;
}

TEST_F(SiegeFightView, ServantRowsAndFightGainsTakeTheSiegesOwnSizes) {
  walk("tap _gMyRole\nwait 600\nshot siege-servant-rows.png");
  for (const auto& [tag, text] : {std::pair{"_txtName", ""},
                                  {"", "等级："},
                                  {"_txtLv", ""},
                                  {"", "武力资质："},
                                  {"_txtForce", ""},
                                  {"", "战斗力："},
                                  {"_txtPower", ""}}) {
    const std::vector<double> sizes = fontSizes("_txtForce", tag, text);
    ASSERT_FALSE(sizes.empty()) << tag << text;
    for (const double size : sizes) EXPECT_EQ(size, 26) << tag << text;
  }
  walk("tap \"出战\"\nwait 600\ntap _btnFight\nwait 4000\nshot siege-fight-gains.png");
  for (const char* tag : {"_txtScore", "_txtScoreGain", "_txtPoints", "_txtPointsGain"})
    EXPECT_EQ(fontSizes("_txtPointsGain", tag), std::vector<double>{24}) << tag;
}

}  // namespace
}  // namespace deadRising
