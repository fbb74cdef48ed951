/*
 * Builds the scrolling territory map and runs its touches, paging and visits to regions. Touches
 * feed the scroll state, and each frame reads that state back, rebuilds the tiles when the page
 * window has changed, and then places pages and roads. The tiles exist for two neighbouring pages
 * at most, while the roads are drawn once for the whole map. Going to a region is a rebuild with a
 * target, which the tile drawing recognises and aims the scroll at.
 */
#include "scene/active/allianceWar/screens/territoryMap.hpp"

#include <array>

#include "cUI/cui.hpp"
#include "platform/input/input.hpp"
#include "platform/time/sequence.hpp"
#include "scene/active/allianceWar/screens/mapScroll.hpp"
#include "scene/active/allianceWar/screens/mapTiles.hpp"
#include "scene/active/allianceWar/screens/roads.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"

namespace allianceWar {
namespace {

constexpr Millis visitPause = 2000ms;

class MapView {
 public:
  MapView(Node stage, const WarModel& model, Node root, const MapControls& controls)
      : stage_(stage),
        model_(model),
        root_(root),
        controls_(controls),
        n_(tilesPerSeat(model_->data.baseConfig.startRegions)),
        pageCount_(pageCount(static_cast<int>(model_->data.tAreaNum.size()))),
        scroll_(pageCount_, n_) {
    // The touch area is lent by the caller, so listeners already on it are dropped before this map
    // adds its own.
    controls_.touchArea.clearListeners();
    // The cities must be known before the first createRoad, because drawTile looks them up by
    // position.
    placeAllCities();
    for (int which = 1; which <= 3; ++which) pages_[which - 1] = newPageGroup(root_, which);
    tileLayer_ = newGroup(root_);
    roads_ = newRoadLayer(root_, pageCount_);
    // Someone who is no player has no home to start from, so the map opens on position 1.
    createRoad({.goToID = model_->data.isPlayer2 ? model_->data.myInPosID : 1});
    drawRoads(*model_, roads_, n_);
    // The frame handler starts only 20 ms later, so the first placing is done by hand.
    place();
    root_.after(20ms, [this] {
      controls_.touchArea.onTouch([this](const Touch& touch) { return onTouch(touch); });
      root_.onFrame([this](Millis) { frame(); });
    });
  }

  void goHome() {
    gMusic::playEffect("button");
    // The blink has to follow the rebuild, which replaces the tile that it acts on.
    createRoad({.goToID = model_->data.myInPosID, .noMove = true});
    blinkHome();
  }

  void visitGains(Callback done) {
    const std::vector<int> gains = model_->takeGains();
    // With nothing to visit, `done` runs at once and no shield is laid.
    if (gains.empty()) return done();
    const Node shield = cui::newMaskLayer(stage_, 0.01);
    Sequence visit(root_);
    for (const int tile : gains) {
      // Each region gets its own rebuild and a pause, so three gains take about 6 seconds before
      // the map turns home.
      visit.call([this, tile] { createRoad({.goToID = tile, .isTwinkle = true}); }).wait(visitPause);
    }
    visit.call([this, shield] {
      createRoad({.goToID = model_->data.myInPosID});
      blinkHome();
      shield.removeSelf();
    });
    visit.play(std::move(done));
  }

 private:
  void placeAllCities() {
    const AllianceWarData& data = model_->data;
    std::vector<CityAlliance> alliances;
    const AllianceKey own = model_->ownKey();
    for (const auto& [position, info] : data.alianceConfigInfoIndex) {
      // An alliance without an entry in the region index is placed with 0 regions and not left
      // out.
      const auto regions = data.tAreaNumIndex.find(info.key);
      alliances.push_back({.position = position,
                           .allianceID = info.key.allianceID,
                           .regions = regions == data.tAreaNumIndex.end() ? 0 : regions->second,
                           .isOwn = info.key == own});
    }
    cities_ = placeCities(alliances, data.myLandsIndex, data.myInPosID,
                          {.startRegions = data.baseConfig.startRegions,
                           .regionsPerCity = data.baseConfig.regionsPerCity,
                           .iStart = data.activeTimeConfig.iStart});
  }

  // Rebuilds the window's two pages.
  void createRoad(const WindowRequest& request) {
    // The target is kept in members for the length of this call, so that drawTile can see it. 0
    // means no target, as when a rebuild only follows the paging.
    goToID_ = request.goToID.value_or(0);
    isTwinkle_ = request.isTwinkle;
    const int start = scroll_.openWindow(request);
    tileLayer_.removeChildren();
    for (PageGroup& page : pages_) page.group.hide();
    // The old layers have just been removed from the tree, so their handles are dropped as well.
    // On the last page the second entry stays empty.
    windows_ = {};
    for (int i = 0; i < 2 && start + i <= pageCount_; ++i) {
      const int page = start + i;
      // Three backgrounds are reused in turn, and two neighbouring pages never fall on the same
      // one: pages 3 and 4 use indexes 2 and 0.
      pages_[(page - 1) % 3].group.show();
      windows_[i] = newTileLayers(tileLayer_);
      setIndex(page, windows_[i]);
    }
    goToID_ = 0;
    isTwinkle_ = false;
  }

