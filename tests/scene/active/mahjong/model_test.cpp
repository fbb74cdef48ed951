#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "model/queries.hpp"
#include "model/userModel.hpp"
#include "scene/active/mahjong/mahjongViewModel.hpp"
#include "support/gameTest.hpp"
#include "util/numlib.hpp"
#include "util/text.hpp"

namespace {

using namespace mahjong;

class MahjongModel : public GameTest {
 protected:
  MahjongModel() {
    walk("login");
    runtimeData::data().areaType = 2;
    userModel::data().userID = 77;
  }
  void enter(const char* state, const char* config = "{}") { enter(model, state, config); }
  static void enter(MahjongViewModel& into, const char* state, const char* config = "{}") {
    into.mappingEnter(Value::list({Value::fromJson(R"({"rankInfo": [[426, [0, 0, 0]]]})"),
                                   Value::fromJson(state), Value::fromJson(config)}));
  }

  MahjongViewModel model;
};

TEST_F(MahjongModel, ReadsTheStatePositionByPosition) {
  const std::string name = Value(numlib::escape("雀友 & <会>")).toJson();
  enter((R"({"TeamInfo": [)" + name + R"(, 2, 77, [3, 480], 1700, 1],
            "TeamMemberInfo": [[2, 2, 77, "我", [1, 3, 0, 0], 4], [1, 5, 77, "同号", [2, 1, 0, 0], 6]],
            "MyMahjongNum": [7, [[1, 2], [5, 3]]],
            "MyRoundReward": [[1, 4, 1, [1, 2, 1, 2]], [8, 1, 0, []]],
            "SystemInfo": [100, 1, 12]})")
            .c_str());
  EXPECT_EQ(model.ownTeam.name, "雀友 & <会>");
  EXPECT_TRUE(model.isLeader);
  EXPECT_EQ(model.standing.place(), 3);
  EXPECT_EQ(model.createTime, 1700);
  EXPECT_TRUE(model.hasApplications);
  // Same user id on another server is another player.
  EXPECT_EQ(model.table.mySeatID, 2);
  EXPECT_EQ(model.seats.at(1).tiles, 6);
  EXPECT_EQ(model.drawMahjongNum, 7);
  EXPECT_EQ(model.table.hand, (Hand{{1, 2}, {5, 3}}));
  EXPECT_EQ(model.table.desk.at(1).unclaimed, 1);
  EXPECT_EQ(model.table.desk.at(2).seats.size(), 0U);
  EXPECT_EQ(model.table.deskVer, 12);
  EXPECT_EQ(model.joinLimit.rankLimit, 100);
}

// A kick answered -7 shows the server's word and takes the member off the team all the same.
TEST_F(MahjongModel, AKickTakesTheMemberOffWhetherOrNotTheServerHasAWord) {
  for (const char* reply : {"{}", R"({"stat": -7, "msg": "该成员已离开队伍"})"}) {
    const auto leader = std::make_shared<MahjongViewModel>();
    enter(*leader, R"({"TeamInfo": ["雀友会", 2, 77, [3, 480], 1700, 0],
                     "TeamMemberInfo": [[2, 2, 77, "我", [1, 3, 0, 0], 4], [1, 5, 88, "他", [2, 1, 0, 0], 6]]})");
    int calls = 0;
    walk(concat("reply 310010_GC ", reply));
    leader->reqKickTeam({.userID = 88, .area = 5}, [&] { ++calls; });
    walk("wait 50");
    if (Value::fromJson(reply).has("msg")) {
      EXPECT_EQ(calls, 0) << "the member stays until the word is read";
      walk("expect text \"该成员已离开队伍\"\ntap \"确定\"");
    }
    EXPECT_EQ(calls, 1) << reply;
    ASSERT_EQ(leader->ownTeam.members.size(), 1U) << reply;
    EXPECT_EQ(leader->ownTeam.members[0].key, team::PlayerKey::own());
    EXPECT_FALSE(leader->seats.contains(1));
  }
}

