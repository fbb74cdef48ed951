/*
 * Opens the list of coaching invitations and checks their order, the text when there are none, the
 * requests sent and the refusal of an old one. Invitations are read from the shared member data,
 * which invite fills by hand after the fixture's login.
 */
#include "gamelib/cards/coachingList.hpp"

#include "gamelib/requests/lookUps.hpp"
#include "model/userModel.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

namespace {

class CoachingList : public GameTest {
 protected:
  CoachingList() { walk("login"); }

  static void invite(int64_t userID, int64_t time) {
    userModel::data().memberData[userID] =
        Value::list({userID, concat("盟友", userID), 0, 5, 0, 4, 0, 0, 0, 0, 1, 0, 0, 0, time, 0});
  }
};

TEST_F(CoachingList, PutsTheOwnInvitationFirstAndThenTheLatest) {
  const int64_t midnight = timelib::getZeroTime(), own = userModel::data().userID;
  invite(1, midnight + 20);
  // One second before midnight is yesterday and drops out; midnight itself still counts, and the
  // own invitation leads though it is the oldest of the three left.
  invite(2, midnight - 1);
  invite(3, midnight + 30);
  invite(own, midnight);
  std::vector<int64_t> order;
  for (const CoachInvitation& invitation : CoachInvitation::ofToday()) order.push_back(invitation.userID);
  EXPECT_EQ(order, (std::vector<int64_t>{own, 3, 1}));
}

TEST_F(CoachingList, SaysWhenNobodyAsksAndTellsItsClosing) {
  int closings = 0;
  gUI::getSutraMsg({}, [&] { ++closings; });
  walk(
      "wait 500\nexpect text \"暂无盟友发送【藏经阁】邀请辅导信息\"\nexpect text "
      "\"（藏经阁系统需官品达到\"\nback\nwait 500");
  EXPECT_EQ(closings, 1);
}

TEST_F(CoachingList, CoachesAnAllyAndRemembersIt) {
  gReq::reqMember(true, [] { userModel::data().coachLimit = 2; });
  walk("wait 100");
  gUI::getSutraMsg({});
  // The refused 20001 loses its button without being marked as coached, so the first button is
  // then 20002, which brings 2/2 down to 1/2.
  walk(R"(
    wait 500
    expect text "2/2"
    reply 270106 {"stat": -7, "msg": "3"}
    tap _btnCoach 1
    expect sent 270106 {"userID": 20001}
    expect no text "已辅导"
    wait 3000
    tap _btnCoach 1
    expect sent 270106 {"userID": 20002}
    expect text "1/2"
    wait 3000
    shot coachingList.png
    back
    wait 500)");
  gUI::getSutraMsg({});
  walk(R"(
    wait 500
    expect text "已辅导"
    tap _btnCoach 1
    expect sent 270106 {"userID": 20003}
    back
    wait 3000)");
  gUI::getSutraMsg({});
  walk("wait 500\nexpect no tag _btnCoach");
}

TEST_F(CoachingList, RefusesYesterdaysInvitation) {
  userModel::data().coachLimit = 2;
  invite(1, timelib::getCurTime());
  gUI::getSutraMsg({});
  // The list is already open when the day changes, so the date has to be checked again at the tap,
  // before a request goes out.
  walk(R"(
    wait 500
    clock +86400
    tap _btnCoach
    expect text "该玩家今日未发出邀请，无法辅导！"
    expect not sent 270106)");
}

}  // namespace
