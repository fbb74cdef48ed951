/*
 * Builds the scrolling map of all coalitions and the page that opens when one is tapped. Each
 * screen's state, `CityMap` or `CityPage`, is owned by its root node, which is why the callbacks
 * may hold references to it. A change reported by the model runs `layout`, which clears its layers
 * and draws them again from the model, so nothing added there may be kept across a change. Tapping
 * a coalition leads to its page, and tapping a city there requests the details before the popup
 * opens.
 */
#include "scene/active/unionClash/screens/cityMap.hpp"

#include <cmath>

#include "cUI/tap.hpp"
#include "gamelib/dialogs/activityNotices.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/rules.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "platform/display/image.hpp"
#include "platform/scroll/scrollView.hpp"
#include "scene/active/unionClash/model/unionClashViewModel.hpp"
#include "scene/active/unionClash/screens/cityIcon.hpp"
#include "scene/active/unionClash/screens/cityPopups.hpp"
#include "scene/active/unionClash/screens/naming.hpp"
#include "scene/active/unionClash/screens/opponentLists.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/particleDesigner.hpp"
#include "tools/timelib.hpp"
#include "util/fightRandom.hpp"
#include "util/text.hpp"

namespace unionClash {
namespace {

constexpr int pageIndex = 13;
constexpr double twoCoalitionOffset = -495;

double pageWidth() { return mapFabs().number("pageWidth"); }

void bobAndFade(Node arrow) {
  animations::upDownAction(arrow, {.distance = 12, .time = 700ms});
  // The arrow stays for 3 seconds, fades for half a second and then removes itself, so callers
  // need not keep it.
  arrow.after(3000ms, [arrow] {
    arrow.to({.time = 500ms, .alpha = 0, .onComplete = [arrow] { arrow.removeSelf(); }});
  });
}

// Picks the background piece: the first and last pages have their own, and those between
// alternate. Four pages give 3, 2, 1, 4.
int sideOf(int page, int pages) {
  if (page == 1) return 3;
  if (page == pages) return 4;
  return page % 2 == 0 ? 2 : 1;
}

// The map's own state, for as long as it exists.
struct CityMap {
  Stage* stage;
  Model model;
  ScrollView scroll;
  Node cities, ownButton, leftArrow, rightArrow;
  std::vector<Node> clouds;
  std::vector<double> cloudSpeeds;
  // 0 can stand for "none" because the anchors start at x 680.
  double ownX = 0, ownY = 0;  // the own coalition's anchor; 0 while it has no city
  // Read once: every frame uses them.
  double pageWidth = unionClash::pageWidth(), cloudWrap = mapFabs().number("cloudWrap");
  int pages = 2;
  fightRandom::Generator random{timelib::getCurTime()};

