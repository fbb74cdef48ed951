/*
 * Draws the scrolling map of eight routes with their progress, and turns taps on it into joining a
 * route or entering the joined one. The panel subscribes to the model's entry and route topics;
 * each change throws the old map away and fills it anew from the model's line data. What a tap
 * does hangs on myRoute: the own route leads to its map, and while myRoute is 0 the other choosers
 * lead through a confirmation to the join request. Both paths check isPlayer and the time status
 * before a request goes out.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "scene/active/whiteReligion/screens/screens.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"

namespace whiteReligion {
namespace {

constexpr int routeCount = 8, mostDots = 28;
constexpr const char* noVoucher = "大人未拥有凭证，无法选择线路！";

enum class March { up, upRight, downRight };

struct RouteLook {
  March march;
  bool isMirrored;
  double scrollX;  // when it is the own route
};

// Indexed by route - 1, so the order must follow the route numbers: route 4 reads looks[3], which
// is upRight, mirrored and scrolled to -512.
constexpr std::array<RouteLook, routeCount> looks{{{March::up, false, -150},
                                                   {March::up, false, -445},
                                                   {March::upRight, false, 0},
                                                   {March::upRight, true, -512},
                                                   {March::upRight, false, 0},
                                                   {March::upRight, true, -512},
                                                   {March::downRight, false, 0},
                                                   {March::downRight, true, -512}}};

PrefabModule mapFabs() { return gFabsMgr("active.whiteReligionView.MapViewFabs"); }
Prefab mapPiece(std::string_view builder) { return mapFabs().create(builder); }

// Marches in the route's direction: one figure in front, two behind.
Node createMarker(const RouteLook& look) {
  // The figures' set and their name in it.
  const std::pair<const char*, const char*> art = look.march == March::up ? std::pair{"top", "top"}
                                                  : look.march == March::upRight
                                                      ? std::pair{"topR", "topRight"}
                                                      : std::pair{"bottomR", "bottomRight"};
  const Node group = newGroup();
  const auto figure = [&](int kind, double x, double y, double scale) {
    group
        .add(gUI::createEffectSprite(
            {.name = concat("white/dile/", art.first, "/", kind, "/", art.second), .loop = 0}))
        .at(x, y)
        .setScale(scale);
  };
  figure(2, -70, 30, 1);
  figure(2, 70, 30, 1);
  figure(1, 0, 0, 1.5);
  // The scale covers the whole group, so the offset of 70 shrinks to 17.5 and the front figure's
  // 1.5 to 0.375. The negative x scale flips all three figures at once.
  group.setScale(look.isMirrored ? -0.25 : 0.25, 0.25);
  return group;
}

// The model is held by reference; screen_ keeps the shared pointer behind it, so the reference
// stays valid as long as the panel lives.
class RoutePanel {
 public:
  RoutePanel(const Screen& screen, Prefab main) : screen_(screen), main_(main), model_(*screen.model) {}

  void build() {
    model_.onChange(main_, Topic::entry, [this] { buildRoutes(); });
    model_.onChange(main_, Topic::route, [this] { buildRoutes(); });
    buildRoutes();
    // With no own route (0) or one outside 1 to 8, the table can't be indexed and the fabs' start
    // position is used. The jump is made here and not in buildRoutes(), so a rebuild doesn't pull
    // the map back.
    const double x = model_.myRoute >= 1 && model_.myRoute <= routeCount
                         ? looks[size_t(model_.myRoute) - 1].scrollX
                         : mainFabs().number("mapStartX");
    main_.scroll("_cusScrollMap").setScrollWidth(mainFabs().number("mapWidth")).jumpTo({x, 0});
  }

 private:
  // The shares and the own route change the whole map, so it is built again.
  void buildRoutes() {
    const Node holder = main_["_gRoutes"];
    holder.removeChildren();
    const Prefab map = holder.add(mapPiece("createMapView")).as<Prefab>();
    const Node lines = map["_gLines"];
    lines["imgBg"].setAlpha(0.01);
    const auto shares = model_.getLineData();
    for (int route = 1; route <= routeCount; ++route) {
      const auto share = shares.find(route);
      if (share == shares.end()) {
        for (const std::string& tag :
             {concat("gLine", route), concat("gChiose_", route), concat("gRole_", route)})
          lines[tag].hide();
        continue;
      }
      fillRoute(lines, route, share->second);
    }
  }

  void fillRoute(Node lines, int route, const RouteShare& share) {
    const RouteLook& look = looks[size_t(route) - 1];
    const bool isOwn = route == model_.myRoute;
    const Prefab chooser = lines[concat("gChiose_", route)].add(mapPiece("createChioseItem")).as<Prefab>();
    // The panel is built again at each change, so its rows are written once.
    chooser.bind(chooserBindings(route, share));

    const Node role = lines[concat("gRole_", route)];
    // The layout's picture only lends its position to the animated marker.
    const Node figure = role["imgRole"].hide();
    const Node marker = role.add(createMarker(look));
    marker.at(figure.x() + (look.march == March::downRight ? (route == 8 ? -30 : 30) : 0),
              figure.y() - (look.march == March::downRight ? 0 : 30));

    const Node line = lines[concat("gLine", route)];
    std::vector<Node> dots;
    for (int dot = 1; dot <= mostDots; ++dot)
      if (const Node found = line.f(concat("d", dot))) dots.push_back(found);
    // Rounded up, so the first bit of progress already counts a dot: 20 dots at 0.33 give 6.6,
    // hence 7. A line without dots gives 0.
    const size_t walked = size_t(std::ceil(double(dots.size()) * share.progress));
    for (size_t dot = 0; dot < dots.size(); ++dot)
      dots[dot].setTint(Color::hex(isOwn ? 0x7ddcff : 0xffa13c)).setGrey(dot < walked ? 1 : 0);
    // At 0 the role stays where the layout put it, and the index below can't wrap around. The
    // min() keeps progress above 1 on the last dot.
    if (walked > 0) {
      const Node last = dots[std::min(walked, dots.size()) - 1];
      // Dots are placed relative to their line, while the role is the line's sibling, so the
      // line's offset is added: a line at (100, 50) with a dot at (20, -10) puts the role at (120,
      // 40).
      role.at(line.x() + last.x(), line.y() + last.y());
    }
    placeFlag(chooser, route);
    // Returning here keeps the join click off the own route, whose chooser gets the enter click in
    // markOwn().
    if (isOwn) return markOwn(line, role, route);
    if (model_.myRoute == 0)
      gUI::onClick(lines[concat("gChiose_", route)], [this, route] { askJoin(route); });
  }

  // The getters hold copies of the share, because the shares in buildRoutes() are gone once it
  // returns. Progress is floored, so 0.456 reads 45 and 100 appears only at the full distance.
  cui::Bindings chooserBindings(int route, const RouteShare& share) const {
    const bool isOwn = route == model_.myRoute;
    return {
        {"route", [route] { return route; }},
        {"routeName", [this, route] { return model_.config.routeName(route); }},
        {"members", [share] { return share.members; }},
        {"progress", [share] { return int(std::floor(share.progress * 100)); }},
        {"isOwn", [isOwn] { return isOwn; }},
        {"isOther", [isOwn] { return !isOwn; }},
        {"mayJoin", [this, isOwn] { return !isOwn && model_.myRoute == 0; }},
        {"labelColor", [isOwn] { return isOwn ? "ownLabel" : "otherLabel"; }},
        {"valueColor", [isOwn] { return isOwn ? "ownLabel" : "otherValue"; }},
    };
  }

  // The flag faces the marker: on odd routes it swaps places with the join sign.
  static void placeFlag(Prefab chooser, int route) {
    if (route % 2 == 0) return;
    const Node flag = chooser["imgFlag"], add = chooser["imgAdd"];
    // Saved before the flag moves, since the sign needs the flag's old place. With the flag at 40,
    // the sign at -40 and a nudge of 10, they end at -40 and 30.
    const double flagX = flag.x();
    flag.setX(add.x());
    add.setX(flagX - mapFabs().number("addNudge"));
  }

  void markOwn(Node line, Node role, int route) {
    const Node arrow = line["img_1"].hide();
    line.add(newImage(mapFabs().picture("ownArrow"))).at(arrow.position()).setRotation(arrow.rotation());
    const Prefab sign = role.add(mapPiece("createEnterSign")).as<Prefab>();
    animations::upDownAction(sign["_imgPointer"], {.distance = 8});
    animations::upDownAction(sign["_gBubble"], {.distance = 8});
    const Callback enter = [this] { enterMap(); };
    gUI::onClick(role, enter);
    gUI::onClick(line.parent()[concat("gChiose_", route)], enter);
  }

  void enterMap() {
    gMusic::playEffect("button");
    if (model_.isPlayer != 1) return (void)gUI::toast(noVoucher);
    const TimeStatus status = model_.getTimeStatus();
    if (status.phase != Phase::open) return (void)gUI::toast(status.text);
    model_.reqMapType(0, main_.whileAlive([this] { openRouteMap(screen_); }));
  }

  void askJoin(int route) {
    gMusic::playEffect("button");
    if (model_.isPlayer != 1) return (void)gUI::toast(noVoucher);
    const TimeStatus status = model_.getTimeStatus();
    if (!mayJoin(status.phase)) return (void)gUI::toast(status.text);
    gUI::showMultiTextOption(
        {.texts = {{.text = "大人是否确定加入 " + model_.config.routeName(route) + "?"},
                   {.text = "（选择阵营后无法更换）", .color = Color::hex(0xff3c3c), .size = 24, .gap = 30}},
         .okListener = main_.whileAlive([this, route] { join(route); }),
         .fontSize = 26});
  }

  void join(int route) {
    // The phase is read again after the reply: joining is gated by mayJoin(), but the route map
    // opens only in the open phase.
    model_.reqJoinRoute(route, main_.whileAlive([this] {
      if (model_.getTimeStatus().phase == Phase::open) openRouteMap(screen_);
    }));
  }

  const Screen screen_;
  const Prefab main_;
  WhiteReligionViewModel& model_;
};

}  // namespace

void buildRoutePanel(const Screen& screen, Prefab main) { main.own<RoutePanel>(screen, main).build(); }

}  // namespace whiteReligion
