// The route map: a window of plates around the player's level, rebuilt whole as the player moves.
#include "cUI/cui.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "platform/display/shape.hpp"
#include "scene/active/whiteReligion/model/routePlates.hpp"
#include "scene/active/whiteReligion/screens/screens.hpp"
#include "scene/active/whiteReligion/screens/sidePanels.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"

namespace whiteReligion {
namespace {

using namespace std::chrono_literals;

const Color orange = Color::hex(0xfea13c), grey = Color::hex(0x9c9c9b), blue = Color::hex(0x7ddcff);

// A point as built on the map. `at` is measured in the frame of the point's own plate, so places
// on two different plates can't be compared directly.
struct Mark {
  Prefab item;
  int64_t id = 0;
  PointType type{};
  int level = 0;
  Point at;
};

// The picture behind a plate, if it has one: one of them covers two plates.
std::string backgroundOf(int plate, int plates) {
  // The top and the first plate are tested before the pattern, since their numbers may fit it too:
  // plate 1 has remainder 1. With 10 plates, 10 gets the top picture, 9 and 5 the falling one, 7
  // and 3 the rising one, 1 the first one, and the even plates below 10 get none.
  if (plate == plates) return "plateTop";
  if (plate == 1) return "plateFirst";
  if (plate % 4 == 3) return "plateRising";
  if (plate % 4 == 1) return "plateFalling";
  return {};
}

double number(std::string_view name) { return mainFabs().number(name); }

void drawDashes(Node layer, const std::vector<Point>& dashes, double angle, Color color) {
  for (const Point& at : dashes) {
    // Grey dashes are also drawn fainter, so the colour passed in decides both.
    layer.add(newRect(8, 2)).at(at).setRotation(angle).setFillColor(color).setAlpha(color == grey ? 0.7 : 1);
  }
}

// `open` runs once and sets up what stays: bindings, buttons, background and chat. `createMap`
// runs again after each visit and builds the plates anew from the model, so what it stores in the
// members belongs to the latest build alone.
class RouteMap {
 public:
  RouteMap(const Screen& screen, Prefab view) : screen_(screen), view_(view), model_(*screen.model) {}

  void open() {
    gMusic::rePlayBGM("whiteLotus2");
    // Written again as the map is built again, with the speed rank under it.
    cui::Bindings bindings = speedRankBindings(model_);
    bindings.emplace_back("titleArt", [this] { return model_.isArea() ? "areaRouteTitle" : "routeTitle"; });
    bindings.emplace_back("routeName", [this] { return model_.config.routeName(model_.myRoute); });
    view_.bind(std::move(bindings));
    gUI::onClick(view_["_btnFight"], [this] {
      gMusic::playEffect("button");
      showBuffList(screen_);
    });
    // The background has to be in place before `createMap`, which scrolls the same strip to the
    // player's height.
    fillBackground();
    createMap(false);
    openChat();
    view_.button("_btnClose").onRelease([this] { close(); });
  }

 private:
  void fillBackground() const {
    const ScrollView strip = view_.scroll("_cusScrollViewBg");
    const int plates = int(model_.map.size());
    const double middle = mainFabs().point("routeSize").x / 2, step = number("plateArt");
    double y = 0;
    for (int plate = plates; plate >= 1; --plate) {
      const std::string picture = backgroundOf(plate, plates);
      // A plate without a picture takes no room, so `y` counts pictures and not plates: 10 plates
      // give six pictures and a height of six steps.
      if (picture.empty()) continue;
      strip.add(newImage(mainFabs().picture(picture))).setAnchor(0.5, 0).at(middle, y);
      y += step;
    }
    strip.setScrollHeight(y);
  }

  void openChat() const {
    const Node chat = view_.add(createPiece("createRouteChatBand"));
    addRouteChat(chat, model_, 2);
    chat.setY(-number("chatLift"));
  }

