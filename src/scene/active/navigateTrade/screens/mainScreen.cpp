#include "scene/active/navigateTrade/screens/mainScreen.hpp"

#include "cUI/gColor.hpp"
#include "data/storageData.hpp"
#include "gamelib/awards/itemFrame.hpp"
#include "gamelib/config/products.hpp"
#include "gamelib/dialogs/rules.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "gamelib/player/redPoint.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/userModel.hpp"
#include "scene/active/navigateTrade/screens/cityBox.hpp"
#include "scene/active/navigateTrade/screens/clouds.hpp"
#include "scene/active/navigateTrade/screens/details.hpp"
#include "scene/active/navigateTrade/screens/propUse.hpp"
#include "scene/active/navigateTrade/screens/robbery.hpp"
#include "scene/active/navigateTrade/screens/shipPanel.hpp"
#include "scene/active/navigateTrade/screens/viewPieces.hpp"
#include "scene/shared/chat/embed.hpp"
#include "scene/shared/rankStrip/rankStrip.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"
#include "util/numlib.hpp"
#include "util/stringUtil.hpp"

namespace navigateTrade {
namespace {

constexpr int ruleButtonStyle = 19;

double named(std::string_view name) { return gFabsMgr("active.tradeView.tradeViewFabs").number(name); }

std::string fundsText(double funds) { return numlib::Y(std::ceil(funds)); }

}  // namespace

MainScreen::MainScreen(Node view, std::shared_ptr<NavigateTradeViewModel> model)
    : view_(view), model_(std::move(model)) {
  buildFrame();
  buildChart();
  listen();
  // The details come first on entry, so their answer is in before the map's ships.
  if (model_->isNewEnter) openDetails();
  showActiveHours();
}

bool MainScreen::isSpectator() const { return !model_->isParticipant(); }

void MainScreen::buildFrame() {
  frame_ = view_.add(createPiece("createMainView"));
  frame_["_gRule"].add(gUI::createRuleBtn(ruleButtonStyle, model_->tCurRule));
  map_ = frame_.scroll("_cusScrollMap");
  shipClock_ = timelib::getCurTime();
  bindToModel(*model_, frame_, bindings());
  gUI::onClick(frame_["_btnActiveDetails"], [this] { openDetails(); });
  gUI::onClick(frame_["_btnClose"], [] {
    gMusic::playDub();
    gUI::homeORmap();
  });
  gUI::onClick(frame_["_btnRefreshShip"], [this] { buyShipRefresh(); });
  funds_ = createRefreshCountdown(model_, {.parent = frame_["_gFunds"],
                                           .onComplete = [this] { showRefreshPopup(); },
                                           .sideX = -named("fundsReach")});
  showRefreshPopup();
  watchActiveTime(frame_, model_->activeTimeConfig, [this] { showActiveHours(); });
  listRanks();
  createNoticeTicker(frame_["_gTicker"], *model_);
  const Node chat = frame_.add(
      chat::chat({.g = frame_, .cType = 1, .activityType = activeBigType, .activeType = activeType}));
  chat.setAnchor(0.5, 0.5).at(frame_["_gChat"].position());
  model_->onSettled(frame_, [this] { noteAwards(); });
  noteAwards();
  catchUpFunds();
}

void MainScreen::buildChart() {
  map_.add(chart_.root()).at(0, mapHeight);
  map_.setScrollWidth(mapWidth);
  chart_.dressCities();
  for (int cityID = 1; cityID <= cityCount; ++cityID) {
    gUI::onClick(chart_.city(cityID).f("_gImgCity"),
                 [this, cityID] { openCityBoxView(view_, model_, cityID, fundsCatchUp()); });
  }
  const Node water = chart_.root()["_gWaterEffect"];
  const double waterX = named("waterFirstX"), waterStep = named("waterStep");
  for (int k = 0; k < static_cast<int>(named("waterSprites")); ++k) {
    water.add(gUI::createEffectSprite({.name = "navigate/water", .time = 2000ms, .loop = 0}))
        .at(waterX + waterStep * k, 0);
  }
  ships_.emplace(frame_, map_, chart_, *model_,
                 ShipLayerHooks{.onShipTap = [this](const MapShipRow& ship) { openShip(ship); },
                                .onSpeedUp = [this] { useSpeedUp(view_, model_); },
                                .onOwnShipPlaced = [this](double x) { seagullX_ = x; }});
}

void MainScreen::listen() {
  model_->onChange(frame_, Topic::sea, [this] {
    ships_->draw();
    listRanks();
    catchUpFunds();
  });
  model_->onChange(frame_, Topic::ships, [this] { ships_->draw(); });
  model_->onChange(frame_, Topic::awards, [this] { noteAwards(); });
}

Callback MainScreen::fundsCatchUp() const {
  return frame_.whileAlive([this] { catchUpFunds(); });
}

void MainScreen::catchUpFunds() const {
  // The funds row of the hours' countdown shows them; the ship panel's closing redraws it.
  if (funds_) funds_->catchUpFunds(*model_);
}

cui::Bindings MainScreen::bindings() const {
  return {{"isParticipant", [this] { return !isSpectator(); }},
          {"isSpectator", [this] { return isSpectator(); }},
          {"voucherName", [this] { return model_->voucherName(); }},
          {"hasAwardNews", [this] { return hasAwardNews_; }},
          {"hasNoRanks", [this] { return model_->tMainAlliRank.empty(); }},
          {"ownPlace", [this] { return ownLine_.place; }},
          {"ownAlliance", [this] { return ownLine_.alliance; }},
          {"ownArea", [] { return gFunc::getPlatString(PlayerKey::own().areaType); }},
          {"ownFunds", [this] { return ownLine_.funds; }},
          {"shipRefreshLeft", [this] {
             return hasShipClockStopped_
                        ? std::string("00:00:00")
                        : timelib::format(mathlib::subtracted(model_->refreshCD, shipClock_));
           }}};
}

bool MainScreen::hasAwardNews() const {
  return (model_->hasSettled() && model_->checkInRankByRankType(activeType, 2) == 1) ||
         model_->isGetPerAward();
}

void MainScreen::noteAwards() {
  hasAwardNews_ = hasAwardNews();
  frame_.update();
  RedPoint("navigateTradeView").setFlag(hasAwardNews_);
  storageData::saveRedPointData();
}

void MainScreen::showActiveHours() {
  const Node notice = frame_["_gNotActiveTime"];
  notice.removeChildren();
  if (!model_->isTimeActive()) {
    notice.add(createNoActiveNotice(model_->activeTimeConfig));
    return;
  }
  if (isSpectator()) return addClouds();
  model_->reqGetNotice(frame_.whileAlive([this] { addClouds(); }));
  runShipClock();
}

void MainScreen::addClouds() {
  map_.add(createCloudLayer(1, hasSeagulls_ ? std::optional(seagullX_) : std::nullopt));
  hasSeagulls_ = false;
}

void MainScreen::listRanks() {
  const OwnAlliance& own = model_->alliRank;
  ownLine_ = {own.place.text(), own.name, fundsText(own.totalFunds)};
  frame_.update();
  const Node index = frame_["_textMyIndex"];
  frame_["_textMyAlliName"].setX(index.x() + index.width() + named("ownNameGap"));

  std::vector<rankStrip::Line> lines;
  int ownPlace = 0, place = 0;
  for (const AllianceRankRow& row : model_->tMainAlliRank) {
    ++place;
    const bool isOwn = row.areaType == PlayerKey::own().areaType && row.name == own.name;
    if (isOwn) ownPlace = place;
    lines.push_back({.cells = {concat(place, "."), row.name, gFunc::getPlatString(row.areaType),
                               concat("总资金:", fundsText(row.totalFunds))},
                     .color = isOwn ? std::optional(gColor::green) : std::nullopt});
  }
  // Room below the last row, so that it can be scrolled clear of the pinned own line.
  if (!own.name.empty()) lines.push_back({.cells = {"", "", "", ""}});
  const cui::RowList list = frame_.list("_scrollView");
  rankStrip::fillList(list, lines,
                      {.builder = "createMainRankView",
                       .height = named("rankRowHeight") + named("rankGap"),
                       .layout = "active.tradeView.tradeViewFabs"});
  // The own line follows the ranking's scrolling; a spectator has none, and the layout hides it.
  if (ownPlace > 0 && !isSpectator()) {
    rankStrip::pinOwnLine(frame_["_gMyInfo"], list.as<ScrollView>(), ownPlace,
                          {.rowHeight = named("rankRowHeight"), .gap = named("rankGap")});
  }
}

void MainScreen::runShipClock() {
  shipTimer_.removeSelf();
  shipTimer_ = frame_.add(newGroup());
  gFunc::everySecond(shipTimer_, [this](int64_t now) {
    if (!model_->isTimeActive()) {
      ships_->hideEdgeMarker();
      hasShipClockStopped_ = true;
      frame_.update();
      shipTimer_.removeSelf();
      return;
    }
    const bool isDue = now >= model_->refreshCD;
    if (isDue) model_->getRefreshTime(now);
    showShipClock(now);
    if (!isDue) return;
    model_->reqGetNotice(frame_.whileAlive([this] {
      showShipClock(timelib::getCurTime());
      gUI::toast("地图船只已全部刷新");
    }));
  });
}

void MainScreen::showShipClock(int64_t now) {
  shipClock_ = now;
  hasShipClockStopped_ = false;
  frame_.update();
}

void MainScreen::buyShipRefresh() {
  const int64_t price = model_->tradeViewInfo.paidRefreshGold(model_->refreshTimes);
  const auto buy = [this, price] {
    if (price > userModel::data().gold) {
      gUI::gotoRecharge();
      return;
    }
    model_->reqBuyNotice(price, frame_.whileAlive([] { gUI::toast("地图船只已全部刷新"); }));
  };
  gNewUI::createItemFrame({.format = Award::gold(userModel::data().gold),
                           .num = price,
                           .text1 = "是否使用",
                           .text2 = "刷新地图船只？",
                           .okListener = buy});
}

void MainScreen::showRefreshPopup() const {
  if (model_->isPopRefresh && !model_->isPopVisible) showPropRefresh(view_, model_);
}

void MainScreen::openDetails() {
  model_->reqActiveDetails(frame_.whileAlive([this](const Value& reply) {
    showActiveDetails(view_, model_, reply, frame_.whileAlive([this] {
      noteAwards();
      catchUpFunds();
    }));
  }));
}

void MainScreen::openShip(const MapShipRow& ship) {
  model_->reqShipInfo(ship.owner, frame_.whileAlive([this](const ShipInfo& info) {
    showShipInfo(view_, model_, info, fundsCatchUp());
  }));
}

}  // namespace navigateTrade
