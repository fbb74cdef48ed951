/*
 * Follows a logged-in session through its home data, a change of area, time spent away, the
 * regular poll and the gates of the game's features. Most tests move the clock or script a reply
 * and then look at which requests go out, 010104 for the server's time and 010106 for the poll.
 * The fixture has already logged in, so its poll is running when a test begins.
 */
#include "data/runtimeData.hpp"
#include "gamelib/player/gates.hpp"
#include "gamelib/player/poll.hpp"
#include "gamelib/player/roleLogin.hpp"
#include "gamelib/requests/lookUps.hpp"
#include "model/queries.hpp"
#include "platform/time/appClock.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

namespace {

using namespace userModel;

class SessionTest : public GameTest {
 protected:
  SessionTest() { walk("login"); }

  // Sets the game's clock through a scripted 010104 answer; a negative number of seconds turns it
  // back.
  void resumeWithServerAhead(int64_t seconds) {
    // At the start of a second, so that the answer comes within it.
    for (const int64_t now = timelib::getCurTime(); timelib::getCurTime() == now;) drive::runFrames(1);
    const int64_t serverTime = timelib::getCurTime() + seconds;
    walk(concat("reply 010104 {\"dt\": ", serverTime, "}"));
    initServerTime();
    drive::settle();
    EXPECT_NEAR(timelib::getCurTime(), serverTime, 1);
  }
};

TEST_F(SessionTest, TheHomeDataIsReadyForTheRules) {
  EXPECT_EQ(servantModel::checkHaloData(), std::nullopt);
  EXPECT_GT(servant(wife(1)->matchServantID)->wifeFlat.sum(), 0);
  // bookServants is the reverse index, from a book to the servants who own it.
  EXPECT_TRUE(data().bookServants[servant(1)->books.front().bookID].contains(1));
  const int64_t influence = data().influence;
  gReq::reqChild({});
  walk("wait 100\nexpect sent 150100");
  // Loading the children again must not add their share to the influence a second time.
  EXPECT_EQ(getInfluence(), influence);
  EXPECT_GT(servant(1)->getTotalClanAttr(), 0);
}

TEST_F(SessionTest, AnotherAreaStartsFromACleanRecordAndOnePoll) {
  unLockServant(103);
  data().isCallMember = true;
  roleLogin({.areaType = 2}, {});
  walk("wait 100\nexpect player servants.103.isLock 1\nexpect player areaType 2");
  EXPECT_FALSE(data().isCallMember);
  // One stop must silence the poll. Had the second login left the first loop running, a 010106
  // would go out within the 31 seconds.
  stopLoop();
  walk("wait 31000\nexpect not sent 010106");
}

TEST_F(SessionTest, TenMinutesAwayLeadToTheLoginScene) {
  resumeWithServerAhead(-1000);
  // 599 seconds away still keep the player at home; 600 is the first value that leads to the
  // login.
  resumeWithServerAhead(599);
  walk("expect scene home.homeView");
  resumeWithServerAhead(600);
  // The login scene leaves the game and, once the channel has answered, leads on to the server list.
  EXPECT_FALSE(runtimeData::data().isInGame);
  walk("expect scene default.routeView");
  walk("expect sent 010104");
  // Once the game has been left, initServerTime sends no request.
  initServerTime();
  walk("wait 100\nexpect not sent 010104");
}

TEST_F(SessionTest, ThePollSkipsATurnWhenTheClockWasSetBack) {
  // After 31 seconds the clock shows only 11 more than before it was set back, so that turn is
  // skipped; 30 seconds later enough time has passed.
  timelib::setCurTime(timelib::getCurTime() - 20);
  walk("wait 31000\nexpect not sent 010106\nwait 30000\nexpect sent 010106");
}

TEST_F(SessionTest, ALateTurnOfThePollDoesNotCostTheNext) {
  appClock::advance(32s);
  walk("wait 100\nexpect sent 010106\nwait 30500\nexpect sent 010106");
}

TEST_F(SessionTest, AFailedPollIsNotSentAgainBeforeItsNextTurn) {
  // The turn at about 30 seconds falls into the outage. Confirming the failure must not send it
  // again; the next 010106 belongs to the following turn.
  walk(R"(wait 29000
          net down
          wait 3000
          net up
          tap "确定"
          wait 500
          expect not sent 010106
          wait 30000
          expect sent 010106)");
}

TEST_F(SessionTest, WildHomeDataStillLeadsIntoTheGame) {
  // Mixes numbers beyond the range of an int, values of the wrong type and rows that are too
  // short; login has to cope with each of them.
  walk(
      R"(reply 010100 {"role": {"officeLV": 9e18, "map": 3, "isHadAdultChild": 1, "alliance": "x"}, "limits": 7})");
  walk(concat(
      R"(reply 010101 {"servants": {"1": {"lv": 9e18, "books": [[404, -1], 5], "halos": [[1, 9e9]], "props": [[1, 9e18]]},)",
      R"( "2": 7}, "wives": {"1": {"favor": 9e18, "skills": [[-1, 2], [2, 9e18]]}}, "skinProps": [[], "x"],)",
      R"( "childs": [[1, "", 0, 0, 404, 0, 0, 0, 1e300, 0, 0, 0, 0, 99, 0, 0, 1, 0, 0, [5, 3]], []],)",
      R"( "exileServants": 1, "countryWelfare": [[1, 9e9]]})"));
  // Cleared so that the check below proves that this login entered the game.
  runtimeData::data().isInGame = false;
  roleLogin({}, {});
  drive::settle();
  EXPECT_TRUE(runtimeData::data().isInGame);
  // The sum stops at the largest 64-bit value instead of wrapping round to a negative one.
  EXPECT_EQ(data().influence, INT64_MAX);
  EXPECT_EQ(data().isHadAdultChild, 1);
  // The bare 1 in exileServants still exiles servant 1, and servant 2 exists although its record
  // is only the number 7.
  EXPECT_EQ(getNotExileServants(), std::vector{servant(2)});
  EXPECT_EQ(getOfficeName(), "无");
}

TEST_F(SessionTest, GatesSayWhyTheyAreShut) {
  struct Case {
    int missionType;
    const char* fields;
    const char* toast;
  };
  // All gates are open at first, so each refusal below comes from the fields set there.
  for (int type = 1; type <= 33; ++type) EXPECT_TRUE(isCanGoto(type)) << type;
  // The fields are never reset, so the order of the rows matters. Type 19 at officeLV 9 runs with
  // isOpenTrade still 0 and yet names the missing rank, which shows that the rank is checked
  // before the switch.
  const Case cases[] = {{13, R"({"isOpenFeast": 0})", "酒楼系统未开启"},
                        {24, R"({"map": [1, 80]})", "通过关卡80解锁讨伐"},
                        {10, R"({"map": [1, 1]})", "解锁牢房"},
                        {9, R"({"isHadAdultChild": 0})", "培养一名成年子嗣解锁"},
                        {25, R"({"isOpenWantStrong": 0})", "我要变强功能未开启"},
                        {27, R"({"isOpenBattleField": 0})", "京城系统未开启"},
                        {32, R"({"officeLV": 10, "isOpenTrade": 0})", "通商系统未开启"},
                        {19, R"({"officeLV": 9})", "官品达正五品解锁通商"},
                        {23, R"({"officeLV": 7, "isOpenAcademy": 0})", "翰林系统未开启"},
                        {23, R"({"officeLV": 6})", "官品达从六品解锁翰林"},
                        {14, R"({"officeLV": 3})", "官品达正八品解锁酒楼"},
                        {33, R"({"officeLV": 2})", "官品达从八品解锁寻访"},
                        {26, R"({"officeLV": 1})", "官品达正九品解锁红颜"},
                        {15, R"({"officeLV": 5, "isOpenAlliance": 0})", "官品达正七品解锁联盟"},
                        {18, R"({"officeLV": 6})", "联盟系统未开启"},
                        {22, R"({"cabinetOfficeLv": 7})", "官品达从六品解锁内阁"},
                        {28, R"({"isOpenQinJia": 0})", "亲家系统未开启"}};
  for (const auto& [missionType, fields, toast] : cases) {
    walk(concat("set player ", fields));
    EXPECT_FALSE(isCanGoto(missionType));
    walk(concat("wait 200\nexpect text \"", toast, "\""));
  }
  // An absent switch counts as open, unlike the 0 set for the same gate above.
  data().isOpenWantStrong = Switch::absent;
  EXPECT_TRUE(isCanGoto(25));
}

}  // namespace
