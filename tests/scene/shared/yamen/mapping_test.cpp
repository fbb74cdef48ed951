/*
 * Hands hand-written JSON answers straight to the view model's mapping methods and checks what
 * they leave in its shared `data`. A fixture first sets up a visit already under way, so that each
 * answer has a known state to change; entry, elimination, the protector chain, the recent list and
 * the no-entry hints are covered the same way. Order matters within a test, since later calls
 * build on the state that earlier ones left.
 */
#include "data/serverData.hpp"
#include "data/storageData.hpp"
#include "model/userModel.hpp"
#include "scene/active/newAreaYamen/newAreaYamenViewModel.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

namespace yamen {
namespace {

using newAreaYamen::NewAreaYamenViewModel;

class YamenMapping : public GameTest {
 protected:
  YamenMapping() {
    // The login comes before the skill table, which gives servantSkill just two rows with round
    // values, so that the expected critical figures can be worked out by hand.
    walk("login");
    serverData::setTable("servantSkill", Value::fromJson(R"({"1": {"skillID": 1, "initial": 0.5},
        "2": {"skillID": 2, "initial": 5}})"));
    // These values differ from those in `duel`, which shows whether a field was overwritten or
    // kept: battleIndex goes from 41 to 42, while nextFightTime stays at 777.
    data.myServantID = 1;
    data.fightInfo.myInfo = {.curHP = 5000,
                             .maxHP = 8000,
                             .battleIndex = 41,
                             .sModel = {.lv = 150, .totalAttr = 105, .critRatio = 7.5, .critAdd = 60}};
    // Slot 1 holds the servant about to be fought and the third slot is empty. One of three is
    // already beaten, so a single win gives 2 and leaves the visit open.
    data.fightInfo.enemyInfo = {
        .servants = {{7, 80, 1, 3}, {8, 70, 1, 0}, {}}, .deadServantNum = 1, .servantNum = 3};
    data.fightInfo.fightEnemyIndex = 1;
    data.haveAccept = data.isCallPreparations = true;
    data.nextFightTime = 777;
  }

  // A duel answer with the visiting servant's hit points after it.
  static Value duel(int64_t hpAfter) {
    // The info row holds the player's remaining hit points at index 1, the seed at 2, the next
    // visit's time at 4, the rival's score at 6 and the battle index at 7. The result row adds
    // book experience, score and star.
    return Value::fromJson(concat(R"({"info": [1, )", hpAfter, R"(, 99, 2, null, null, 640, 42],
        "servant": [[8, 70, 1, 0], [0, 0, 0, 0], [0, 0, 0, 0]], "enemyServant": [21000, 46, [2, 5]],
        "buff": [[2, 20]], "notice": [[30305, "顾长风", 9]], "result": [36, 2, 1]})"));
  }

