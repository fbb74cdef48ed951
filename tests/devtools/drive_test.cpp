/*
 * Runs short text scripts through walk and checks both what they do and which lines must throw
 * drive::Failure. A tap must reach its target, a logged error fails the script unless it is
 * expected, and requests are matched by code, count and fields.
 */
#include "platform/display/shape.hpp"
#include "platform/display/text.hpp"
#include "server/script.hpp"
#include "support/gameTest.hpp"

using Driver = GameTest;

TEST_F(Driver, TapsOnlyWhatAPlayerCould) {
  std::string tapped;
  for (const int row : {1, 2}) {
    const Node button = newGroup().at(100, row * 100);
    button.add(newText("领取 #1"));
    button.onTap([&tapped, row] { return !(tapped += concat(row)).empty(); });
    stage().insertWithTag("btn", button);
  }
  walk(R"(tap "领取 #1" 2  # the second
          tap btn)");
  EXPECT_EQ(tapped, "21");
  // Nearly invisible, yet it takes the touches meant for the buttons, while the text beneath still
  // counts as shown.
  newRect(3 * _W, 3 * _H).setAlpha(0.01).swallowTouches();
  for (const char* line :
       {"tap btn", "tap \"前往\"", "expect no text \"领取\"", "expect text \"前往\"", "wait", "fly"}) {
    EXPECT_THROW(walk(line), drive::Failure) << line;
  }
}

TEST_F(Driver, ALoggedErrorFailsTheWalkUnlessExpected) {
  stage()["one"];
  walk("expect error \"one\"");
  stage()["two"];
  EXPECT_THROW(walk("wait 1"), drive::Failure);
}

TEST_F(Driver, ExpectsARequestSentOnceWithItsFields) {
  const auto claim = [](int roundID) { server::script().hear({{"cmd", "300008_GC"}, {"roundID", roundID}}); };
  claim(5);
  walk(R"(expect sent once 300008_GC {"roundID": 5})");
  // None, two alike and one with another field all fail; the empty case also shows that the
  // request matched above isn't counted again.
  for (const std::vector<int>& claims : std::vector<std::vector<int>>{{}, {5, 5}, {4}}) {
    for (const int roundID : claims) claim(roundID);
    EXPECT_THROW(walk(R"(expect sent once 300008_GC {"roundID": 5})"), drive::Failure) << claims.size();
  }
}
