/*
 * Shows the box of one city: a close-up of the chart, a specialty, and a button that opens the
 * market or sends the ship there. The texts are bindings that read the model at each redraw, and
 * voyage changes start or stop a one-second count-down that lands the ship. The box belongs to its
 * popup, so answers that arrive later go through whileAlive.
 */
#include "scene/active/navigateTrade/screens/cityBox.hpp"

#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "scene/active/navigateTrade/screens/businessPieces.hpp"
#include "scene/active/navigateTrade/screens/market.hpp"
#include "scene/active/navigateTrade/screens/seaChart.hpp"
#include "scene/active/navigateTrade/screens/viewPieces.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"
#include "util/rng.hpp"

namespace navigateTrade {
namespace {

constexpr const char* closedHours = "当前时间未在活动时段中";

// The map around the city, without the other cities' names and buildings.
void showCloseUp(Node holder, int cityID) {
  const SeaChart chart;
  chart.dressCities(cityID);
  const Node city = chart.city(cityID);
  const double scale = gFabsMgr("active.tradeView.businessViewFabs").number("closeUpScale");
  // The shift brings the city to the holder's origin: at scale 2, a city at (200, 100) moves the
  // chart to (-400, -200).
  holder.add(chart.root()).setScale(scale).at(-scale * city.x(), -scale * city.y());
}

class CityBox {
 public:
  CityBox(Node view, Popup popup, Prefab box, std::shared_ptr<NavigateTradeViewModel> model, int cityID,
          Callback onMarketClosed)
      : view_(view),
        popup_(popup),
        box_(box),
        model_(std::move(model)),
        cityID_(cityID),
        onMarketClosed_(std::move(onMarketClosed)) {
    showCloseUp(box_["_gMidBg/container_1"], cityID);
    const CityInfo& city = model_->city(cityID);
    if (!city.specialties.empty()) {
      // One specialty is drawn at random per opening; the icon and the name must come from the
      // same draw.
      const int goods =
          city.specialties[static_cast<size_t>(rng::between(0, std::ssize(city.specialties) - 1))];
      box_["_gIconSpec"].add(createGoodIcon(model_->tNavigation, {.propID = goods, .noNum = true}));
      specialty_ = model_->item(goods).name;
    }
    popup_.closeWith(box_["_btnClose"]);
    gUI::onClick(box_["_btnTrade"], [this] { press(); });
    bindToModel(*model_, box_, bindings());
    model_->onChange(box_, Topic::voyage, [this] { showVoyage(); });
    // The box may open in mid-voyage, with no change to announce it, so the count-down is started
    // here as well.
    showVoyage();
  }

 private:
  // Null for a spectator or without a ship record. The pointer leads into the model's record, so
  // fetch it anew instead of keeping it.
  const MapShipRow* ownShip() const {
    return model_->isParticipant() && model_->myShipInfo ? &*model_->myShipInfo : nullptr;
  }
  // A sailing ship keeps its city of departure as cityID, so this also holds there during the
  // voyage.
  bool isHere() const { return model_->myShipInfo && model_->myShipInfo->cityID == cityID_; }
  bool isSailing() const { return ownShip() && ownShip()->isSailing(); }

  // Not simply the opposite of isSailing: without an own ship both are false.
  bool isMoored() const { return ownShip() && !isSailing(); }

  cui::Bindings bindings() {
    return {{"cityID", [this] { return cityID_; }},
            {"specialty", [this] { return specialty_; }},
            {"description", [this] { return model_->city(cityID_).description; }},
            {"isMoored", [this] { return isMoored(); }},
            {"isMooredAway", [this] { return isMoored() && !isHere(); }},
            {"tradeCaption", [this] { return isHere() ? "贸易" : "前往"; }},
            {"voyageTime",
             [this] { return timelib::format(mathlib::scaled(model_->tMyShipInfo.sailMinutes, 60)); }},
            {"destination",
             [this] { return isSailing() ? model_->city(model_->myShipInfo->destCityID).name : ""; }},
            {"isSailing", [this] { return isSailing(); }},
            {"timeLeft", [this] { return isSailing() ? timelib::format(left()) : std::string(); }}};
  }

  // In seconds, and negative once the arrival has passed. Call it only with a ship record present.
  int64_t left() const { return mathlib::subtracted(model_->myShipInfo->arriveTime, timelib::getCurTime()); }

  // The count-down runs while the ship is at sea.
  void showVoyage() {
    // Voyage changes can come repeatedly; cancelling first keeps a single timer running.
    timer_.cancel();
    if (isSailing()) timer_ = gFunc::everySecond(box_, [this] { tick(); });
  }

  // Landing ends the voyage for any answer, so the count-down it redraws stops.
  void tick() {
    box_.update();
    if (!isSailing()) return timer_.cancel();
    // Landing waits until the arrival second is over: for an arrival at 100 it is asked for at
    // 101, after the label has shown zero.
    if (left() < 0) model_->landOwnShip();
  }

  void press() {
    // The hours are checked at the press, since the box can stay open past closing time.
    if (!model_->isTimeActive()) {
      gUI::toast(closedHours);
      return;
    }
    if (isHere()) {
      model_->reqCityTrade(cityID_, box_.whileAlive([this] {
        // The market opens before the popup goes, because the popup owns this object and the
        // members are still needed.
        openBusinessView(view_, model_, onMarketClosed_);
        popup_.removeSelf();
      }));
      return;
    }
    gUI::showTextOption({.texts = {DialogLine("是否前往 ", "color3", 28),
                                   DialogLine(model_->city(cityID_).name, "orange", 28, true)},
                         .okListener = box_.whileAlive([this] { sail(); }),
                         .fontSize = 28,
                         .isChangeLine = true});
  }

  void sail() {
    // The box closes only when the callback runs; until then it stays open.
    model_->reqGoCity(cityID_, box_.whileAlive([this] { popup_.removeSelf(); }));
  }

  Node view_;
  Popup popup_;
  Prefab box_;
  std::shared_ptr<NavigateTradeViewModel> model_;
  int cityID_;
  std::string specialty_ = "暂无";
  Callback onMarketClosed_;
  Task timer_;
};

}  // namespace

void openCityBoxView(Node view, const std::shared_ptr<NavigateTradeViewModel>& model, int cityID,
                     Callback onMarketClosed) {
  const Popup popup = gUI::openPopup({.parent = view});
  const Prefab box = popup.add(createBusinessPiece("createCityBoxView"));
  // The popup keeps the CityBox alive as long as itself, which the callbacks capturing `this` rely
  // on.
  popup.own<CityBox>(view, popup, box, model, cityID, std::move(onMarketClosed));
}

}  // namespace navigateTrade
