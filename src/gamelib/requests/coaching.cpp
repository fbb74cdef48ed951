/*
 * Spends the player's coachings on allies, either on one chosen ally or on those the server
 * answers with. Both requests check the spent count first, then let the answer change the count in
 * userModel and the CoachMark of each ally concerned. Local data moves only after an answer, so it
 * follows the server, refusals included.
 */
#include "gamelib/requests/coaching.hpp"

#include "data/serverData.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "model/storeKeys.hpp"
#include "model/userModel.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"

namespace gReq {
namespace {

using userModel::CoachMark;
using userModel::coachMarks;

// The change works on a copy, so `set` must write it back; fields it leaves alone keep their
// earlier values.
void mark(int64_t userID, const Fn<void(CoachMark&)>& change) {
  CoachMark marked = coachMarks.get(userID);
  change(marked);
  coachMarks.set(userID, marked);
}

// mapMembers in lookUps.cpp sets the limit; if that left it at -1, even a count of 0 is spent.
bool isSpent() { return userModel::data().alreadyCoach >= userModel::data().coachLimit; }

// A damaged count may already stand at the top of its range: it holds there.
void countCoachings(int64_t done) {
  int& already = userModel::data().alreadyCoach;
  already = mathlib::heldTo<int>(mathlib::added(already, done));
}

// A refusal means the local data lagged behind, so each case corrects it before the caller hears
// of it.
void takeRefusal(int64_t userID, CoachRefusal refusal, Fn<void(CoachRefusal)> onRefused) {
  switch (refusal) {
    case CoachRefusal::coachedToday:
      gUI::toast("今日已辅导过该盟友");
      mark(userID, [](CoachMark& marked) { marked.wasCoached = true; });
      return onRefused(refusal);
    case CoachRefusal::allyIsFull:
      gUI::toast("盟友今日被辅导次数已满，无法辅导！");
      mark(userID, [](CoachMark& marked) { marked.wasFull = true; });
      return onRefused(refusal);
    case CoachRefusal::allyHasLeft:
      gUI::toast("该玩家已不在联盟！");
      userModel::data().memberData.erase(userID);
      return onRefused(refusal);
  }
}

}  // namespace

void reqCoach(int64_t userID, const Value& msgTime, Callback done, Fn<void(CoachRefusal)> onRefused) {
  if (isSpent()) return void(gUI::toast("今日已无辅导次数，请24点后重试！"));
  // The parsed date text is the fallback for a time that is not a number.
  const int64_t sentAt = msgTime.integer(timelib::stringToNum(msgTime.text()));
  gNet::call("270106", {{"userID", userID}}, [=](const Value& reply) {
    // Set before the status is looked at, so a refused invitation counts as answered too.
    mark(userID, [sentAt](CoachMark& marked) { marked.answeredAt = sentAt; });
    if (reply["stat"] != gNet::status::ok)
      return takeRefusal(userID, static_cast<CoachRefusal>(reply["msg"].asInt()), onRefused);
    gUI::toast(concat("辅导成功，减少对方学习时长",
                      std::ceil(serverData::table("sutraConfig")[1][4].number() / 60), "分钟"));
    countCoachings(1);
    mark(userID, [](CoachMark& marked) { marked.wasCoached = true; });
    done();
  });
}

void reqQuickCoach(gNet::Handler onCoached) {
  if (isSpent()) return void(gUI::toast("辅导次数已用完"));
  gNet::call("270108", {}, [onCoached](const Value& reply) {
    for (const Value& ally : reply["info"])
      mark(ally[1].integer(), [](CoachMark& marked) {
        marked.answeredAt = timelib::getCurTime();
        marked.wasCoached = true;
      });
    countCoachings(reply["info"].size());
    onCoached(reply["info"]);
  });
}

}  // namespace gReq