  void setIndex(int page, const TileLayers& layers) {
    PageGroup& background = pages_[(page - 1) % 3];
    // All outlines are shown before the tiles are drawn, since drawTile hides those of own
    // regions. The other way round they would come back.
    showOutlines(background);
    for (const MapTile& tile : pageTiles(page, n_)) drawTile(page, tile, layers, background);
    for (const MapTile& tile : boundaryTiles(page, pageCount_, n_, model_->data.baseConfig.startRegions))
      drawTile(page, tile, layers, background);
  }

  void drawTile(int page, const MapTile& tile, const TileLayers& layers, PageGroup& background) {
    // Seats beyond the number of placed alliances are left undrawn.
    if (tile.seat > std::ssize(model_->data.alianceConfigInfoIndex)) return;
    const Point at = cellCentre(tile.cell);
    const bool isOwn = model_->data.myLandsIndex.contains(tile.position);
    // Cell numbers start at 1 and the outlines at 0.
    if (isOwn) background.outlines[tile.cell.number() - 1].hide();
    const Node picture = drawTilePicture(layers, at, isOwn);
    if (const auto city = cities_.find(tile.position); city != cities_.end()) {
      const Node info = drawCity(stage_, model_, layers, at, city->second);
      // An empty result must not replace a tile that was found earlier, as the same city may be
      // drawn on both pages.
      if (city->second.isOwn && info) ownInfoTile_ = info;
    }
    if (tile.position != goToID_) return;
    scroll_.aimAt(at);
    if (isTwinkle_) twinkle(page, tile.position, picture, at);
  }

  // A tile on a page edge is drawn twice; its text stands on both.
  void twinkle(int page, int position, Node picture, Point at) {
    const Node text = drawTwinkle(picture);
    const auto drawn = texts_.find(position);
    if (drawn == texts_.end()) {
      // Only the first drawing of the tile aims the scroll across the page edge. The second one
      // renews the text on the first picture, so both texts are made in the same call.
      scroll_.aimAcross(at, page);
      texts_[position] = {text, picture};
      return;
    }
    drawn->second.text.removeSelf();
    drawn->second.text = drawTwinkle(drawn->second.picture);
  }

  bool onTouch(const Touch& touch) {
    const int64_t ms = touch.time.count();
    switch (touch.phase) {
      case Touch::Phase::began:
        scroll_.began(touch.position, ms);
        input::setFocus(controls_.touchArea);
        break;
      case Touch::Phase::moved: scroll_.moved(touch.position); break;
      // Whatever is not a beginning or a move counts as the end, so the focus is given back in
      // those cases too.
      default: scroll_.ended(touch.position, ms); input::setFocus({});
    }
    return true;
  }

  void frame() {
    const FrameStep step = scroll_.frame();
    // The rebuild comes before place(), which reads the new start page and the new layers.
    if (step.paging != FrameStep::Paging::none) createRoad({.startPage = scroll_.start()});
    if (step.showsArrows) {
      controls_.leftArrow.show();
      controls_.rightArrow.show();
    }
    // The hides come after the shows, so an arrow that may not be used stays hidden when both are
    // asked for in one frame.
    if (step.hidesLeft) controls_.leftArrow.hide();
    if (step.hidesRight) controls_.rightArrow.hide();
    place();
  }

  // Pages' centres from the canvas's bottom left corner. A page out of sight is not drawn, so that its big
  // picture is not decoded before it is needed.
  void place() const {
    const double left = scroll_.h() + pageWidth / 2, y = scroll_.v() + pageHeight / 2;
    for (int i = 0; i < 2; ++i) {
      const int page = scroll_.start() + i;
      // A map with a single page has no second background or layer to place.
      if (page > pageCount_) break;
      const Point at{left + pageWidth * i, y};
      // A page counts as in sight only when some of its width is on the canvas; one whose right
      // edge is exactly at 0 is hidden.
      const bool isInSight = at.x - pageWidth / 2 < _W && at.x + pageWidth / 2 > 0;
      pages_[(page - 1) % 3].group.at(at).setVisible(isInSight);
      windows_[i].container.at(at).setVisible(isInSight);
    }
    placeRoadLayer(roads_, scroll_.roadX(), y);
  }

  void blinkHome() const {
    animations::breathingAlpha(ownInfoTile_, {.showAlpha = 1, .hideAlpha = 0.5, .time = 200ms, .loop = 3});
  }

  struct Label {
    Node text, picture;
  };

  const Node stage_;
  const WarModel model_;
  const Node root_;
  const MapControls controls_;
  const int n_, pageCount_;
  // Members are initialised in the order they are declared, and this one is built from `n_` and
  // `pageCount_`, so it must stay below them.
  MapScroll scroll_;
  std::map<int, City> cities_;
  std::array<PageGroup, 3> pages_;
  Node tileLayer_;
  RoadLayer roads_;
  std::array<TileLayers, 2> windows_;
  int goToID_ = 0;
  bool isTwinkle_ = false;
  Node ownInfoTile_;
  std::map<int, Label> texts_;  // a region's "地块+1", by map position
};

}  // namespace

TerritoryMap buildTerritoryMap(Node stage, const WarModel& model, const MapControls& controls) {
  // The root owns the map object, so the reference held by the two callbacks stays valid for as
  // long as whileAlive lets them run.
  const Node root = newGroup();
  MapView& map = root.own<MapView>(stage, model, root, controls);
  return {.root = root,
          .goHome = root.whileAlive([&map] { map.goHome(); }),
          .visitGains = root.whileAlive([&map](Callback done) { map.visitGains(std::move(done)); })};
}

}  // namespace allianceWar