  void close() {
    gMusic::rePlayBGM("whiteLotus1");
    gMusic::playEffect("button");
    // The view owns this object, so removing the layer may destroy it together with `screen_`. The
    // local copy keeps the model alive, and nothing after the removal touches a member.
    const std::shared_ptr<WhiteReligionViewModel> model = screen_.model;
    // The parent is the layer made in `openRouteMap`, so the mask goes along with the view.
    view_.parent().removeSelf();
    model->reqEnterAgain();
  }

  // The point's screen; the map is built again, with the march's animations or without, when it closes.
  void visit(const Mark& mark, bool isAnimations) {
    // The rebuild is tied to the view, so a point's screen that closes after the map has gone
    // rebuilds nothing.
    openPoint(screen_, mark.id, mark.type,
              view_.whileAlive([this, isAnimations] { createMap(isAnimations); }));
  }

  int myTier() const { return model_.point().level; }

  void createMap(bool isAnimations) {
    const Node holder = view_["_gRoute"];
    // Everything below refers to nodes of the last build. The marks and the troop are dropped with
    // them, and an empty `troop_` is also what lets the new build place a troop.
    holder.removeChildren();
    cloudsOpened_ = false;
    plateItems_.clear();
    troop_ = {};
    troopAt_ = {};
    // Comes before the plates, because building the player's point may already call `openClouds`.
    closeClouds(isAnimations);
    const Point size = mainFabs().point("routeSize");
    const ScrollView route = newScrollView(
        {.width = size.x, .height = size.y, .horizontalScrollDisabled = true, .hideBackground = true});
    holder.add(route);
    const Window window{model_.myRoute, myTier(), model_.maxLevel};
    double top = 0;
    // Runs from the highest shown plate down, which stacks them from the top. The order matters
    // for more than layout: `drawCrossPlate` looks for its targets on the plate above, which must
    // have been built by then.
    for (int plate = model_.showLevel(); plate >= 1; --plate) {
      const Node group = route.add(newGroup()).at(0, top);
      top += buildPlateGroup(group, plate, plate == model_.showLevel(), window, isAnimations);
    }
    route.setScrollHeight(top);
    const ScrollView strip = view_.scroll("_cusScrollViewBg");
    strip.scrollToPosition({.y = -model_.getBgPoision(), .time = 0ms});
    // Has to match the route's starting position, as the handler below works with differences.
    lastY_ = 0;
    route.onScroll([this, route, strip](ScrollView::Event) {
      // Background and upper clouds move by the change and not to the route's position, since they
      // start at offsets of their own. A route going from 0 to -40 moves both by -40.
      const double y = route.getContentPosition().y, change = y - lastY_;
      lastY_ = y;
      strip.scrollToPosition({.y = strip.getContentPosition().y + change, .time = 0ms});
      view_["_gCloud1"].moveBy(0, change);
    });
    route.jumpTo({0, 0});
    buildSpeedRank(screen_, view_);
    runNoticeTicker(screen_, view_);
  }

  void closeClouds(bool isAnimations) const {
    const Node upper = view_["_gCloud1"], lower = view_["_gCloud2"];
    upper.setY(number("upperClouds")).show();
    const int tier = myTier(), top = model_.maxLevel;
    const double shut = number("cloudsShut");
    // An animated build shuts the pair of clouds that `openClouds` will part. With `maxLevel` 20,
    // tiers up to 17 shut the lower pair and show it; tiers from 18 shut the upper pair, and 19
    // hides the upper group as well. Without animation the lower group is hidden, and the upper
    // one too from tier 18.
    if (isAnimations) {
      lower.setY(number(tier == top - 3 ? "lowerCloudsNearTop" : "lowerClouds"));
      if (tier < top - 2) {
        lower.show();
        view_["_leftCloud2"].setX(-shut);
        view_["_rightCloud2"].setX(shut);
      } else {
        if (tier == top - 1) upper.hide();
        view_["_leftCloud1"].setX(-shut);
        view_["_rightCloud1"].setX(shut);
      }
    } else {
      lower.hide();
      if (tier >= top - 2) upper.hide();
    }
    // Set last, so it overrides the height given at the top of the method whichever branch ran.
    if (tier >= top - 3) upper.setY(number("upperCloudsNearTop"));
  }

