/*
 * Builds and redraws the walls round the board, with their walk tips and event icons, and scrolls
 * the map to show them. Each square's wall is built once by the constructor and found again by its
 * tag; a change of level swaps only the image inside. Such a change is appended to a caller's
 * sequence, which waits for the scroll and then for the banner before it goes on.
 */
#include "scene/active/defendCity/wallRing.hpp"

#include <algorithm>

#include "cUI/cui.hpp"
#include "gamelib/awards/awardIcon.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "util/stringUtil.hpp"
#include "util/tablelib.hpp"

namespace defendCity {
namespace {

constexpr Millis scrollTime = 100ms;
constexpr int towers[] = {5, 12, 16, 20, 27};

struct WallKind {
  const char *builder, *folder;
};

// The gate and the towers are tested before the ranges, as tower 16 lies inside a vertical
// stretch. Of the city walls, 13 to 19 are vertical, 6 to 11 and 21 to 26 horizontal.
WallKind kindOf(int square) {
  if (square == gateSquare) return {"createGate", "door"};
  if (tablelib::contains(towers, square)) return {"createTower", "tower"};
  if (square < 5 || square > 27) return {"createGateWall", "wall/vertical"};
  return {"createCityWall", square > 12 && square < 20 ? "wall/vertical" : "wall/horizontal"};
}

// Kinds outside raise to gift get an empty group, so the caller can place and tag the result
// alike.
Node createEventIcon(const PlotEvent& event) {
  if (event.kind < PlotEvent::Kind::raise || event.kind > PlotEvent::Kind::gift) return newGroup();
  const Prefab icon = createPiece(concat("createEventIcon", static_cast<int>(event.kind)));
  if (event.kind == PlotEvent::Kind::gift && !event.gifts.empty())
    icon["_gGift"].add(gUI::createIconWithNumNotTap(event.gifts.front()).hideAmount());
  return icon;
}

Node createBanner(const WallChange& change) {
  constexpr const char* line = "<text color = '{1}' isFull = 1>{2}</text>";
  const ChangeTexts texts = ChangeTexts::of(change);
  const Prefab banner = createPiece("createWallEffect");
  const Node first = banner.rich("_rtxtUp").format(line, texts.color, texts.level);
  banner.rich("_rtxtUp2").format(line, texts.color, texts.defence).setVisible(change.levels != 0);
  // A wall at its cap has one line only, which moves to y 0 because the second is hidden.
  if (change.levels == 0) first.setY(0);
  banner["_imgBg"].setWidth(first.width() + fabs().number("wallBannerMargins"));
  return banner;
}

}  // namespace

ChangeTexts ChangeTexts::of(const WallChange& change) {
  const char* wall = change.square == gateSquare ? "城门" : "城墙";
  // `level` is the level after the change: 3 with `levels` 1 gives 2级城墙升至3级, and 2 with `levels`
  // -1 gives 3级城墙降至2级.
  const int before = change.level - change.levels;
  if (change.levels == 0) return {stringUtil::format("{1}等级已达上限", wall), "", "6CFF00"};
  const bool isRise = change.levels > 0;
  return {stringUtil::format(isRise ? "{1}级{2}升至{3}级" : "{1}级{2}降至{3}级", before, wall, change.level),
          stringUtil::format(isRise ? "防御值+{1}" : "防御值{1}", change.defence),
          isRise ? "6CFF00" : "DF320A"};
}

WallRing::WallRing(Prefab board, const City& city) : board_(board) {
  for (int square = 1; square <= squareCount; ++square) {
    // The wall must be inserted first, as drawLevel() finds it by its gWall tag.
    anchor(square)["imgWall"].insertWithTag("gWall", createPiece(kindOf(square).builder));
    drawLevel(square, city.levelOf(square));
  }
}

void WallRing::drawLevel(int square, int level) const {
  const Node holder = wall(square)["_gImg"];
  holder.removeChildren();
  holder.add(newImage(art(kindOf(square).folder, "/", level, ".png")))
      .at(wall(square).f(concat("nudge", level)).position());
}

void WallRing::showWalkTips(int from, int count) const {
  // Tips of an earlier walk are cleared first. A count of 2 then lights the two squares after
  // `from`, not `from` itself.
  for (int square = 1; square <= squareCount; ++square) hideWalkTip(square);
  for (int square = nextSquare(from); count > 0; square = nextSquare(square), --count)
    animations::breathingAlpha(wall(square)["_imgWalkTip"].show());
}

void WallRing::hideWalkTip(int square) const { wall(square)["_imgWalkTip"].hide().cancelTweens(); }

void WallRing::showEvents(const std::vector<EventSquare>& events, const Config& config) const {
  const Node layer = board_["_gEvent"];
  layer.removeChildren();
  for (const auto& [square, eventID] : events) {
    const PlotEvent* event = config.event(eventID);
    // Events unknown to the configuration and squares outside the ring get no icon.
    if (!event || square < gateSquare || square > squareCount) continue;
    const Point spot = layer.contentToLocal(wall(square)["_gEventSpot"].localToContent());
    layer.insertWithTag(concat("imgEvent", square), createEventIcon(*event).at(spot));
  }
}

void WallRing::hideEvent(int square) const { board_["_gEvent"].f(concat("imgEvent", square)).hide(); }

void WallRing::centreOn(Node node) const {
  const ScrollView map = board_.scroll("_mainScrollView");
  // Moves the content by the gap between the node and _MW: with the content at -300, the node at
  // 700 and _MW at 480, the target is -520. The clamp keeps the map from scrolling past its ends.
  const double wanted = map.getContentPosition().x + _MW - node.localToContent().x;
  map.scrollToPosition({.x = std::clamp(wanted, map.endPosition().x, 0.0), .time = scrollTime});
}

void WallRing::scrollToLeftEnd() const {
  board_.scroll("_mainScrollView").scrollToPosition({.x = 0, .time = scrollTime});
}

void WallRing::addLevelChange(Sequence& show, const WallChange& change) const {
  // The change is copied, as these steps run after the call has returned. The wait lets the scroll
  // finish before the wall changes.
  show.call([=, this] { centreOn(wall(change.square)); }).wait(scrollTime).await([=, this](Callback next) {
    showLevelChange(change, next);
  });
}

void WallRing::showLevelChange(const WallChange& change, Callback done) const {
  const bool hasFallen = change.levels < 0;
  gMusic::playEffect(hasFallen ? "collapse" : "up_success");
  // The effect hangs from the wall itself, not from its _gImg, which drawLevel() empties just
  // below.
  if (change.levels != 0)
    wall(change.square)
        .add(gUI::createEffectSprite({.name = hasFallen ? "defendCity/yan" : "upgrade", .time = 1s}));
  drawLevel(change.square, change.level);

  const Node banner = board_.add(createBanner(change));
  animations::popIn(banner);
  // The banner stays for 1s and fades for 500ms, so `done` runs about 1.5s after the redraw.
  Sequence(board_)
      .to(banner, {.time = 500ms, .delay = 1s, .alpha = 0})
      .call([banner] { banner.removeSelf(); })
      .play(done);
}

}  // namespace defendCity
