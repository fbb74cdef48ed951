#include "data/runtimeData.hpp"
#include "gamelib/player/gates.hpp"
#include "gamelib/player/poll.hpp"
#include "gamelib/player/roleLogin.hpp"
#include "gamelib/requests/lookUps.hpp"
#include "model/queries.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

namespace {

using namespace userModel;

class SessionTest : public GameTest {
 protected:
  SessionTest() { walk("login"); }

  void resumeWithServerAhead(int64_t seconds) {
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
  EXPECT_TRUE(data().bookServants[servant(1)->books.front().bookID].contains(1));
  const int64_t influence = data().influence;
  gReq::reqChild({});
  walk("wait 100\nexpect sent 150100");
  EXPECT_EQ(getInfluence(), influence);
  EXPECT_GT(servant(1)->getTotalClanAttr(), 0);
}

TEST_F(SessionTest, AnotherAreaStartsFromACleanRecordAndOnePoll) {
  unLockServant(103);
  data().isCallMember = true;
  roleLogin({.areaType = 2}, {});
  walk("wait 100\nexpect player servants.103.isLock 1\nexpect player areaType 2");
  EXPECT_FALSE(data().isCallMember);
  stopLoop();
  walk("wait 31000\nexpect not sent 010106");
}

TEST_F(SessionTest, TenMinutesAwayLeadToTheLoginScene) {
  resumeWithServerAhead(-1000);
  resumeWithServerAhead(598);
  walk("expect scene home.homeView");
  resumeWithServerAhead(601);
  walk("expect scene default.loginView");
  runtimeData::data().isInGame = false;
  walk("expect sent 010104");
  initServerTime();
  walk("wait 100\nexpect not sent 010104");
}

TEST_F(SessionTest, ThePollSkipsATurnWhenTheClockWasSetBack) {
  timelib::setCurTime(timelib::getCurTime() - 20);
  walk("wait 31000\nexpect not sent 010106\nwait 30000\nexpect sent 010106");
}

TEST_F(SessionTest, GatesSayWhyTheyAreShut) {
  struct Case {
    int missionType;
    const char* fields;
    const char* toast;
  };
  for (int type = 1; type <= 33; ++type) EXPECT_TRUE(isCanGoto(type)) << type;
  const Case cases[] = {{13, R"({"isOpenFeast": 0})", "酒楼系统未开启"},
                        {24, R"({"map": [1, 80]})", "通过关卡80解锁讨伐"},
                        {10, R"({"map": [1, 1]})", "解锁牢房"},
                        {15, R"({"officeLV": 5, "isOpenAlliance": 0})", "官品达正七品解锁联盟"},
                        {18, R"({"officeLV": 6})", "联盟系统未开启"},
                        {22, R"({"cabinetOfficeLv": 7})", "官品达从六品解锁内阁"},
                        {28, R"({"isOpenQinJia": 0})", "亲家系统未开启"}};
  for (const auto& [missionType, fields, toast] : cases) {
    walk(concat("set player ", fields));
    EXPECT_FALSE(isCanGoto(missionType));
    walk(concat("wait 200\nexpect text \"", toast, "\""));
  }
  data().isOpenWantStrong = Switch::absent;
  EXPECT_TRUE(isCanGoto(25));
}

}  // namespace