  void openClouds() {
    // Several marks of one build may ask for this, one for each choice that fades in; the clouds
    // part once until `createMap` resets the flag.
    if (cloudsOpened_) return;
    cloudsOpened_ = true;
    // Must stay the same test as in `closeClouds`, or the pair that opens is not the pair that was
    // shut.
    const bool isLower = myTier() < model_.maxLevel - 2;
    const double open = number("cloudsOpen");
    view_[isLower ? "_leftCloud2" : "_leftCloud1"].to({.time = 800ms, .x = -open});
    view_[isLower ? "_rightCloud2" : "_rightCloud1"].to({.time = 800ms, .x = open});
  }

  double buildPlateGroup(Node group, int plate, bool isTop, const Window& window, bool isAnimations) {
    // Plates count from 1 and the map from 0.
    const MapPlate& entry = model_.map[size_t(plate) - 1];
    const auto found = model_.config.plates.find(entry.plateID);
    // A plate missing from the configuration takes no height and records no marks, so links that
    // lead to it are skipped too.
    if (found == model_.config.plates.end()) return 0;
    const auto links = model_.config.links.find(entry.linkID);
    const PlateBuild build =
        buildPlate(found->second, plate, isTop, plate == int(model_.map.size()),
                   links == model_.config.links.end() ? nullptr : &links->second, window);
    // The lines' group is added before the marks' group, so the dashes lie under the icons.
    const Node lines = group.add(newGroup()), marks = group.add(newGroup());
    int64_t tierTwoTarget = -1;
    for (const BuiltPoint& point : build.points) {
      if (point.labelY) addTierLabel(marks, point);
      const Mark mark = addMark(marks, point, isAnimations);
      // Recorded before the lines are drawn. A link inside the plate is found only if its target
      // was recorded earlier, so `build.points` must list a target before the points that lead to
      // it.
      plateItems_[plate][point.row->pointNo] = mark;
      drawInPlate(lines, plate, point, mark, isAnimations, tierTwoTarget);
      drawCrossPlate(lines, plate, point, mark, isAnimations);
    }
    // The troop joins the plate on which `troopAt_` was set, as that place is in this plate's
    // frame. A coordinate of 0 or less counts as not set, and the check on `troop_` keeps the
    // plates below from adding a second one.
    if (troopAt_.x > 0 && troopAt_.y > 0 && !troop_) {
      troop_ = marks.add(createTroopMarker()).at(troopAt_);
    }
    return build.height;
  }

  void addTierLabel(Node marks, const BuiltPoint& point) const {
    const Prefab label = marks.add(createPiece("createTierLabel")).as<Prefab>();
    label.at(number("tierLabelX"), *point.labelY);
    // 100 for each level below the top: with `maxLevel` 20, a point on level 18 reads 200.
    label.bind({{"distance", [distance = (model_.maxLevel - point.level) * 100] { return distance; }}});
    // Labels show up to two tiers above the player, the same limit as for the points in `addMark`.
    label.setVisible(point.level <= myTier() + 2);
  }

