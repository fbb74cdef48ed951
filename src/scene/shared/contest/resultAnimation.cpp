/*
 * Shows the two servers of a contest face to face with their scores, then stamps the winner and
 * greys the loser. sidesOf assigns the rows to the sides and fillSide draws them. With isPlay the
 * sides charge in and the stamp follows once they rest; otherwise the board stands still and the
 * result appears at once or at the second of settlement. Both ways take the first row of
 * options.data as the winner, so it has to be the leading one.
 */
#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/dialogs/numberImage.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "platform/time/sequence.hpp"
#include "scene/shared/contest/details.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"
#include "util/numlib.hpp"

namespace contest {
namespace {

PrefabModule boardFabs() { return gFabsMgr("shared.contestDetailsFabs"); }
double number(const char* name) { return boardFabs().number(name); }

struct Sides {
  AreaScore own, other;
};

// Starts from the server list of the contest, so that both sides have a name even when no scores
// have come in. Rows from options.data then replace a side as a whole. A given model decides which
// server counts as the own one.
Sides sidesOf(const ResultOptions& options) {
  Sides sides{.own = {runtimeData::data().areaType}};
  const int64_t ownArea = options.model ? options.model->areaType : sides.own.area;
  for (const int64_t area : areaList(options.activeType)) {
    if (area != ownArea) sides.other.area = area;
  }
  for (const AreaScore& row : options.data) (row.area == ownArea ? sides.own : sides.other) = row;
  return sides;
}

void fillSide(Node side, const AreaScore& row, int labelGlyphs, double x) {
  const gFunc::Plat plat = gFunc::getPlat(row.area);
  // Group 2 and area 15 give "2f15q"; without a group the label is just "15q".
  const std::string label = concat(plat.group > 0 ? concat(plat.group, "f") : "", plat.area, "q");
  side.add(gUI::createNumImg({.num = label, .imgType = labelGlyphs}))
      .setAnchor(0.5, 0.5)
      .at(x, number("sideLabelY"));
  side.add(gUI::createNumImg({.num = numlib::greaterToY(row.score, 1e9), .imgType = 5, .xSpan = -3}))
      .setAnchor(0.5, 0.5)
      .setScale(number("sideScoreScale"))
      .at(x, number("sideScoreY"));
}

// Past its place to meet the other side, and back.
void charge(Node side, double fromX, double meetX) {
  // Read before setX below moves the side away, as this is the place it has to come back to.
  const double restX = side.x();
  Sequence(side.setX(fromX))
      .to(side, {.time = 300ms, .x = meetX})
      .to(side, {.time = 100ms, .x = restX})
      .play();
}

// The charge reaches the middle after 300ms, which the wait below matches, so the sound and the
// mark come with the impact. The mark needs another 200ms, so onRest runs at 500ms, when the sides
// have been back in place for 100ms.
void playEntry(Prefab board, bool isLoud, Callback onRest) {
  const Node mark = board["_imgVs"].setAlpha(0.01);
  charge(board["_gOwn"], number("ownChargeFrom"), number("ownMeetX"));
  charge(board["_gOther"], number("otherChargeFrom"), number("otherMeetX"));
  Sequence(board)
      .wait(300ms)
      .call([isLoud] {
        if (isLoud) gMusic::playEffect("raidHit2");
      })
      .to(mark, {.time = 200ms, .alpha = 1})
      .call(onRest)
      .play([mark] { animations::breathingScale(mark); });
}

// The stamp itself is shown only when the flying copy reports back, and the loser turns grey 150ms
// after that.
void playStamp(Prefab board, Node loser) {
  const Image stamp = board.image("_imgWin");
  gMusic::playEffect("seal");
  animations::sealEffect({.group = board, .path = stamp.filePath(), .obj = stamp, .onListener = [=] {
                            stamp.show();
                            board.after(150ms, [loser] { gColor::setGray(loser); });
                          }});
}

}  // namespace

Node createResultAnimation(const ResultOptions& options) {
  const Prefab board = boardFabs().create("createVersusBoard");
  const Sides sides = sidesOf(options);
  fillSide(board["_gOwn"], sides.own, 39, -number("sideLabelX"));
  fillSide(board["_gOther"], sides.other, 38, number("sideLabelX"));

  // An ended contest without rows has no winner. The stamp's position and the loser are still
  // worked out below, but they are used only under this flag.
  const bool hasWinner = options.isEnd && !options.data.empty();
  const bool isLeading = hasWinner && options.data.front().area == sides.own.area;
  const Node stamp = board["_imgWin"].setX(number(isLeading ? "ownWinX" : "otherWinX"));
  const Node loser = board[isLeading ? "_gOther" : "_gOwn"];
  const int64_t settledAt = options.tItemConfig.settledAt();
  const bool isSettled = settledAt <= timelib::getCurTime();
  if (options.isPlay) {
    // The hit is heard only while the contest is still running. Whether it is settled was decided
    // when the board was made, not when the sides come to rest.
    playEntry(board, !options.isEnd, [=] {
      if (hasWinner && isSettled) playStamp(board, loser);
    });
    return board;
  }

  animations::breathingScale(board["_imgVs"]);
  const auto showWinner = [=] {
    stamp.show();
    gColor::setGray(loser);
  };
  // The still board can be opened between the end and the settlement; it then waits for that
  // second before it shows the winner.
  if (hasWinner) isSettled ? showWinner() : void(gFunc::atSecond(board, settledAt, showWinner));
  return board;
}

}  // namespace contest
