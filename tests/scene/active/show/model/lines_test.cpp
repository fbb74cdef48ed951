/*
 * Checks the two sources of spoken lines: the fixed scripts for a ranking type and place, and the
 * ceremony lines a view model hands out. Scripts are compared by the order of their speakers;
 * ceremony lines are compared with the table they are taken from.
 */
#include <gtest/gtest.h>

#include "scene/active/show/model/showViewModel.hpp"
#include "scene/active/show/rules/lines.hpp"
#include "support/gameTest.hpp"

namespace show {
namespace {

std::vector<int> speakers(int rankType, int placeID) {
  std::vector<int> read;
  for (const ScriptLine& line : dialogScript(rankType, placeID))
    read.push_back(static_cast<int>(line.speaker));
  return read;
}

TEST(ShowLines, ScriptsFollowTheSpeakerSequences) {
  using Seq = std::vector<int>;
  EXPECT_EQ(speakers(415, 1), (Seq{1, 3, 3, 3}));
  for (const int place : {2, 3}) EXPECT_EQ(speakers(415, place), (Seq{1, 3, 1, 3, 3})) << place;
  for (const int place : {4, 5}) EXPECT_EQ(speakers(415, place), (Seq{1, 1, 3, 3, 1, 3, 1, 3, 1})) << place;
  for (const int place : {1, 2, 3, 4, 5}) EXPECT_EQ(speakers(424, place), (Seq{1, 3, 1, 3, 3})) << place;
  EXPECT_TRUE(dialogScript(415, 6).empty());
  // Places 2 and 3 share a speaker order but not their words, while 4 and 5 open with the same
  // line.
  EXPECT_NE(dialogScript(415, 2)[1].text, dialogScript(415, 3)[1].text);
  EXPECT_EQ(dialogScript(415, 4)[0].text, dialogScript(415, 5)[0].text);
}

class ShowTalk : public GameTest {};

TEST_F(ShowTalk, CeremonyLinesAreFixedByKindAndOutcome) {
  ShowViewModel model;
  for (const int rankType : {415, 424}) {
    model.rankType = rankType;
    // The second argument picks a line counted from one, so 6 is index 5.
    EXPECT_EQ(model.getTalkText(3, 6), talkLines(rankType, TalkKind::outcome)[5]);
    EXPECT_EQ(model.getTalkText(3, 2), talkLines(rankType, TalkKind::outcome)[1]);
    // Without a pick, stage 2 still gives its first line each time, whereas stage 3 draws one and
    // avoids the line it gave last.
    for (int time = 0; time < 3; ++time)
      EXPECT_EQ(model.getTalkText(2), talkLines(rankType, TalkKind::opening)[0]);
    const std::string first = model.getTalkText(3);
    EXPECT_NE(model.getTalkText(3), first) << "a draw never repeats the last of six lines";
  }
  EXPECT_NE(talkLines(415, TalkKind::opening)[0], talkLines(424, TalkKind::opening)[0]);
}

}  // namespace
}  // namespace show
