#include "gamelib/requests/coaching.hpp"

#include "data/serverData.hpp"
#include "data/storageData.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "model/userModel.hpp"
#include "tools/timelib.hpp"

namespace gReq {
namespace {

// The cells of an ally's stored coaching record.
constexpr int answeredAt = 1, wasCoached = 2, wasFull = 3;

Value& recordOf(int64_t userID) {
  Value& record = storageData::tUserPerData().slot("chatSutraMsg").slot(userID);
  if (!record.isTable()) record = Value::list({0, 0, 0});
  return record;
}

bool isSpent() { return userModel::data().alreadyCoach >= userModel::data().coachLimit; }

void takeRefusal(int64_t userID, CoachRefusal refusal, Fn<void(CoachRefusal)> onRefused) {
  switch (refusal) {
    case CoachRefusal::coachedToday:
      gUI::toast("今日已辅导过该盟友");
      recordOf(userID).set(wasCoached, 1);
      return onRefused(refusal);
    case CoachRefusal::allyIsFull:
      gUI::toast("盟友今日被辅导次数已满，无法辅导！");
      recordOf(userID).set(wasFull, 1);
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
  const int64_t sentAt = msgTime.integer(timelib::stringToNum(msgTime.text()));
  gNet::call("270106", {{"userID", userID}}, [=](const Value& reply) {
    recordOf(userID).set(answeredAt, sentAt);
    if (reply["stat"] != gNet::status::ok)
      return takeRefusal(userID, static_cast<CoachRefusal>(reply["msg"].asInt()), onRefused);
    gUI::toast(concat("辅导成功，减少对方学习时长",
                      std::ceil(serverData::table("sutraConfig")[1][4].number() / 60), "分钟"));
    ++userModel::data().alreadyCoach;
    recordOf(userID).set(wasCoached, 1);
    done();
  });
}

void reqQuickCoach(gNet::Handler onCoached) {
  if (isSpent()) return void(gUI::toast("辅导次数已用完"));
  gNet::call("270108", {}, [onCoached](const Value& reply) {
    for (const Value& ally : reply["info"])
      recordOf(ally[1].integer()).set(answeredAt, timelib::getCurTime()).set(wasCoached, 1);
    userModel::data().alreadyCoach += reply["info"].size();
    onCoached(reply["info"]);
  });
}

}  // namespace gReq
