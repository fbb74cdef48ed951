#include "scene/active/navigateTrade/screens/propUse.hpp"

#include "gamelib/awards/multiUse.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "model/userModel.hpp"
#include "scene/active/navigateTrade/model/deals.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"

namespace navigateTrade {
namespace {

constexpr int speedUpBackIndex = 5;

}  // namespace

void useSpeedUp(Node view, const std::shared_ptr<NavigateTradeViewModel>& model) {
  const PlayProp* speedUp = model->tradeViewInfo.playProp(PlayPropType::speedUp);
  if (!speedUp || !model->myShipInfo) return;
  const int propID = speedUp->propID;
  const int64_t owned = userModel::propNumber(propID);
  const int64_t left = mathlib::subtracted(model->myShipInfo->arriveTime, timelib::getCurTime());
  const int64_t full = mathlib::scaled(model->tradeViewInfo.ship(model->myShipInfo->level).sailMinutes, 60);
  const SpeedUpNeed need = speedUpNeed(left, full, mathlib::scaled(speedUp->effect, 60), owned);
  if (owned <= 0) {
    gUI::toast("暂时未拥有此道具！");
    return;
  }
  if (need.most <= 0) return;
  gNewUI::multiUse({.propID = propID,
                    .parent = view,
                    .maxValue = need.most,
                    .listener =
                        [model, propID](int64_t count) {
                          if (model->myShipInfo->arriveTime <= timelib::getCurTime()) return;
                          model->reqTroubleInfo(propID, count);
                        },
                    .capsByMultiUse = true,
                    .backIndex = speedUpBackIndex});
}

}  // namespace navigateTrade
