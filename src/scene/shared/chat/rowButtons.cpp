/*
 * Makes the two buttons that a chat row can carry: one to coach an ally who sent an invitation,
 * one to accept an applicant for a banquet seat. Both keep their outcome in a small shared state
 * that the view's bindings read and the tap's callbacks change. A change shows only after the view
 * is updated, so the state is set first.
 */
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
    // A mark from another day than the invitation says nothing about it, so both flags stay false.
    if (!timelib::checkNumIsToday(stored.answeredAt, timelib::stringToNum(invitation.sendTime))) return {};
    return {stored.wasCoached, stored.wasFull};
  }
};

// Until the offer is answered its button shows; after, whether the ally was coached.
struct CoachAnswer {
  std::optional<bool> isCoached;
};

void showCoached(Prefab view, CoachAnswer& answer, bool isCoached) {
  answer.isCoached = isCoached;
  view.update();
}

void coach(Prefab view, const std::shared_ptr<CoachAnswer>& answer, int64_t inviterID,
           const std::string& sendTime, Callback onCoached) {
  // The day is checked again on the tap, since a row built before midnight may still be on screen
  // after it.
  if (!timelib::checkStrIsToday(sendTime)) return void(gUI::toast("该玩家今日未发出邀请，无法辅导！"));
  const auto done = [view, answer, onCoached] {
    showCoached(view, *answer, true);
    onCoached();
  };
  gReq::reqCoach(inviterID, sendTime, done, [view, answer](gReq::CoachRefusal refusal) {
    // A refusal also closes the offer: the row shows as coached if that was the reason, and
    // otherwise shows neither button nor mark.
    showCoached(view, *answer, refusal == gReq::CoachRefusal::coachedToday);
  });
}

cui::Bindings seatBindings(const std::shared_ptr<SeatStat>& seat, const std::shared_ptr<Host>& host) {
  return {{"canAgree", [seat, host] { return *seat == SeatStat::open && host->isRoomBoss(); }},
          {"isAccepted", [seat] { return *seat == SeatStat::accepted; }},
          {"isBarred", [seat] { return *seat == SeatStat::barred; }}};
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
  // An empty member list is no proof that somebody left, so it does not close the offer.
  const bool hasLeft = !player.memberData.empty() && !player.memberData.contains(invitation.userID);
  const auto answer = std::make_shared<CoachAnswer>();
  // Closes the offer from the start. With 3 of 3 coachings used and this ally not among them, the
  // answer is false and the button never shows.
  if (player.alreadyCoach >= player.coachLimit || hasLeft || record.isCoached || record.isFull)
    answer->isCoached = record.isCoached;
  // The `!` asks whether an answer exists, not what it is, so a stored false hides the button too.
  view.bind({{"isOffered", [answer] { return !answer->isCoached; }},
             {"isCoached", [answer] { return answer->isCoached.value_or(false); }}});
  gUI::onClick(view["_btnCoach"], [=] { coach(view, answer, inviterID, invitation.sendTime, onCoached); });
  return view;
}

Node createAgreeButton(const chat::Message& application, const std::shared_ptr<Host>& host) {
  const Prefab view = fabs("rowFabs").create("createApplication");
  // The host is asked once, when the row is built; after that the bindings and the tap share this
  // copy.
  const auto seat = std::make_shared<SeatStat>(host->setSeatStat(application.userID, application.areaType));
  view.bind(seatBindings(seat, host));
  gUI::onClick(view["_btnAgree"], [view, seat, application, host] {
    host->reqApplyManage(application, [view, seat, host] {
      *seat = SeatStat::accepted;
      // Updated before the screen's list is rebuilt, as that replaces the rows.
      view.update();
      host->refreshDesks();
      rebuildScreenList();
    });
  });
  return view;
}

}  // namespace chat