  Mark addMark(Node marks, const BuiltPoint& point, bool isAnimations) {
    const Prefab item = marks.add(createPiece("createPointItem")).as<Prefab>();
    item.at(point.at);
    const PointType type = model_.typeAt(point.id);
    const Mark mark{item, point.id, type, point.level, point.at};
    const bool isMine = model_.myCurPoint && point.id == model_.myCurPoint->id;
    const Node icons = item["_gImgIcon"], flag = item["_gFlag"];
    const bool isStart = point.level == 1, startsHere = isStart && myTier() <= 1;
    // The start shows the troop's own sign; once left behind it is a point of the map as the others.
    item.bind({{"route", [this] { return model_.myRoute; }},
               {"kind", [isStart, type] { return isStart ? 0 : int(type); }},
               {"showsKind", [startsHere] { return !startsHere; }},
               {"startsHere", [startsHere] { return startsHere; }},
               {"hasFlag", [isFlagged = model_.isPassed(point.id) && !isStart] { return isFlagged; }}});
    // Planted with animation on the player's own point alone; flags of earlier points simply stand
    // there.
    if (isAnimations && isMine && flag.isVisible()) plantFlag(flag);
    if (point.level == model_.maxLevel) icons.at(mainFabs().point("bossIconsAt"));
    if (isStart) {
      icons["imgBg1"].hide();
      if (startsHere) troopAt_ = point.at;
    } else {
      // Points begin grey. `markMine` and `makeChoice` give the colour back to those the player
      // can act on, so both must run after this.
      icons.setGrey(1);
    }
    if (isMine) markMine(item, mark);
    item.setVisible(point.level <= myTier() + 2);
    return mark;
  }

  void plantFlag(Node flag) const {
    const Node soil = flag["imgSoil"].setAlpha(1);
    // The banner is found as the flag's last child, so it must be taken before the smoke is added
    // behind it in the list.
    const Node banner = flag.children().back();
    banner.from({.time = 400ms, .y = banner.y() - 180, .ease = Ease::outQuart});
    flag.add(gUI::createEffectSprite({.name = "white/smoke1", .time = 1000ms}))
        .at(mainFabs().point("smokeAt"));
    // The soil fades from 1000ms to 1600ms, once the smoke's 1000ms are over.
    soil.to({.time = 600ms, .delay = 1000ms, .alpha = 0});
  }

  void markMine(Prefab item, const Mark& mark) {
    // The troop stands 60 beside its point on the y axis. On level 1 `addMark` has already put it
    // on the point itself, where the start sign is shown.
    if (mark.level != 1) troopAt_ = {mark.at.x, mark.at.y + 60};
    const PointState state = model_.myCurPoint->state;
    const Node icons = item["_gImgIcon"];
    const bool isBoss = mark.level == model_.maxLevel;
    const bool isBossDead = model_.bossInfo.hpLeft <= 0;
    // In these two states the point is still to be dealt with, so it is lit and opens again on a
    // click.
    if (state == PointState::arrived || state == PointState::buffed) {
      openClouds();
      highlight(icons);
      // Relies on soldier, guardian and boss standing next to each other in the enum; a kind
      // inserted between them would count as a fight.
      const bool isFight = mark.type >= PointType::soldier && mark.type <= PointType::boss;
      if (isFight) {
        const Node knives =
            item.add(createKnivesMarker()).setScale(number("knivesScale")).at(mainFabs().point("knivesAt"));
        knives.setVisible(!(mark.type == PointType::boss && isBossDead));
      } else {
        const Node arrow = item["_imgArrow"].setAlpha(1);
        animations::upDownAction(arrow, {.distance = 8});
      }
      icons.setGrey(0);
      // The boss is left out because it gets its button below, whatever its state; a click handler
      // here as well could open the visit twice.
      if (!isBoss) gUI::onClick(item, [this, mark] { visit(mark, false); });
    }
    if (isBoss) {
      icons.setGrey(isBossDead ? 1 : 0);
      addBossButton(icons, [this, mark] { visit(mark, false); });
    }
  }

  static void highlight(Node icons) {
    const Node ring = icons["imgBg2"].show();
    animations::breathingAlpha(ring, {.showAlpha = 1, .hideAlpha = 0.7, .time = 1000ms});
  }

