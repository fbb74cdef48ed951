#include "scene/shared/chat/filters.hpp"

#include "data/storageData.hpp"
#include "model/queries.hpp"
#include "model/userModel.hpp"

namespace multiChatUI {

bool isCoachingOpen() { return userModel::data().isOpenSutra.isOn() && !userModel::isNotShowCoachMsg(); }

bool isCoachFilterOffered(const Transport& transport) {
  return userModel::data().isOpenFilterSutraMsg.isOn() && (transport.isLong() || isCoachingOpen());
}

bool isCoachFilterOn() { return storageData::tUserPerData()["chatAllianceGuoLv"] == 1; }

void setCoachFilter(bool isOn) {
  storageData::tUserPerData().set("chatAllianceGuoLv", isOn ? 1 : 0);
  storageData::saveUserAreaStroage();
}

bool isApplyFilterOn() { return storageData::tUserPerData()["oBanquetStorageInfo"]["isOpenGuolv"].flag(); }

void setApplyFilter(bool isOn) {
  storageData::tUserPerData().slot("oBanquetStorageInfo").set("isOpenGuolv", isOn);
  storageData::saveUserAreaStroage();
}

bool isHiddenInvitation(const Transport& transport, const chat::Message& message) {
  return isCoachFilterOffered(transport) && isCoachFilterOn() && userModel::isCoachMsg(message.text).isMarked;
}

bool isHiddenApplication(const chat::Message& message) {
  return isApplyFilterOn() && userModel::isOBanquetMsg(message.text).isMarked;
}

}  // namespace multiChatUI