  void layout();
  void addCoalition(const Coalition& coalition, int k);
  void showOwnArrow() const;
  void onFrame();
};

// `k` counts from 1 in order of coalition id and decides the place on the map.
void CityMap::addCoalition(const Coalition& coalition, int k) {
  const Point at = mapAnchor(k);
  const Node group = cities.add(newGroup()).at(at);
  const PrefabModule fabs = mapFabs();
  group.add(newImage(fabs.picture("mapFlag", {{"id", coalition.unionID}}))).at(fabs.point("mapFlagAt"));
  const std::vector<Point> mapOffsets = fabs.points("mapCities");
  // Cities beyond the places in the layout are not drawn. The first one takes the imperial scale,
  // relying on the cities being sorted by id.
  for (size_t i = 0; i < coalition.cities.size() && i < mapOffsets.size(); ++i) {
    const int cityID = coalition.cities[i].cityID;
    group
        .add(createCityIcon(*model, {.unionID = coalition.unionID,
                                     .cityID = cityID,
                                     .scale = fabs.number(i == 0 ? "mapImperialScale" : "mapCityScale")}))
        .at(mapOffsets[i]);
  }
  if (coalition.unionID == model->clash.myCity.unionID && model->clash.myCity.isPlaced()) {
    ownX = at.x;
    ownY = at.y;
  }
  // Copied, because the tap comes long after this call, when the model's list may have been
  // replaced.
  const int64_t unionID = coalition.unionID;
  gFunc::setTap(
      group,
      [this, unionID] {
        gMusic::playEffect("button");
        createCityPage(stage, model, unionID, false);
      },
      1.02, 1);
}

void CityMap::layout() {
  // Runs again at each change of hit points, so the old icons and the remembered anchor must go
  // first; otherwise icons would pile up.
  cities.removeChildren();
  ownX = ownY = 0;
  const std::vector<Coalition>& all = model->clash.cityInfo;
  // Pointers are sorted so that the model's own order stays as it is. They are not kept beyond
  // this call.
  std::vector<const Coalition*> sorted;
  for (const Coalition& coalition : all) sorted.push_back(&coalition);
  std::ranges::sort(sorted, {}, &Coalition::unionID);
  int k = 0;
  for (const Coalition* coalition : sorted) addCoalition(*coalition, ++k);
  ownButton.setVisible(model->clash.isPlayer && ownX != 0);
  // `k` now equals the number of coalitions. While `isMapOnOwn` is set, each new layout jumps back
  // to this place.
  if (stage->isMapOnOwn) scroll.jumpTo({mapOffset(k, ownX), 0});
}

void CityMap::showOwnArrow() const {
  if (!model->clash.isPlayer || ownX == 0) return;
  // The arrow lies among the cities, so a new layout removes it even before it has faded.
  const Node arrow =
      cities.add(newImage(mapFabs().picture("mapArrow"))).at(ownX, ownY - mapFabs().number("mapArrowLift"));
  bobAndFade(arrow);
}

void CityMap::onFrame() {
  const double x = scroll.getContentPosition().x;
  // The content's x falls below 0 as the map scrolls right. The left arrow appears after 20 units,
  // and the right one goes when fewer than 20 are left.
  leftArrow.setVisible(x < -20);
  rightArrow.setVisible(x >= -(pages * pageWidth - pageWidth - 20));
  if (model->clash.isPlayer && ownX != 0) {
    // The position that puts the own anchor at x 375 of the view. For an anchor at 680 it is -305,
    // and the button hides from -680 up to, but not including, 70.
    const double home = -ownX + 375;
    ownButton.setVisible(!(x >= home - 375 && x < home + 375));
  }
  const double width = pages * pageWidth, wrap = cloudWrap;
  for (size_t i = 0; i < clouds.size(); ++i) {
    const Node cloud = clouds[i];
    // The speed is a step per frame, not per second.
    cloud.setX(cloud.x() + cloudSpeeds[i]);
    // A cloud past the right end starts again beyond the left edge with a new speed, so the three
    // do not keep a fixed distance.
    if (cloud.x() > width + wrap) {
      cloud.setX(-wrap);
      cloudSpeeds[i] = random.randomFloat(0.1, 0.3);
    }
  }
}

}  // namespace

// The map's formulas are the war's own rules, tested as such, not places of a layout.
Point mapAnchor(int k) { return {680 + 370.0 * (k - 1), k % 2 == 1 ? 840.0 : 480.0}; }

// Two pages hold up to two coalitions, and each further pair, even if incomplete, adds one: 3 and
// 4 give three pages, 5 gives four. The `max` keeps 0 coalitions from taking a page away.
int mapPages(int coalitions) { return 2 + std::max(0, static_cast<int>(std::ceil((coalitions - 2) / 2.0))); }

double mapOffset(int coalitions, double ownX) {
  // Comes first, so with two coalitions the place is fixed even for a player who belongs to one of
  // them.
  if (coalitions == 2) return twoCoalitionOffset;
  // The own anchor goes to x 375: the third coalition stands at 1420, which gives -1045. Without
  // an own city, the last anchor is halved: four coalitions give 1790 and so -895.
  if (ownX != 0) return -ownX + 375;
  return coalitions == 0 ? 0 : -mapAnchor(coalitions).x / 2;
}

CityMapView createCityMap(Stage* stage, const Model& model) {
  const Prefab root = mapFabs().create("createCityMap");
  auto& map = root.own<CityMap>();
  map.stage = stage;
  map.model = model;
  map.scroll = root.scroll("_scroll");
  // Counted once, when the map is built; later layouts move the cities but add no pages.
  map.pages = mapPages(static_cast<int>(model->clash.cityInfo.size()));
  const double pageWidth = map.pageWidth;
  map.scroll.setScrollWidth(map.pages * pageWidth);
  const Node content = root["_gPages"];
  for (int page = 1; page <= map.pages; ++page) {
    const Point size = mapFabs().point("pageSize");
    content
        .add(newImageRect(mapFabs().picture("mapPage", {{"side", sideOf(page, map.pages)}}), size.x, size.y))
        .at(pageWidth * (page - 0.5), mapFabs().number("pageY"));
  }
  map.cities = root["_gCities"];
  const double centre = map.pages * pageWidth / 2;
  // The first cloud starts 700 to 1300 left of the map's centre, and each next one about a third
  // of the map's width further right, in another row.
  double cloudX = map.random.randomFloat(-1300, -700) + centre;
  const PrefabModule fabs = mapFabs();
  const double middle = fabs.number("cloudMiddleY"), gap = fabs.number("cloudRowGap");
  for (const double y : {middle + gap, middle - gap, middle}) {
    const Node cloud = root["_gClouds"]
                           .add(newImage(fabs.picture("mapCloud")))
                           .setAlpha(fabs.number("cloudAlpha"))
                           .at(cloudX, y);
    map.clouds.push_back(cloud);
    map.cloudSpeeds.push_back(map.random.randomFloat(0.1, 0.3));
    cloudX += 0.33 * map.pages * pageWidth;
  }
  map.ownButton = root["_btnOwn"];
  map.leftArrow = root["_imgLeft"];
  map.rightArrow = root["_imgRight"];
  gUI::onClick(map.ownButton, [&map] {
    // The arrow is added when the scroll has finished, so its 3 seconds are not spent during the
    // ride.
    map.scroll.scrollToPosition(
        {.x = -map.ownX + 375, .time = 1000ms, .onComplete = [&map] { map.showOwnArrow(); }});
  });
  model->onChange(root, Topic::hitPoints, [&map] { map.layout(); });
  // Has to follow the lines that set `cities`, `ownButton` and `scroll`, since `layout` uses all
  // three.
  map.layout();
  root.onFrame([&map](Millis) { map.onFrame(); });
  // The caller also gets the function that shows the arrow, so it can choose the moment.
  return {root, root.whileAlive([&map] { map.showOwnArrow(); })};
}

namespace {

// A coalition's page and what it shows.
struct CityPage {
  Stage* stage;
  Model model;
  // Not fixed in a preview: `layout` reads it again from the mapping.
  int64_t unionID = 0;
  bool isPreview = false, hasShownArrow = false;
  Prefab root;