TEST_F(MahjongModel, TheRankAwardNeedsANumberWithinTheLastTier) {
  const char* config =
      R"({"TeamRankReward": [[11, 50, 1, []], [1, 1, 2, []], [1, 1, 1, []], [2, 10, 1, []]]})";
  enter(R"({"TeamInfo": ["甲", 2, 77, ["暂无排名", 0], 0, 0]})", config);
  EXPECT_EQ(model.personAward.front().section, 1);
  EXPECT_EQ(model.personAward.back().last, 50);
  EXPECT_EQ(model.checkInRankByRankType(), 2);
  enter(R"({"TeamInfo": ["甲", 2, 77, [50, 10], 0, 0]})", config);
  EXPECT_EQ(model.checkInRankByRankType(), 1);
  enter(R"({"TeamInfo": ["甲", 2, 77, [51, 10], 0, 0]})", config);
  EXPECT_EQ(model.checkInRankByRankType(), 2);
  enter(R"({"TeamInfo": ["甲", 2, 77, [5, 10], 0, 0]})", config);
  model.personGet = true;
  EXPECT_EQ(model.rankState(), 0);
  EXPECT_EQ(model.checkInRankByRankType(), 2);
}

TEST_F(MahjongModel, TheRankAwardWaitsOnlyOnceTheSettlementIsOver) {
  enter(R"({"TeamInfo": ["甲", 2, 77, [5, 10], 0, 0]})", R"({"TeamRankReward": [[1, 10, 1, []]]})");
  model.activeTimeConfig.aEnd = 1000;
  model.activeTimeConfig.computeTime = 100;
  EXPECT_FALSE(model.rankAwardWaits(1099));
  EXPECT_TRUE(model.rankAwardWaits(1100));
  model.personGet = true;
  EXPECT_FALSE(model.rankAwardWaits(1100));
}

TEST_F(MahjongModel, AQualifiedPlayerJoinsWhateverTheOffice) {
  userModel::data().officeLV = 0;
  userModel::data().rankLimitVip = 0;
  enter(R"({"SystemInfo": [100, 0, 0]})");
  EXPECT_EQ(model.joinRefusal(), "活动图标开启前达到势力榜前100名玩家可参与");
  userModel::data().rankLimitVip = 6;
  EXPECT_EQ(model.joinRefusal(), "活动图标开启前达到势力榜前100名或VIP6及以上玩家可参与");
  enter(R"({"SystemInfo": [100, 1, 0]})");
  EXPECT_EQ(model.joinRefusal(), "");
  // Without a rank limit the office decides.
  const int needed = serverData::table("sutraConfig")[11][1].asInt(1);
  userModel::data().officeLV = needed - 1;
  enter(R"({"SystemInfo": [0, 0, 0]})");
  EXPECT_EQ(model.joinRefusal(), "参与条件：官品达到" + userModel::getOfficeName(needed));
  userModel::data().officeLV = needed;
  EXPECT_EQ(model.joinRefusal(), "");
}

// A lookup answered less than ten seconds ago is answered again without asking, also when it found no team.
TEST_F(MahjongModel, ALookupIsKeptTenSecondsPerLeaderAndArea) {
  const auto asker = std::make_shared<MahjongViewModel>();
  int found = 0;
  const team::PlayerKey leader{41080, 1};
  asker->reqGetTeam(leader, [&found] { ++found; });
  walk(R"(wait 100
          expect sent 310002_GC {"teamLeader": 41080, "teamLeaderAreaType": 1})");
  asker->reqGetTeam(leader, [&found] { ++found; });
  walk("wait 100\nexpect not sent 310002_GC");
  EXPECT_EQ(found, 2);
  EXPECT_EQ(asker->queried(leader)->name, "天和地和");

  const team::PlayerKey elsewhere{41080, 2};
  asker->reqGetTeam(elsewhere, [&found] { ++found; });
  walk(R"(wait 100
          expect sent 310002_GC {"teamLeader": 41080, "teamLeaderAreaType": 2}
          expect text "队伍不存在"
          wait 1500)");
  asker->reqGetTeam(elsewhere, [&found] { ++found; });
  walk("wait 50\nexpect text \"队伍不存在\"\nexpect not sent 310002_GC");
  EXPECT_EQ(found, 2);

  walk("wait 10000");
  asker->reqGetTeam(leader, [&found] { ++found; });
  walk("wait 100\nexpect sent 310002_GC {\"teamLeaderAreaType\": 1}");
  EXPECT_EQ(found, 3);
}

}  // namespace