  void addBossButton(Node icons, Callback onRelease) const {
    const Node shade = newImage(mainFabs().picture("bossShade"));
    shade.setFillColor(Color::hex(0x000000)).setAlpha(0);
    const Node button = icons.add(newGroup());
    const Point size = mainFabs().point("bossButton");
    // A nearly clear rectangle gives the button its touch area; the shade above it shows only
    // while pressed.
    button.add(newRect(size.x, size.y)).setAlpha(0.01);
    button.add(shade);
    Task breath;
    // The handler is mutable because `breath` has to last from one touch event to the next:
    // started when the touch begins, cancelled when it ends.
    button.onTouch([shade, breath, onRelease](const Touch& touch) mutable {
      if (touch.phase == Touch::Phase::began) {
        breath = animations::breathingAlpha(shade, {.showAlpha = 0.5, .hideAlpha = 0, .time = 500ms});
      } else if (touch.phase == Touch::Phase::ended || touch.phase == Touch::Phase::cancelled) {
        breath.cancel();
        shade.cancelTweens();
        shade.setAlpha(0);
        // A cancelled touch clears the shade in the same way but doesn't count as a press.
        if (touch.phase == Touch::Phase::ended) onRelease();
      }
      return true;
    });
  }

  bool isMyPoint(int plate, int pointNo) const {
    const PointID me = model_.point();
    return me.plate == plate && me.pointNo == pointNo;
  }
  bool isPassedOrMine(int64_t id) const {
    return model_.isPassed(id) || (model_.myCurPoint && model_.myCurPoint->id == id);
  }
  // The next point can be chosen once the current one counts as passed; until then no choices are
  // lit.
  bool mayChoose() const { return model_.myCurPoint && whiteReligion::isPassed(model_.myCurPoint->state); }

  void drawInPlate(Node lines, int plate, const BuiltPoint& point, const Mark& from, bool isAnimations,
                   int64_t& tierTwoTarget) {
    // Lines start at most one tier above the player.
    if (point.level > myTier() + 1) return;
    const auto& built = plateItems_[plate];
    for (const int target : point.row->links) {
      const auto found = built.find(target);
      if (found == built.end()) continue;
      const Mark& to = found->second;
      Color color = orange;
      if (mayChoose() && isMyPoint(plate, point.row->pointNo)) {
        const bool isBossChoice = to.level == model_.maxLevel;
        // Both ends are on the same plate, so the target's own place already is the arrival.
        makeChoice(to, isAnimations, point.row->links.size() > 1, isBossChoice, to.at);
      } else {
        color = grey;
      }
      // The tests run from weakest to strongest and the last match wins: orange for a choice, grey
      // for other links and for tiers left behind, blue for the road walked.
      if (to.level <= myTier() && point.level < myTier()) color = grey;
      if (model_.isPassed(from.id) && isPassedOrMine(to.id)) {
        // Two passed points may both link to the same target, though the road led through one. If
        // the passed tier 2 point has a blue line to point X, its id is kept here, and a tier 1
        // point that also links to X gets grey, since the road went by way of tier 2. This needs
        // tier 2 to be drawn before tier 1.
        if (point.tier == 1 && to.id == tierTwoTarget) {
          color = grey;
        } else {
          color = blue;
          if (point.tier == 2) tierTwoTarget = to.id;
        }
      }
      drawDashes(lines, inPlateDashes(from.at, to.at), angleOf(to.at, from.at), color);
    }
  }

  void drawCrossPlate(Node lines, int plate, const BuiltPoint& point, const Mark& from, bool isAnimations) {
    const auto above = plateItems_.find(plate + 1);
    // The highest plate shown has none built above it, so its links upward are not drawn.
    if (above == plateItems_.end()) return;
    for (const int target : point.nextPlate) {
      const auto found = above->second.find(target);
      // Points more than two tiers above the player are hidden by `addMark`, so no line leads to
      // them.
      if (found == above->second.end() || found->second.level > myTier() + 2) continue;
      const Mark& to = found->second;
      // The target's `y` belongs to the plate above, so only its `x` is used; the height is taken
      // as one tier above the start. Were `tierHeight` 150, a start at 60 would end its line at
      // -90.
      const Point upper{to.at.x, from.at.y - tierHeight};
      Color color = orange;
      if (mayChoose() && point.level == myTier() && point.row->pointNo == model_.point().pointNo) {
        makeChoice(to, isAnimations, point.nextPlate.size() > 1, false, upper);
      } else {
        color = grey;
      }
      if (to.level <= myTier() && point.level < myTier()) color = grey;
      if (model_.isPassed(from.id) && isPassedOrMine(to.id)) color = blue;
      drawDashes(lines, crossPlateDashes(from.at, upper), angleOf(from.at, upper), color);
    }
  }