  void layout();
  void addCity(Node group, int k, int cityID, bool isKnown);
  void tapCity(int cityID) const;
  void close() const;
};

void CityPage::tapCity(int cityID) const {
  gMusic::playEffect("button");
  const PhaseAt at = model->activeState();
  // During the settlement a tap answers with a count-down to its last second, and no details are
  // requested.
  if (at.phase == Phase::settling) {
    gUI::showMsgTime({.txt1 = "活动已结束，大人请稍后再试",
                      .txt2 = "结算倒计时：",
                      .time = at.next - timelib::getCurTime()});
    return;
  }
  const CityPlace place{unionID, cityID};
  // The popup waits for the answer, by which time the page may be closed; hence the `whileAlive`.
  model->reqCityDetails(
      place, root.whileAlive([stage = stage, model = model, place] { openCityDetail(stage, model, place); }));
}

void CityPage::addCity(Node group, int k, int cityID, bool isKnown) {
  // An unknown city is drawn with coalition 0, which leaves out its name, bar and effects, and it
  // cannot be tapped. `k` counts from 1 and must not exceed the places in `pageCities`.
  const Node icon = group.add(createCityIcon(
      *model, {.unionID = isKnown ? unionID : 0, .cityID = cityID, .variant = IconVariant::page}));
  const Point at = mapFabs().points("pageCities")[k - 1];
  icon.at(at);
  if (isKnown) gFunc::setTap(icon, [this, cityID] { tapCity(cityID); }, 1.1, 1);
  const CityPlace& own = model->clash.myCity;
  if (isKnown && !hasShownArrow && own.unionID == unionID && own.cityID == cityID) {
    bobAndFade(group.add(newImage(mapFabs().picture("pageArrow")))
                   .at(at.x, at.y - mapFabs().number("pageArrowLift")));
  }
}

void CityPage::layout() {
  const Node layer = root["_gCities"];
  layer.removeChildren();
  if (isPreview) {
    // The area may be placed while the preview is open, so its coalition is looked up at each
    // layout. An area without an entry gives 0, which also leaves out the flag.
    const auto found = model->clash.areaCityMapping.find(model->areaType);
    unionID = found == model->clash.areaCityMapping.end() ? 0 : found->second.unionID;
  }
  const PrefabModule fabs = mapFabs();
  if (unionID > 0) {
    const Point at = fabs.point("pageFlagAt");
    layer.add(newImage(fabs.picture("flag", {{"id", unionID}})))
        .setScale(fabs.number("pageFlagScale"))
        .at(at.x, at.y + stage->stripDrop);
  }
  const Node group = layer.add(newGroup()).at(fabs.point("pageCitiesAt"));
  const Coalition* coalition = model->coalitionOf(unionID);
  const size_t maxCities = fabs.points("pageCities").size();
  if (coalition && !coalition->cities.empty()) {
    for (size_t i = 0; i < coalition->cities.size() && i < maxCities; ++i)
      addCity(group, static_cast<int>(i + 1), coalition->cities[i].cityID, true);
  } else {
    // Without known cities the page shows as many blank ones as the commander's `cityCount` says,
    // numbered from 1. The clamp keeps `addCity` within its places: a count of 9 with five places
    // draws five.
    const int count = std::clamp(model->clash.tChiefInfo.cityCount, 0, static_cast<int>(maxCities));
    for (int k = 1; k <= count; ++k) addCity(group, k, k, false);
  }
  // Set after the first pass, so later layouts do not bring the arrow back at each change of hit
  // points.
  hasShownArrow = true;
  const Node fire = root["_gFire"];
  // The fire has its own layer, outside the one cleared above; without this, emitters would add up
  // with each layout.
  fire.removeChildren();
  if (unionID > 0 && model->isCanFire(unionID)) {
    fire.add(particleDesigner::newEmitter("assets/particle/unionclash/mars.json"))
        .at(fabs.point("leftFireAt"));
    fire.add(particleDesigner::newEmitter("assets/particle/unionclash/mars2.json"))
        .at(fabs.point("rightFireAt"));
  }
}

void CityPage::close() const {
  gMusic::playEffect("button");
  // A preview has no map beneath it to return to, so closing it leaves the scene instead of
  // removing the page.
  if (isPreview) return gUI::homeORmap();
  root.removeSelf();
}

// The own coalition's page during the war leads to the defence log, its badge counting what is unread.
void addDefenceButton(CityPage& page) {
  const Model& model = page.model;
  const CityPlace& own = model->clash.myCity;
  // Decided once, when the page is built, whereas the unread count is read anew from the model by
  // its binding.
  const bool isOwnAtWar = !page.isPreview && own.isPlaced() && page.unionID == own.unionID;
  bindToModel(*model, page.root,
              {{"isOwnAtWar", [isOwnAtWar] { return isOwnAtWar; }},
               {"hasUnread", [model] { return model->clash.infoProve.unread != 0; }},
               {"unread", [model] { return model->clash.infoProve.unread; }}});
  // The bindings above are made in either case, since the prefab asks for them; the button's
  // action is needed only here.
  if (!isOwnAtWar) return;
  gUI::onClick(page.root["_btnDefence"], [&page] {
    page.model->reqVisit(page.root.whileAlive([&page] { createOpponentLists(page.stage, page.model); }));
  });
}

}  // namespace

Node createCityPage(Stage* stage, const Model& model, int64_t unionID, bool isPreview) {
  const Prefab root =
      stage->pageLayer.add(mapFabs().create("createCityPage", {{"bg", model->isNamed() ? 7 : 6}}));
  auto& page = root.own<CityPage>();
  // Must come before the calls below, which read the page's model, root and coalition through the
  // reference.
  page = {stage, model, unionID, isPreview, false, root};
  root["_gCloud"].add(createCloudLayer());
  RuleTexts rules;
  for (const auto& row : model->getCurRule()) rules.push_back({.label = row.title, .text = row.text});
  root["_gRule"].add(gUI::createRuleBtn(19, rules));
  gUI::onRelease(root["_btnClose"], [&page] { page.close(); });
  gUI::sceneJump(root, pageIndex, [&page] { page.close(); });
  addDefenceButton(page);
  // Hit points change the bars and the fire, while naming changes the names and, in a preview, the
  // coalition itself; both lead to the same full layout.
  for (const Topic topic : {Topic::hitPoints, Topic::naming})
    model->onChange(root, topic, [&page] { page.layout(); });
  if (isPreview) {
    const Node banner = root["_gBanner"];
    const auto showBanner = [banner, stage, model] {
      banner.removeChildren();
      banner.add(createNameBanner(stage, model, BannerMode::preview));
    };
    model->onChange(root, Topic::naming, showBanner);
    // `onChange` is for later changes, so the first banner is drawn by hand.
    showBanner();
  }
  page.layout();
  return root;
}

}  // namespace unionClash
