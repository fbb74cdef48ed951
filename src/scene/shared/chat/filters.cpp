/*
 * Decides which coaching invitations and banquet applications the player does not see. The two
 * choices live in stored slots, and their setters save the storage right after writing, so a
 * change is not left in memory alone.
 */
#include "scene/shared/chat/filters.hpp"

#include "data/storageData.hpp"
#include "data/storedSlot.hpp"
#include "model/queries.hpp"
#include "model/userModel.hpp"

namespace chat {

bool isCoachingOpen() { return userModel::data().isOpenSutra.isOn() && !userModel::isNotShowCoachMsg(); }

bool isCoachFilterOffered(const Transport& transport) {
  return userModel::data().isOpenFilterSutraMsg.isOn() && (transport.isLong() || isCoachingOpen());
}

namespace {

const storageData::Slot<int> coachFilter{storageData::tUserPerData, {"chatAllianceGuoLv"}};
const storageData::Slot<bool> applyFilter{storageData::tUserPerData, {"oBanquetStorageInfo", "isOpenGuolv"}};

}  // namespace

bool isCoachFilterOn() { return coachFilter.get() == 1; }

void setCoachFilter(bool isOn) {
  coachFilter.set(isOn ? 1 : 0);
  storageData::saveUserAreaStroage();
}

bool isApplyFilterOn() { return applyFilter.get(); }

void setApplyFilter(bool isOn) {
  applyFilter.set(isOn);
  storageData::saveUserAreaStroage();
}

bool isHiddenInvitation(const Transport& transport, const chat::Message& message) {
  // The stored choice counts only while the filter is offered: one left on hides nothing once the
  // offer is withdrawn. The text is examined last, after the cheaper checks.
  return isCoachFilterOffered(transport) && isCoachFilterOn() && userModel::isCoachMsg(message.text).isMarked;
}

bool isHiddenApplication(const chat::Message& message) {
  return isApplyFilterOn() && userModel::isOBanquetMsg(message.text).isMarked;
}

}  // namespace chat