  // `arrival` is the choice's place in the frame of the player's plate.
  void makeChoice(const Mark& choice, bool isAnimations, bool isOneOfMany, bool isBoss, Point arrival) {
    const Node icons = choice.item["_gImgIcon"], arrow = choice.item["_imgArrow"];
    // Undoes the grey from `addMark`; the target is already built when a line reaches it.
    icons.setGrey(0);
    highlight(icons);
    if (isAnimations) {
      icons.from({.time = 500ms, .alpha = 0});
      // On an animated build the clouds part once the arrow has faded in, 1000ms after the start.
      // Otherwise the arrow shows at once and the clouds stay as `closeClouds` left them.
      arrow.to({.time = 500ms, .delay = 500ms, .alpha = 1, .onComplete = view_.whileAlive([this] {
                  openClouds();
                })});
    } else {
      arrow.setAlpha(1);
    }
    animations::upDownAction(arrow, {.distance = 8});
    // The troop stops 30 off the choice, so it doesn't cover the point exactly.
    const Point to{arrival.x, arrival.y + 30};
    // The boss is marched to without the question that other choices ask first.
    if (isBoss) return addBossButton(icons, [this, choice, to] { march(choice, to); });
    gUI::onClick(choice.item, [this, choice, to, isOneOfMany] { askMarch(choice, to, isOneOfMany); });
  }

  void askMarch(const Mark& choice, Point to, bool isOneOfMany) {
    gMusic::playEffect("button");
    std::vector<MultiTextOption::Line> texts{
        {.text = "是否前往【" + pointTypeLabel(choice.type) + "】据点？"}};
    // The warning appears only when the point links to more than one target, as only then is
    // another road given up.
    if (isOneOfMany)
      texts.push_back({.text = "（选择该据点后将无法选择其他据点）",
                       .color = Color::hex(0xff3c3c),
                       .size = 24,
                       .gap = 30});
    gUI::showMultiTextOption(
        {.texts = texts, .okListener = view_.whileAlive([this, choice, to] { march(choice, to); })});
  }

  void march(const Mark& choice, Point to) {
    // With no troop on the map there is nothing to move, so the visit starts at once.
    if (!troop_) return visit(choice, true);
    // Lies over the screen during the 500ms march, so a second choice can't be pressed meanwhile.
    // It sits on the screen's root and not in the view, so the completion removes it outside the
    // `whileAlive` guard.
    const Node shield = cui::newMaskLayer(screen_.root, 0.1);
    const Callback arrived = view_.whileAlive([this, choice] { visit(choice, true); });
    troop_.to({.time = 500ms, .x = to.x, .y = to.y, .onComplete = [shield, arrived] {
                 shield.removeSelf();
                 arrived();
               }});
  }

  const Screen screen_;
  const Prefab view_;
  WhiteReligionViewModel& model_;
  // Marks by plate number, then by point number; a point number is looked up within its plate.
  std::map<int, std::map<int, Mark>> plateItems_;
  bool cloudsOpened_ = false;
  Node troop_;
  // In the frame of the plate that holds the player's point.
  Point troopAt_;
  double lastY_ = 0;
};

}  // namespace

void openRouteMap(const Screen& screen) {
  const Node layer = screen.root.add(newGroup());
  // The mask lies in the same layer beneath the view, so `close` takes both away by removing the
  // view's parent.
  cui::newMaskLayer(layer, 1);
  const Prefab view = layer.add(createPiece("createRouteView")).as<Prefab>();
  view.own<RouteMap>(screen, view).open();
}

}  // namespace whiteReligion
