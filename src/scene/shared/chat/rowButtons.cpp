#include "scene/shared/chat/rowButtons.hpp"

#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/requests/coaching.hpp"
#include "model/storeKeys.hpp"
#include "model/userModel.hpp"
#include "scene/shared/chat/filters.hpp"
#include "tools/timelib.hpp"

namespace chat {
namespace {

// What came of coaching an ally on the day of an invitation.
struct CoachRecord {
  bool isCoached = false, isFull = false;

  static CoachRecord of(const chat::Message& invitation) {
    const userModel::CoachMark stored = userModel::coachMarks.get(invitation.userID);
    if (!timelib::checkNumIsToday(stored.answeredAt, timelib::stringToNum(invitation.sendTime))) return {};
    return {stored.wasCoached, stored.wasFull};
  }
};

void showCoached(Prefab view, bool isCoached) {
  view["_btnCoach"].hide();
  view["_txtCoached"].setVisible(isCoached);
}

void coach(Prefab view, int64_t inviterID, const std::string& sendTime, Callback onCoached) {
  if (!timelib::checkStrIsToday(sendTime)) return void(gUI::toast("该玩家今日未发出邀请，无法辅导！"));
  const auto done = [view, onCoached] {
    showCoached(view, true);
    onCoached();
  };
  gReq::reqCoach(inviterID, sendTime, done, [view](gReq::CoachRefusal refusal) {
    showCoached(view, refusal == gReq::CoachRefusal::coachedToday);
  });
}

void showSeat(Prefab view, SeatStat seat, const Host& host) {
  view["_btnAgree"].setVisible(seat == SeatStat::open && host.isRoomBoss());
  view["_imgAccepted"].setVisible(seat == SeatStat::accepted);
  view["_imgBarred"].setVisible(seat == SeatStat::barred);
}

}  // namespace

bool canOfferCoaching(const chat::Message& invitation) {
  const PlayerData& player = userModel::data();
  return isCoachingOpen() && player.isOpenCoachSum.isOn() && timelib::checkStrIsToday(invitation.sendTime) &&
         invitation.userID != player.userID;
}

Node createCoachButton(const chat::Message& invitation, int64_t inviterID, const Transport& transport,
                       Callback onCoached) {
  const Prefab view = fabs("rowFabs").create(transport.isLong() ? "createCoaching" : "createPolledCoaching");
  const PlayerData& player = userModel::data();
  const CoachRecord record = CoachRecord::of(invitation);
  const bool hasLeft = !player.memberData.empty() && !player.memberData.contains(invitation.userID);
  if (player.alreadyCoach >= player.coachLimit || hasLeft || record.isCoached || record.isFull)
    showCoached(view, record.isCoached);
  gUI::onClick(view["_btnCoach"], [=] { coach(view, inviterID, invitation.sendTime, onCoached); });
  return view;
}

Node createAgreeButton(const chat::Message& application, const std::shared_ptr<Host>& host) {
  const Prefab view = fabs("rowFabs").create("createApplication");
  showSeat(view, host->setSeatStat(application.userID, application.areaType), *host);
  gUI::onClick(view["_btnAgree"], [view, application, host] {
    host->reqApplyManage(application, [view, host] {
      showSeat(view, SeatStat::accepted, *host);
      host->refreshDesks();
      refreshScrollGroup();
    });
  });
  return view;
}

}  // namespace chat
