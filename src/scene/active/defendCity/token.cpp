/*
 * Moves the player's figure along the wall and turns it to suit the side it walks on. A walk is
 * not played here but appended to the caller's sequence as strides of one square, each made of
 * straight legs. The steps hold `this`, so the token must outlive the sequence.
 */
#include "scene/active/defendCity/token.hpp"

#include "gamelib/media/skeletalRole.hpp"
#include "tools/animations.hpp"

namespace defendCity {
namespace {

// The ring's sides by square: 28 round to 5, 6 to 12, 13 to 20, and 21 to 27.
const char* facingAt(int square) {
  if (square <= 5 || square >= 28) return "TopLeft";
  return square <= 12 ? "TopRight" : square <= 20 ? "BottomRight" : "BottomLeft";
}

}  // namespace

Token::Token(Node layer, const WallRing& ring, int square)
    : layer_(layer),
      ring_(ring),
      root_(layer.add(createPiece("createPlayer")).at(placeOf(square))),
      figure_(root_["_gImg"].add(
          gUI::newSkeletalRole({.sprineName = "defendCity/player", .isAutoContrl = false}))) {
  animations::breathingAlpha(root_["_imgDownTip"]);
  stand(square);
}

Point Token::placeOf(int square) const {
  return square == gateSquare ? waypoint(3) : layer_.contentToLocal(ring_.walkMark(square).localToContent());
}

void Token::stand(int square) const {
  root_["_imgTip"].show();
  figure_.setAnimationByName(0, concat("stand", facingAt(square)), true);
}

void Token::addWalk(Sequence& show, int from, int to, Millis pace) const {
  show.call([this] { root_["_imgTip"].hide(); });
  for (int square = from; square != to; square = nextSquare(square)) addStride(show, square, pace);
  show.call([this, to] { stand(to); }).call([this] { centre(); });
}

void Token::addStride(Sequence& show, int from, Millis pace) const {
  const int to = nextSquare(from);
  // Tested when the step plays, since earlier strides may have scrolled the map; it scrolls only
  // if the next mark is off screen.
  show.call([this, to] {
    if (const double x = ring_.walkMark(to).localToContent().x; x < 0 || x > _W) centre();
  });
  // The way over the gate bends round its tower.
  if (to == gateSquare) {
    addLeg(show, "TopLeft", waypoint(1), pace / 2);
    addLeg(show, "BottomLeft", waypoint(2), pace / 2);
  }
  if (from == gateSquare) addLeg(show, "TopLeft", waypoint(4), pace / 2);
  // At a pace of 400ms, leaving the gate takes two legs of 200ms, by gHouse4 to the next square.
  addLeg(show, facingAt(to), placeOf(to), from == gateSquare || to == gateSquare ? pace / 2 : pace);
  show.call([this, to] { ring_.hideWalkTip(to); });
}

void Token::addLeg(Sequence& show, const char* facing, Point target, Millis time) const {
  // Legs in the same direction keep the running loop going instead of restarting it.
  show.call([this, run = concat("run", facing)] {
    if (figure_.animation() != run) figure_.setAnimationByName(0, run, true);
  });
  show.to(root_, {.time = time, .x = target.x, .y = target.y});
}

}  // namespace defendCity
