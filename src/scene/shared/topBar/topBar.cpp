/*
 * Builds the bar at the top of the home and map screens and keeps its figures current. The amounts
 * are bound as getters that an update reads again, while the influence is a picture and has to be
 * redrawn beside them. A new bar registers its refresh in shared state, through which
 * `refreshTopMsg` reaches it from anywhere.
 */
#include "scene/shared/topBar/topBar.hpp"

#include "gamelib/config/products.hpp"
#include "gamelib/dialogs/numberImage.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/fileCache/packImages.hpp"
#include "gamelib/guide/gGuide.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "gamelib/portraits/playerFigure.hpp"
#include "gamelib/portraits/playerRank.hpp"
#include "gamelib/purchase/orderRecovery.hpp"
#include "gamelib/requests/reports.hpp"
#include "model/honors.hpp"
#include "model/queries.hpp"
#include "sdks/sdk.hpp"
#include "tools/animations.hpp"
#include "util/context.hpp"
#include "util/numlib.hpp"

namespace gUI {
namespace {

PrefabModule fabs() { return gFabsMgr("home.homeView.barFabs"); }

// Each entry is a function, not a value: it reads the player's data when called, so a later
// `update` shows the amounts of that moment.
cui::Bindings bindings() {
  const auto amount = [](int64_t PlayerData::* field) {
    return [field] { return numlib::Y(userModel::data().*field); };
  };
  return {{"name", [] { return userModel::data().nickName; }},
          {"money", amount(&PlayerData::money)},
          {"soldier", amount(&PlayerData::soldier)},
          {"food", amount(&PlayerData::food)},
          {"gold", amount(&PlayerData::gold)}};
}

// The influence is a picture of digits, drawn anew.
void showPower(Prefab bar) {
  // Without clearing first, each refresh would lay new digits over the old ones.
  bar["_gPower"].removeChildren();
  bar["_gPower"]
      .add(createNumImg({.num = numlib::Y(userModel::getInfluence()), .xSpan = 3}))
      .setAnchor(0, 0.5);
}

// One head frame has a glow picture of its own, used as it is; for the others a general glow is
// scaled, tinted and moved by values from the prefab module.
Node createPromotionGlow(bool hasOwnGlow) {
  if (hasOwnGlow)
    return createEffectSprite({.name = "circle_light_4", .time = 800ms, .loop = 0}).setAdditive();
  return createEffectSprite({.name = "circle_light_1", .time = 1500ms, .loop = 0})
      .setScale(fabs().number("glowScale"))
      .setFillColor(fabs().color("glowTint"))
      .setX(fabs().number("glowX"));
}

void addHead(Prefab bar) {
  constexpr int frameWithOwnGlow = 2555;
  const int frameID = userModel::getHeadFrame();
  const auto frame =
      gFileCache::creatDefaultImg({.loadType = gFileCache::LoadType::headBg, .zipID = frameID, .imgType = 2});
  // A placeholder picture does not count as a worn frame, so it keeps full scale and gets the
  // general glow even if its number is that of the special frame.
  const bool isWorn = frameID > 0 && !frame.isPlaceholder;
  bar["_gFrame"].add(frame.node).setScale(isWorn ? 0.9 : 1);
  if (userModel::getIsCanUp()) bar["_gFrame"].add(createPromotionGlow(isWorn && frameID == frameWithOwnGlow));
  bar["_gPortrait"].add(userModel::createHead()).setAnchor(0.5, 1);
  onClick(bar["_gPortrait"], [] { gFunc::gotoScene("home.userView"); });
}

void goOut() {
  constexpr int goOutEvent = 39, goOutPoint = 10;
  sdk::submitExtraData(goOutEvent);
  gGuide::checkRun({gGuide::step::goOut});
  gFunc::gotoScene(sceneName::map);
  gReq::reqSubmitPoint(goOutPoint);
}

void goHome() {
  gGuide::checkRun({gGuide::step::goHome});
  gFunc::gotoScene(sceneName::home);
}

// Fades in from `shift` off its place.
void slideIn(Node node, Point shift, Tween tween) {
  const Point place = node.position();
  node.at(place + shift).setAlpha(0);
  // Only an axis that was shifted is animated. A node at (10, 20) with shift (0, 40) starts at
  // (10, 60) and moves in y alone, back to 20.
  if (shift.x != 0) tween.x = place.x;
  if (shift.y != 0) tween.y = place.y;
  tween.alpha = 1;
  node.to(tween);
}

// The parts come in one after another: the banner from 0 to 200 ms, the head from 200 to 350, the
// info from 300 to 400, overlapping the head's last 50 ms.
void playEntrance(Prefab bar) {
  const Point banner = fabs().point("bannerShift"), head = fabs().point("headShift"),
              info = fabs().point("infoShift");
  slideIn(bar["_gBanner"], banner, {.time = 200ms});
  slideIn(bar["_gHead"], head, {.time = 150ms, .delay = 200ms});
  slideIn(bar["_gInfo"], info, {.time = 100ms, .delay = 300ms});
}

}  // namespace

Prefab newHomeTop(Node parent, Placement placement, Callback onRefresh) {
  const bool isHome = placement == Placement::home;
  const Prefab bar = parent.add(
      gFabsMgr("home.homeView.barFabs").create("createTopBar", {{"way", isHome ? "out" : "out_go"}}));
  // A level below 1 is shown with the picture of level 1.
  const int office = std::max(userModel::data().officeLV, 1);
  bar["_gOffice"]
      .add(userModel::getOfficeImage({.officeType = userModel::OfficeType::image, .officeLV = office}))
      .setScale(fabs().number("officeScale"));
  addHead(bar);
  animations::breathingScale(bar["_imgWay"]);
  onClick(bar["_btnRecharge"], runtimeData::gotoRechargeScene);
  onClick(bar["_btnWay"], [isHome] {
    userModel::sceneData().isPlayAnimTime = true;
    isHome ? goOut() : goHome();
  });

  // There is one slot for the refresh, so the bar built last takes it over. `onRefresh` runs at
  // the end and finds the amounts and the influence already renewed.
  state<userModel::RechargeViews>().refreshTopMsg = bar.whileAlive([bar, onRefresh] {
    bar.update();
    showPower(bar);
    onRefresh();
  });
  bar.bind(bindings());
  showPower(bar);
  // Comes after the bar is filled, as it takes each part's present position as the place to end
  // at.
  playEntrance(bar);
  return bar;
}

void refreshTopMsg() { state<userModel::RechargeViews>().refreshTopMsg(); }

}  // namespace gUI
