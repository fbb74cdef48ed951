/*
 * Builds the board that sets two areas' scores against each other and checks its digits, its
 * winner's stamp and the greying of the loser. The fixture puts the player in area 7, grouped with
 * 5 and 6, and keeps one board that each build replaces. Timed cases let the animation run or move
 * the clock past the settlement.
 */
#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "platform/display/image.hpp"
#include "platform/display/object.hpp"
#include "scene/shared/contest/details.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

namespace {

using namespace contest;

class ResultBoard : public GameTest {
 protected:
  ResultBoard() {
    runtimeData::data().areaType = 7;
    serverData::setTable("multiAreaConfig", Value::fromJson(R"({"2": {"areaList": [5, 6, 7]}})"));
  }

  void build(std::vector<AreaScore> rows, bool isEnd, bool isPlay, int64_t settlesIn = 0) {
    board.removeSelf();
    // The settlement ends at aEnd + computeTime, which comes to now + settlesIn: 0 means it is
    // just over, 30 that half a minute is left.
    board = createResultAnimation(
        {.data = rows,
         .isEnd = isEnd,
         .isPlay = isPlay,
         .tItemConfig = {.aEnd = timelib::getCurTime() + settlesIn - 60, .computeTime = 60}});
  }

  // The names of a side's glyph files: its label, then its score.
  std::string glyphs(const char* side) const {
    std::string names;
    for (const Node row : board[side].children()) {
      for (const Node glyph : row.children()) {
        const std::string path = glyph.as<Image>().filePath();
        // Keeps what stands between the last slash and the last dot, so "x/9.png" adds "9".
        names += path.substr(path.rfind('/') + 1, path.rfind('.') - path.rfind('/') - 1);
      }
    }
    return names;
  }

  bool isGray(const char* side) const { return board[side].children().front().object()->grey > 0; }

  Node board;
};

TEST_F(ResultBoard, AMissingSideScoresNothing) {
  build({{7, 999'999'999}}, true, false);
  EXPECT_EQ(glyphs("_gOwn"), "7q999999999");
  // No row names an opponent, so area 6 of the group is shown with 0.
  EXPECT_EQ(glyphs("_gOther"), "6q0");
  EXPECT_EQ(board["_imgWin"].x(), 280);
  EXPECT_TRUE(isGray("_gOther") && !isGray("_gOwn"));
  walk("shot resultBoard.png");

  build({{5, 1'000'000'000}}, true, false);
  EXPECT_EQ(glyphs("_gOwn"), "7q0");
  // 1'000'000'000 is the first score here to be shortened, to 10 and a unit glyph; 999'999'999
  // above is still written out.
  EXPECT_EQ(glyphs("_gOther"), "5q10y");
  EXPECT_EQ(board["_imgWin"].x(), 480);
  EXPECT_TRUE(isGray("_gOwn"));

  build({}, true, false);
  EXPECT_FALSE(board["_imgWin"].isVisible());
}

TEST_F(ResultBoard, TheSidesCollideAndThenTheWinnerIsStamped) {
  build({{7, 20}, {6, 10}}, true, true);
  EXPECT_EQ(board["_gOwn"].x(), -187);
  EXPECT_EQ(board["_gOther"].x(), 934);
  walk("wait 310");
  // At 310 ms both sides have run past their resting places, 187 and 560, towards each other, and
  // by 560 ms they have fallen back.
  EXPECT_GT(board["_gOwn"].x(), 220);
  EXPECT_LT(board["_gOther"].x(), 530);
  walk("wait 250");
  EXPECT_EQ(board["_gOwn"].x(), 187);
  EXPECT_EQ(board["_gOther"].x(), 560);
  EXPECT_FALSE(board["_imgWin"].isVisible());
  walk("wait 330");
  // The stamp comes before the greying: at 890 ms the loser still has its colour, and 200 ms later
  // it has lost it.
  EXPECT_TRUE(board["_imgWin"].isVisible() && !isGray("_gOther"));
  walk("wait 200");
  EXPECT_TRUE(isGray("_gOther"));
}

TEST_F(ResultBoard, OnlyAnEndedBoardAtRestWaitsForTheSettlement) {
  for (const auto& [isEnd, isPlay, getsWinner] :
       {std::tuple{true, false, true}, {true, true, false}, {false, false, false}}) {
    build({{7, 20}, {6, 10}}, isEnd, isPlay, 30);
    walk("wait 2000");
    EXPECT_FALSE(board["_imgWin"].isVisible());
    // Passes the 30 s that were left. Only the board that is ended and was built without the
    // animation reacts by naming the winner.
    walk("clock +100\nwait 1000");
    EXPECT_EQ(board["_imgWin"].isVisible(), getsWinner);
    EXPECT_EQ(isGray("_gOther"), getsWinner);
  }
}

}  // namespace
