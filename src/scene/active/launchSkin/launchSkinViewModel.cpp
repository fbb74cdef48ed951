/*
 * Decides which launch the screen shows, sorts its skins and keeps who holds each of them.
 * Entering asks for both groups of holders one after the other, then picks the launch, and only
 * then lets the screen open. The entry bar's questions about open launches are answered from the
 * config table alone and do not touch this state.
 */
#include "scene/active/launchSkin/launchSkinViewModel.hpp"

#include "data/clientData.hpp"
#include "data/serverData.hpp"
#include "tools/timelib.hpp"

namespace launchSkin {
namespace {

const Value& launchRows() { return serverData::table("launchSkinConfig"); }

}  // namespace

// The second request starts in the first one's reply, so `enter` runs once, with both answers at
// hand. It must stay last: the view reads `activeConfig` and `skinConfig` as soon as it is
// created.
void LaunchSkinViewModel::reqEnter(const SceneParams& params, Reply enter) {
  reqHolders(servantSkins, [this, params, enter](const Value& servants) {
    reqHolders(wifeSkins, [this, params, enter, servants](const Value& wives) {
      takeOpening(params);
      mapHolders(servants, wives);
      enter();
    });
  });
}

void LaunchSkinViewModel::reqHolders(int rankType, Reply done) {
  request("200400", {{"rankType", rankType}}, done);
}

bool LaunchSkinViewModel::getIsOpen(int activeID) const {
  const int64_t now = timelib::getCurTime();
  // The ID is compared first, so only matching rows are parsed. If several rows share an ID, one
  // open row is enough.
  for (const Value& row : launchRows())
    if (row["activeID"].asInt() == activeID && Launch::from(row).time.isOpenAt(now)) return true;
  return false;
}

std::vector<Value> LaunchSkinViewModel::getAllOpenActive() const {
  const int64_t now = timelib::getCurTime();
  std::vector<Value> open;
  for (const Value& row : launchRows())
    if (Launch::from(row).time.isOpenAt(now)) open.push_back(row);
  return open;
}

int64_t LaunchSkinViewModel::isNewOpen(const Value& skinList) const {
  return launchSkin::isNewOpen(skinList.rows<LaunchSkin>(), timelib::getCurTime());
}

void LaunchSkinViewModel::sortTime() {
  skinConfig = launchSkin::sortTime(activeConfig.skins, timelib::getCurTime());
}

void LaunchSkinViewModel::takeOpening(const SceneParams& params) {
  if (const Value& launch = params["activeConfig"]; launch.isPresent()) {
    activeConfig = Launch::from(launch);
  } else {
    // With nothing open, the launch is built from an empty record.
    const std::vector<Value> open = getAllOpenActive();
    activeConfig = Launch::from(open.empty() ? Value::record() : open.front());
  }
  // Must follow the choice above, because it fills `skinConfig` from `activeConfig.skins`.
  sortTime();
}

void LaunchSkinViewModel::mapEntered(const Value& enterData) { mapHolders(enterData[1], enterData[2]); }

void LaunchSkinViewModel::mapHolders(const Value& servantAnswer, const Value& wifeAnswer) {
  // The order of the two answers matters: for a skin in both, the later write stays.
  for (const Value* answer : {&servantAnswer, &wifeAnswer})
    for (const Holder& holder : (*answer)["info"].rows<Holder>()) allSkinData_[holder.skinID] = holder;
}

std::string LaunchSkinViewModel::getStr(const LaunchSkin& skin) const {
  return launchSkin::getStr(skin, clientData::table("noticeGoto"));
}

const Holder* LaunchSkinViewModel::holderOf(int skinID) const {
  const auto found = allSkinData_.find(skinID);
  return found == allSkinData_.end() ? nullptr : &found->second;
}

}  // namespace launchSkin
