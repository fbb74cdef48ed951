/*
 * Types lines into a callback that records them and checks each step, the early finish and the
 * stop when the owner leaves the stage or its parent. Time advances through the walk waits.
 */
#include "tools/typing.hpp"
#include "support/gameTest.hpp"

namespace {

using Typing = GameTest;

TEST_F(Typing, OneCharacterAStepAndTheMarkupStaysWhole) {
  const Node owner = newGroup();
  std::vector<std::string> shown;
  int completions = 0;
  typing::type(owner, "甲<text color = 'red'>乙</text>c",
               {.step = 40ms,
                .write = [&](const std::string& text) { shown.push_back(text); },
                .onComplete = [&] { ++completions; }});
  walk("wait 200");
  // The empty text is written first, and a tagged character arrives with both its tags, so no step
  // shows markup left open.
  EXPECT_EQ(shown, (std::vector<std::string>{"", "甲", "甲<text color = 'red'>乙</text>",
                                             "甲<text color = 'red'>乙</text>c"}));
  EXPECT_EQ(completions, 1);
}

TEST_F(Typing, FinishingShowsTheWholeLineOnceAndAGoneOwnerStopsIt) {
  const Node owner = newGroup();
  std::string shown;
  int completions = 0;
  const typing::Typist typist = typing::type(owner, "一二三四",
                                             {.step = 80ms,
                                              .delay = 100ms,
                                              .write = [&](const std::string& text) { shown = text; },
                                              .onComplete = [&] { ++completions; }});
  EXPECT_EQ(shown, "");
  typist.finish();
  typist.finish();
  // Outlasts the delay and all four steps, 100 + 4 x 80 = 420 ms, so a timer that survived finish
  // would show up as a second completion.
  walk("wait 500");
  EXPECT_EQ(shown, "一二三四");
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(typist.isDone());

  const Node gone = newGroup();
  const typing::Typist stopped =
      typing::type(gone, "一二三四", {.step = 80ms, .write = [&](const std::string& text) { shown = text; }});
  walk("wait 100");
  // One step of 80 ms has run by now. Removing the owner ends the typing without counting it as
  // done.
  gone.removeSelf();
  walk("wait 500");
  EXPECT_EQ(shown, "一");
  EXPECT_FALSE(stopped.isDone());
}

}  // namespace