  const std::shared_ptr<NewAreaYamenViewModel> model = std::make_shared<NewAreaYamenViewModel>();
  // A reference into the model, so `model` has to be declared first: members are initialised in
  // the order of their declaration.
  YamenData& data = model->data;
};

// The time of the next visit holds within the clock's range, so that its count-down cannot overflow.
TEST_F(YamenMapping, TheNextVisitsTimeHoldsWithinTheClock) {
  for (const auto& [json, held] :
       {std::pair{"-9223372036854775808", int64_t{0}}, {"9223372036854775807", ActivityTime::latestSecond}}) {
    // Only the time at index 4 varies. The lowest 64-bit value is raised to 0 and the highest
    // lowered to the latest second, instead of either being stored as it came.
    model->mappingFightData(Value::fromJson(concat(R"({"info": [1, 3200, 99, 2, )", json, R"(, null, 640, 42],
        "servant": [[8, 70, 1, 0], [0, 0, 0, 0], [0, 0, 0, 0]], "enemyServant": [21000, 46, [2, 5]],
        "result": [36, 2, 1]})")));
    EXPECT_EQ(data.nextFightTime, held) << json;
  }
}

TEST_F(YamenMapping, AWonDuelCountsAKillAndKeepsTheVisitGoing) {
  const int64_t bookExp = userModel::servant(1)->bookExp, star = userModel::data().star;
  data.yamenIntegral = 100;
  EXPECT_FALSE(model->mappingFightData(duel(3200)));

  const FightData& fought = data.fightInfo.fightData;
  EXPECT_EQ(fought.roleOne.curHP, 5000) << "the hit points at the start of the duel";
  EXPECT_EQ(fought.roleOne.maxHP, 8000);
  EXPECT_EQ(fought.roleOne.critAdd, 60);
  // The opponent is servant 7, from the list as it stood before the answer; the answer's own list,
  // which starts with servant 8, replaces it only for the next duel.
  EXPECT_EQ(fought.roleTwo.servantID, 7);
  EXPECT_EQ(fought.roleTwo.lv, 80);
  EXPECT_EQ(fought.roleTwo.skinID, 3);
  EXPECT_EQ(fought.roleTwo.curHP, 21000);
  EXPECT_EQ(fought.roleTwo.maxHP, 21000);
  EXPECT_EQ(fought.roleTwo.totalAttr, 46);
  EXPECT_EQ(fought.roleTwo.critRatio, 1) << "level 2 of a skill worth 0.5";
  // Level 5 of the skill worth 5 gives 5 * 5 = 25, the second of the two levels in [2, 5].
  EXPECT_EQ(fought.roleTwo.critAdd, 25);

  EXPECT_EQ(data.fightInfo.myInfo.curHP, 3200);
  EXPECT_EQ(data.fightInfo.fighgEffectInfo.seed, 99);
  EXPECT_EQ(data.nextFightTime, 777) << "absent: unchanged";
  EXPECT_EQ(data.fightInfo.enemyInfo.yamenIntegral, 640);
  EXPECT_EQ(data.fightInfo.myInfo.battleIndex, 42);
  EXPECT_EQ(data.fightInfo.enemyInfo.deadServantNum, 2);
  EXPECT_EQ(data.fightInfo.enemyInfo.servants.front().servantID, 8);
  EXPECT_EQ(data.noticeInfo.front().name, "顾长风");
  // The result [36, 2, 1] is added to what was there, so 100 becomes 102; it doesn't replace the
  // total.
  EXPECT_EQ(data.yamenIntegral, 102);
  EXPECT_EQ(userModel::servant(1)->bookExp, bookExp + 36);
  EXPECT_EQ(userModel::data().star, star + 1);
  EXPECT_TRUE(data.haveAccept);
}

TEST_F(YamenMapping, LosingOrBeatingTheLastServantEndsTheVisit) {
  // No hit points left means a lost duel. The true return value and the two cleared flags report
  // the same end of the visit.
  EXPECT_TRUE(model->mappingFightData(duel(0)));
  EXPECT_EQ(data.fightInfo.enemyInfo.deadServantNum, 1) << "a loss counts no kill";
  EXPECT_FALSE(data.haveAccept);
  EXPECT_FALSE(data.isCallPreparations);

  data.haveAccept = true;
  // One short of the three in servantNum, so this win makes 2 + 1 = 3 and ends the visit although
  // the player still has 10 hit points.
  data.fightInfo.enemyInfo.deadServantNum = 2;
  data.fightInfo.enemyInfo.servants = {{7, 80, 1, 3}};
  EXPECT_TRUE(model->mappingFightData(duel(10)));
  EXPECT_EQ(data.fightInfo.enemyInfo.deadServantNum, 3);
  EXPECT_FALSE(data.haveAccept);
}

TEST_F(YamenMapping, AProtectChainLostOnItsLastRowEndsTheVisitAtOnce) {
  // In each row the last three numbers are the seed and the player's hit points before and after
  // the duel. The first row's 6100 after is the second row's 6100 before, and the chain ends at 0.
  data.enemyProtectInfo = Value::fromJson(R"([["萧望舒", 3, 27, 0, 70, 9000, 28, 3, 25, 11, 8000, 6100],
      ["裴星河", 3, 36, 2, 80, 9800, 34, 3, 25, 12, 6100, 0]])")
                              .rows<ProtectDuel>();
  // Each call takes one row and moves numProtect on. The visit is already closed here, before the
  // second duel is shown, because the last row decides the outcome.
  const ProtectStep first = model->mappingProtectData();
  EXPECT_EQ(first.tInfo.name, "萧望舒");
  EXPECT_EQ(first.tInfo.servantID, 27);
  EXPECT_TRUE(first.isNext);
  EXPECT_FALSE(first.isOver);
  EXPECT_FALSE(data.haveAccept);
  EXPECT_EQ(data.fightInfo.fighgEffectInfo.seed, 11);
  EXPECT_EQ(data.fightInfo.fightData.roleOne.curHP, 8000);
  EXPECT_EQ(data.fightInfo.fightData.roleOne.maxHP, 8000);
  EXPECT_EQ(data.fightInfo.fightData.roleTwo.critAdd, 25);

  const ProtectStep second = model->mappingProtectData();
  EXPECT_EQ(second.tInfo.skinID, 2);
  EXPECT_FALSE(second.isNext);
  EXPECT_EQ(data.fightInfo.fightData.roleOne.curHP, 6100);
  // The counter is one past the two rows consumed.
  EXPECT_EQ(data.numProtect, 3);
}

TEST_F(YamenMapping, MalformedAnswersCrashNothing) {
  data.fightInfo.fightEnemyIndex = 9;
  EXPECT_TRUE(model->mappingFightData(Value::fromJson(R"({"info": "broken", "servant": 7, "enemyServant": [],
      "notice": {"1": 2}, "buff": [[9, "x"]]})")));
  EXPECT_EQ(data.fightInfo.fightData.roleTwo.servantID, 0) << "no such slot";
  EXPECT_EQ(data.fightInfo.myInfo.buff.at(0).type, BuffType::none);
  model->mappingPreFightData(Value::fromJson(R"({"info": [1, 2], "enemy": "x"})"));
  EXPECT_TRUE(data.fightInfo.enemyInfo.servants.empty());
  // Index 2 is the number beaten and index 3 the roster size: the huge first is capped at
  // 1,000,000 and the negative second raised to 0.
  model->mappingPreFightData(Value::fromJson(R"({"enemy": [0, [], 2147483647, -5]})"));
  EXPECT_EQ(data.fightInfo.enemyInfo.deadServantNum, 1'000'000) << "held to a roster's size";
  EXPECT_EQ(data.fightInfo.enemyInfo.servantNum, 0);
  EXPECT_FALSE(model->mappingFightData(duel(3200))) << "one more kill counted without overflowing";
  EXPECT_EQ(data.fightInfo.enemyInfo.deadServantNum, 1'000'001);
  model->mapEntered(Value::fromJson(R"({"info": "x", "base": 3, "protect": [5]})"));
  // An unreadable entry answer leaves -1 as the servant, not the 1 that the fixture set.
  EXPECT_EQ(data.myServantID, -1);
  data.numProtect = 4;
  EXPECT_TRUE(model->mappingProtectData().isOver) << "past the chain there is nothing to fight";
}

class YamenEntry : public YamenMapping {
 protected:
  // Replaces the whole table with a single row under 409; the closing brace is added here, so
  // `row` must be one complete JSON object.
  void group(const char* row) {
    serverData::setTable("multiAreaConfig", Value::fromJson(concat(R"({"409": )", row, "}")));
  }

  // The score is the last number of the info row, and the 5 at its head becomes myServantID.
  void enter(int64_t score) {
    model->mapEntered(Value::fromJson(concat(R"({"info": [5, 0, 1, 0, 1, )", score, R"(]})")));
  }
};

TEST_F(YamenEntry, AScoreAtTheThresholdEliminates) {
  model->areaType = 2;
  group(R"({"smallType": 409, "areaID": 2, "areaList": [3, 1, 2], "outNumber": 50})");
  enter(51);
  EXPECT_FALSE(model->area.isOut);
  EXPECT_TRUE(data.haveAccept);
  // The list comes back sorted and without the own area 2, whereas joinAreaNum still counts all
  // three.
  EXPECT_EQ(model->area.areaList, (std::vector<int64_t>{1, 3}));
  EXPECT_EQ(model->area.joinAreaNum, 3);
  enter(50);
  EXPECT_TRUE(model->area.isOut);
  EXPECT_FALSE(data.haveAccept);
  // A later score of 900 doesn't undo the elimination, so the no-threshold case below needs a new
  // model.
  enter(900);
  EXPECT_TRUE(model->area.isOut) << "for the life of the instance";

  const auto fresh = std::make_shared<NewAreaYamenViewModel>();
  group(R"({"smallType": 409, "areaID": 2, "areaList": [3, 1, 2], "protectType": 0})");
  fresh->areaType = 2;
  fresh->mapEntered(Value::fromJson(R"({"info": [5, 0, 1, 0, 0, -5000]})"));
  EXPECT_FALSE(fresh->area.isOut) << "no threshold";
  // With this row the own area stays in the list, which is still sorted.
  EXPECT_EQ(fresh->area.areaList, (std::vector<int64_t>{1, 2, 3}));
  EXPECT_EQ(fresh->data.myServantID, 5);
}

TEST_F(YamenEntry, TheRecentListKeepsTenNewestFirst) {
  // The stored list belongs to the activity ending at this time, so it has to be set before the
  // first save.
  model->area.activeTimeIEnd = 1000;
  for (int64_t id = 1; id <= 11; ++id)
    model->saveStorageDataNumber(id, concat("玩家", id), yamen::SearchMode::chase, 3);
  std::vector<yamen::RecentTarget> list = model->getStorageDataNumber();
  ASSERT_EQ(list.size(), 10u);
  EXPECT_EQ(list.front().userID, 11);
  EXPECT_EQ(list.back().userID, 2) << "the oldest went";

  // Saving a known player again moves the entry to the front without a duplicate, so the size
  // stays 10. It also replaces the old details: the area 3 saved before is gone.
  model->saveStorageDataNumber(5, "玩家5", yamen::SearchMode::chase);
  list = model->getStorageDataNumber();
  EXPECT_EQ(list.size(), 10u);
  EXPECT_EQ(list.front().userID, 5);
  EXPECT_FALSE(list.front().areaType.has_value());
  EXPECT_TRUE(model->getStorageDataNumber(yamen::SearchMode::protect).empty()) << "the other kind";

  model->area.activeTimeIEnd = 2000;
  EXPECT_TRUE(model->getStorageDataNumber().empty()) << "a newer activity";
}

TEST_F(YamenEntry, NoEntryHintsNameTheLeader) {
  // With no winner set, the server contest prints a fallback wording and the alliance contest
  // leaves the name blank, hence the two spaces in a row.
  EXPECT_EQ(model->getNoEntryHint(newAreaYamen::NoEntry::over).front(),
            "活动已结束！恭喜 错误的区服 取得胜利！");
  EXPECT_EQ(model->getNoEntryHint(newAreaYamen::NoEntry::allianceOver),
            std::vector<std::string>{"活动已结束！恭喜联盟  取得胜利！"});
  EXPECT_EQ(model->getNoEntryHint(newAreaYamen::NoEntry::spectatorMaybeAward, true).back(),
            "但可领取区服奖励，请大人为参赛者呐喊助威吧");
}

}  // namespace
}  // namespace yamen
