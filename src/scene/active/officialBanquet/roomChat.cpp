// The bar at the foot of a banquet page: the room's chat and the switch that hides applications.
#include "cUI/tap.hpp"
#include "data/runtimeData.hpp"
#include "data/storageData.hpp"
#include "data/storedSlot.hpp"
#include "gamelib/requests/chat/longChat.hpp"
#include "model/userModel.hpp"
#include "scene/active/officialBanquet/screen.hpp"
#include "scene/shared/chat/embed.hpp"
#include "tools/gMusic.hpp"

namespace officialBanquet {
namespace {

// Has no party key, so one setting holds for all of a player's banquets.
const storageData::Slot<bool> filterSwitch{storageData::tUserPerData, {"oBanquetStorageInfo", "isOpenGuolv"}};

}  // namespace

Node createRoomChatBox(Screen& screen, Node parent) {
  const Prefab bar = parent.add(fabs().create("createBanquetBottomView"));
  OfficialBanquetViewModel& model = *screen.model;
  const bool hasAreaChat = userModel::data().isOpenAreaChat.isOn();
  // Area chat is read once when the bar is built, whereas the filter is read from storage at each
  // update.
  bar.bind({{"hasAreaChat", [hasAreaChat] { return hasAreaChat; }},
            {"hasNoAreaChat", [hasAreaChat] { return !hasAreaChat; }},
            {"isFiltered", [] { return filterSwitch.get(); }}});
  // Without area chat the bar stands alone: no group is joined and no chat box is made.
  if (!hasAreaChat) return bar;
  gFunc::setTap(
      bar["_checkGroup"],
      [bar] {
        gMusic::playEffect("button");
        // The flip comes first, so that the save, the bar and the rebuilt panel all work from the
        // new value.
        filterSwitch.set(!filterSwitch.get());
        storageData::saveUserAreaStroage();
        bar.update();
        chat::rebuildPanelList();
      },
      1);

  const int64_t partyID = userModel::data().partyID.value_or(0);
  const std::optional<int64_t> hostArea = model.banquetEnterInfo.hostArea;
  chat::ChatOptions options{.g = bar, .cType = 1, .teamID = partyID, .host = screen.model};
  // The activity and small type, 9 and 508 for a cross banquet or 26 and 1 for an own one, go into
  // both the chat options and the join request. They must agree, or the box would show another
  // room than the one joined. A cross join without a host area falls back to the own area.
  if (model.isCross) {
    options.activityType = crossActivity;
    options.activeType = crossAreaType;
    options.areaID = model.areaID;
    options.teamAreaType = hostArea;
    gReqLong::reqJoinGroup({.groupType = gReqLong::GroupType::team,
                            .ActivityType = crossActivity,
                            .SmallType = crossAreaType,
                            .AreaID = model.areaID,
                            .TeamAreaType = hostArea.value_or(runtimeData::data().areaType),
                            .TeamID = partyID});
  } else {
    options.activityType = ownActivity;
    options.activeType = ownAreaType;
    gReqLong::reqJoinGroup({.groupType = gReqLong::GroupType::team,
                            .ActivityType = ownActivity,
                            .SmallType = ownAreaType,
                            .TeamAreaType = runtimeData::data().areaType,
                            .TeamID = partyID});
  }
  chat::resetKuafu();
  const Node holder = bar.add(newGroup());
  const chat::ChatBox box = holder.add(chat::chat(options));
  box.hide();
  // Copies both handles because the model calls it again after this function has returned.
  const auto redraw = [box, bar] {
    box.banquetChatScreen();
    bar.update();
  };
  model.onChange(holder, OfficialBanquetViewModel::Topic::chat, redraw);
  // The listener waits for the next chat change, so the first drawing is done by hand.
  redraw();
  return bar;
}

}  // namespace officialBanquet
