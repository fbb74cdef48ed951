#include "drive/headless.hpp"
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

}  // namespace
}  // namespace deadRising
