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
#include "util/stringUtil.hpp"

namespace navigateTrade {
namespace {

constexpr double closeUpScale = 1.5;
constexpr const char* closedHours = "当前时间未在活动时段中";

// The map around the city, without the other cities' names and buildings.
void showCloseUp(Node holder, int cityID) {
  const SeaChart chart;
  chart.dressCities(cityID);
  const Node city = chart.city(cityID);
  holder.add(chart.root()).setScale(closeUpScale).at(-closeUpScale * city.x(), -closeUpScale * city.y());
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
    box_["_gTop/_gTitle"].add(newImage(art("type/name1/", cityID, ".png")));
    showCloseUp(box_["_gMidBg/container_1"], cityID);
    const CityInfo& city = model_->city(cityID);
    if (!city.specialties.empty()) {
      const int goods =
          city.specialties[static_cast<size_t>(rng::between(0, std::ssize(city.specialties) - 1))];
      box_["_gIconSpec"].add(createGoodIcon(model_->tNavigation, {.propID = goods, .noNum = true}));
      box_.fill("_txtSpec", model_->item(goods).name);
    } else {
      box_.fill("_txtSpec", "暂无");
    }
    box_["_txtIntroduce"].as<Text>().setText(city.description);
    popup_.closeWith(box_["_btnClose"]);
    gUI::onClick(box_["_btnTrade"], [this] { press(); });
    bindToModel(*model_, box_, bindings());
    model_->onChange(box_, Topic::voyage, [this] { showVoyage(); });
    showVoyage();
  }

 private:
  const MapShipRow* ownShip() const {
    return model_->isParticipant() && model_->myShipInfo ? &*model_->myShipInfo : nullptr;
  }
  bool isHere() const { return model_->myShipInfo && model_->myShipInfo->cityID == cityID_; }
  bool isSailing() const { return ownShip() && ownShip()->isSailing(); }

  cui::Bindings bindings() {
    return {{"isMoored", [this] { return ownShip() && !isSailing(); }},
            {"isSailing", [this] { return isSailing(); }},
            {"showsTime", [this] { return isSailing() || (ownShip() && !isHere()); }},
            {"timeLeft", [this] { return isSailing() ? timelib::format(left()) : std::string(); }}};
  }

  int64_t left() const { return model_->myShipInfo->arriveTime - timelib::getCurTime(); }

  // Where the ship is bound and how long it sails there; the count-down runs while it is at sea.
  void showVoyage() {
    timer_.cancel();
    if (!ownShip()) return;
    if (!isSailing()) {
      box_.piece("_btnTrade").label("tip").setText(isHere() ? "贸易" : "前往");
      if (!isHere()) {
        box_.rich("_richText_time")
            .setText(stringUtil::format(
                "预计航行时间：{1}", timelib::format(mathlib::scaled(model_->tMyShipInfo.sailMinutes, 60))));
      }
      return;
    }
    box_.rich("_richText_time")
        .setText(stringUtil::format("正在前往：<text color = '6CFF00'>{1}</text>",
                                    model_->city(model_->myShipInfo->destCityID).name));
    timer_ = gFunc::everySecond(box_, [this] { tick(); });
  }

  void tick() {
    box_.update();
    if (left() < 0) model_->landOwnShip();
  }

  void press() {
    if (!model_->isTimeActive()) {
      gUI::toast(closedHours);
      return;
    }
    if (isHere()) {
      model_->reqCityTrade(cityID_, box_.whileAlive([this] {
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
    model_->reqGoCity(cityID_, box_.whileAlive([this] { popup_.removeSelf(); }));
  }

  Node view_;
  Popup popup_;
  Prefab box_;
  std::shared_ptr<NavigateTradeViewModel> model_;
  int cityID_;
  Callback onMarketClosed_;
  Task timer_;
};

}  // namespace

void openCityBoxView(Node view, const std::shared_ptr<NavigateTradeViewModel>& model, int cityID,
                     Callback onMarketClosed) {
  const Popup popup = gUI::openPopup({.parent = view});
  const Prefab box = popup.add(createBusinessPiece("createCityBoxView"));
  popup.own<CityBox>(view, popup, box, model, cityID, std::move(onMarketClosed));
}

}  // namespace navigateTrade
