/*
 * Drives the battle's view model through scripted requests and answers, then checks the three
 * places where results land: the `siege` state, the visit's `data` and the stored record. The
 * fixture logs in and enters once before each test, so a test begins with an answered entry. A
 * test then issues a request, lets `walk` pass time until the answer has arrived, and reads the
 * model afterwards. A scripted `reply` has to be set before the request it answers. Some tests
 * write to `model->siege` directly and check the methods that compute from it.
 */
#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "model/userModel.hpp"
#include "scene/active/chuHanBattle/model/chuHanBattleViewModel.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"
#include "util/text.hpp"

namespace chuHanBattle {
namespace {

using yamen::FightType;

class SiegeModel : public GameTest {
 protected:
  SiegeModel() {
    walk("login");
    enter();
  }

  // Replaces the model with a fresh one, so what the former held in `siege` and `data` is dropped
  // and must come back from the stored record or the server. The answers arrive after the call
  // returns, hence the wait before anything is read.
  void enter() {
    model = std::make_shared<ChuHanBattleViewModel>();
    model->reqEnter({}, {});
    walk("wait 100");
  }

  // Opens a visit in the order its data requires: entering yields the player's servant, the rival
  // request yields the enemy, and the ready request sends both ids. Each wait lets one answer
  // arrive before the next step reads it. A failed ASSERT leaves this helper but not the test that
  // called it.
  void startArrest() {
    model->reqEnterActive({});
    walk("wait 50");
    ASSERT_GT(model->data.myServantID, 0);
    model->reqRival({});
    walk("wait 50");
    ASSERT_NE(model->data.enemyUserID, 0);
    model->reqReady({.fightType = FightType::arrest,
                     .enemyUserID = model->data.enemyUserID,
                     .servantID = model->data.myServantID},
                    {});
    walk("wait 50");
    ASSERT_TRUE(model->data.haveAccept);
  }

  // Slots count from 1, as reqFight is given them, while the vector counts from 0: with the first
  // entry empty and the second filled, the result is 2. A result of 0 means that no servant is
  // shown.
  int firstShownSlot() const {
    const auto& servants = model->data.fightInfo.enemyInfo.servants;
    for (int slot = 1; slot <= std::ssize(servants); ++slot) {
      if (!servants[static_cast<size_t>(slot - 1)].isEmpty()) return slot;
    }
    return 0;
  }

  const SiegeData& siege() const { return model->siege; }
  std::shared_ptr<ChuHanBattleViewModel> model;
};

TEST_F(SiegeModel, TheEntryMapsTheCampsTheRoundsAndTheGeneralsRight) {
  walk(R"(expect sent 200500 {"rankType": 427}
          expect sent 320000_GC {"areaID": 27}
          expect sent 000001_GC {"rankType": 427, "areaID": 27})");
  EXPECT_EQ(siege().iJoinState, JoinState::general);
  EXPECT_EQ(siege().participantVoucher, 4270);
  EXPECT_EQ(siege().generalCertificate, 4271);
  ASSERT_EQ(siege().tRoundConfig.size(), 5u);
  EXPECT_EQ(siege().iActiveEarlyEndTime, siege().tRoundConfig.back().outTime) << "no camp has won yet";
  EXPECT_EQ(stored().iEndTime, siege().iActiveEarlyEndTime);
  EXPECT_TRUE(stored().isCanJoin);
  EXPECT_NE(siege().iEnemyFieldID, siege().tMyData.campID);
  EXPECT_EQ(model->ownFieldName(), siege().tMyData.campID == 1 ? "汉军" : "楚军");
  EXPECT_EQ(model->getFieldNameByFieldID(9), "");
  EXPECT_TRUE(model->getAreaByFieldID(9).empty());
  EXPECT_EQ(model->getTeamAreaType(), model->getAreaByFieldID(siege().tMyData.campID).front());
  EXPECT_EQ(siege().tServantPank.size(), 20u);

  // The configuration of the same version comes from the device.
  enter();
  walk(R"(expect sent 320000_GC
          expect not sent 000001_GC)");
}

// The stored record belongs to an edition through iStart. The value 1 differs from the running
// edition's start, so the entry must discard the old flag and the fallen generals, and fill the
// rounds anew.
TEST_F(SiegeModel, ANewEditionClearsTheStoredRecord) {
  StoredRecord old = stored();
  old.iStart = 1;
  old.tOutGeneral = {{5, 6}};
  old.iIsSeeResoult = true;
  store(old);
  enter();
  EXPECT_EQ(stored().iStart, siege().tCurActiveConfig.iStart);
  EXPECT_TRUE(stored().tOutGeneral.empty());
  EXPECT_FALSE(stored().iIsSeeResoult);
  EXPECT_EQ(stored().tRoundConfig.size(), 5u);
}

TEST_F(SiegeModel, TheEntryShowsFromThePreviewThroughTheLastSecondOfClaiming) {
  const auto entryWith = [](const char* record) {
    serverData::setTable("activeTime", Value::fromJson(concat(R"({"9": {"activeDetail": [)", record, "]}}")));
    return std::make_shared<ChuHanBattleViewModel>();
  };
  const auto entry =
      entryWith(R"({"smallType": 427, "iStart": 1000, "aStart": 2000, "aEnd": 5000, "iEnd": 9000})");
  // Both ends count as open: the entry shows at 1000 and still at 9000, and is hidden one second
  // to either side.
  for (const auto& [at, isOpen] : {std::pair{999, false}, {1000, true}, {9000, true}, {9001, false}}) {
    timelib::setCurTime(at);
    EXPECT_EQ(entry->getIsOpen(), isOpen) << at;
  }
  timelib::setCurTime(1500);
  EXPECT_FALSE(entryWith(R"({"smallType": 427, "iStart": 1000, "aEnd": 5000, "iEnd": 9000})")->getIsOpen())
      << "a record without the start of play";
}

// The round's end and the battle's close ask for no state from the end of claiming on, even while a
// settlement that outlasts it still runs.
TEST_F(SiegeModel, ClaimingIsOverOnceTheClockReachesItsEnd) {
  // Settlement ends at aEnd + computeTime. With 300 that is 5300, well before iEnd; with 4500 it
  // is 9500, past iEnd at 9000. Both rows turn at 9000, so the result depends on iEnd and not on
  // the settlement.
  const struct {
    int64_t computeTime, at;
    bool isOver;
  } cases[] = {
      {300, 5300, false}, {300, 8999, false}, {300, 9000, true}, {4500, 8999, false}, {4500, 9000, true}};
  for (const auto& [computeTime, at, isOver] : cases) {
    model->siege.tCurActiveConfig = {
        .iStart = 1000, .aStart = 2000, .aEnd = 5000, .computeTime = computeTime, .iEnd = 9000};
    timelib::setCurTime(at);
    EXPECT_EQ(model->isClaimingOver(), isOver) << computeTime << " " << at;
  }
}

// The two refusals take different paths: the enemy's name is turned down before anything is sent,
// the other name by the server's answer. After both, the callback is uncalled, no change is
// announced and the old name stands. The scripted refusal serves one request, so the same name
// succeeds when it is sent again.
TEST_F(SiegeModel, TheCampsNameMayNotBeTheEnemysAndARefusalChangesNothing) {
  const std::string own = model->ownFieldName(), enemy = model->getFieldNameByFieldID(siege().iEnemyFieldID);
  bool isDone = false;
  int announced = 0;
  model->onChange(stage(), Topic::camps, [&] { ++announced; });
  ASSERT_TRUE(siege().isShowChangeName);
  model->reqChangeName(enemy, [&] { isDone = true; });
  walk(R"(wait 10
          expect text "双方阵营名称不可一致"
          wait 50
          expect not sent 320001_GC)");
  walk(R"(reply 320001_GC {"stat": -7, "msg": "阵营名称已修改过"})");
  model->reqChangeName("大风", [&] { isDone = true; });
  walk(R"(wait 50
          expect text "阵营名称已修改过")");
  EXPECT_FALSE(isDone);
  EXPECT_EQ(announced, 0);
  EXPECT_EQ(model->ownFieldName(), own);
  walk(R"(tap "确定")");
  model->reqChangeName("大风", [&] { isDone = true; });
  walk(R"(wait 50
          expect sent 320001_GC {"teamName": "大风"})");
  EXPECT_TRUE(isDone);
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(model->ownFieldName(), "大风");
  EXPECT_FALSE(siege().isShowChangeName) << "the offer ends with the name";
}

// The same -1 reads differently by request: the detail answer turns it into "10000+", the fuller
// ranking answer into "暂无排名".
TEST_F(SiegeModel, ARankOfMinusOneReadsAsTheRequestNamesIt) {
  walk(R"(reply 320002_GC {"info": [[-1, 0], [-1, 0]]})");
  model->reqDetail({});
  walk("wait 50");
  EXPECT_EQ(siege().tMyData.personalRank.text(), "10000+");
  EXPECT_EQ(siege().tMyData.servantRank.text(), "10000+");
  EXPECT_EQ(model->checkInRankByRankType(activeType, 1), 2) << "no rank, no claim";

  walk(R"(reply 320005_GC {"myRank": [-1, 0]})");
  model->reqMoreRankDetail({});
  walk("wait 50");
  EXPECT_EQ(siege().tMyData.personalRank.text(), "暂无排名");
  EXPECT_TRUE(siege().tServantPank.empty()) << "a list the answer lacks is emptied";

  model->reqEnterRankDetail(AwardKind::general, {});
  walk(R"(wait 50
          expect sent 320003_GC {"rankingType": 2})");
  EXPECT_EQ(siege().tServantPank.size(), 20u);
  EXPECT_TRUE(siege().tMyData.servantRank.isNumber());
  model->reqEnterRankDetail(AwardKind::personal, {});
  walk(R"(wait 50
          expect sent 320003_GC {"rankingType": 1})");
  EXPECT_EQ(siege().tPersonalRank.size(), 41u) << "the player among forty";
  EXPECT_EQ(siege().tMyData.causeHurt, 126);
}

// States read 1 for claimable, 0 for claimed and 2 for no right. The model enters again after the
// phase moves, so that the stored iCanGetAward is brought up to date. A refusal must leave the
// state at 1, or the player could not try again.
TEST_F(SiegeModel, TheCampAwardIsClaimedOnceInTheClaimingPhase) {
  walk("phase claiming");
  enter();
  EXPECT_TRUE(siege().isActiveOver);
  EXPECT_TRUE(stored().iCanGetAward);
  ASSERT_EQ(model->checkInRankByRankType(activeType, 3), 1);

  int announced = 0;
  model->onChange(stage(), Topic::awards, [&] { ++announced; });
  walk(R"(reply 201800 {"stat": -7, "msg": "奖励发放中"})");
  model->reqGetAward(AwardKind::camp, {});
  walk(R"(wait 50
          expect text "奖励发放中"
          tap "确定")");
  EXPECT_EQ(model->rankState(activeType, 3), 1) << "a refusal without awards changes nothing";
  EXPECT_EQ(announced, 0);

  const int64_t gold = userModel::data().gold;
  Awards granted;
  model->reqGetAward(AwardKind::camp, [&](const Awards& awards) { granted = awards; });
  // The camp award goes by three numbers: rank type 3 in the state lookups, rewardType 4 in the
  // request and index 0 in tAwardState. Mixing them up would claim or mark a different award.
  walk(R"(wait 50
          expect sent 201800 {"rewardType": 4})");
  EXPECT_EQ(model->rankState(activeType, 3), 0);
  EXPECT_EQ(announced, 1) << "for the details' dots";
  EXPECT_TRUE(siege().tAwardState[0]);
  ASSERT_FALSE(granted.empty());
  EXPECT_EQ(userModel::data().gold, gold + 300) << "the winning camp's row";
  EXPECT_TRUE(stored().iCanGetAward) << "the general and personal awards still wait";

  // Clearing the flag makes the award look unclaimed to the model again, so the refusal that
  // follows cannot rest on it.
  model->siege.tAwardState[0] = false;
  model->reqGetAward(AwardKind::camp, {});
  walk(R"(wait 50
          expect text "奖励已领取")");
  EXPECT_EQ(userModel::data().gold, gold + 300) << "a claim pays once";
}

// The status is a refusal, but `info` brings rewardType 4 and one award, whose 300 matches the
// gold added. Awards in the answer outweigh the status: no message is shown, the callback receives
// them and the state becomes claimed.
TEST_F(SiegeModel, ARefusalThatCarriesTheGrantedAwardClaimsIt) {
  walk("phase claiming");
  enter();
  const int64_t gold = userModel::data().gold;
  Awards granted;
  walk(R"(reply 201800 {"stat": -7, "msg": "奖励已发放", "info": [4, [[1, 4, 0, 300]]]})");
  model->reqGetAward(AwardKind::camp, [&](const Awards& awards) { granted = awards; });
  walk(R"(wait 50
          expect no text "奖励已发放")");
  EXPECT_EQ(granted.size(), 1U);
  EXPECT_EQ(userModel::data().gold, gold + 300);
  EXPECT_EQ(model->rankState(activeType, 3), 0);
}

TEST_F(SiegeModel, RoundsThatEndAtTheEndOfTimeNeverOpenTheClaim) {
  walk("phase claiming");
  enter();
  // Writes the limit into the rounds the model holds, from which reqState works out the early end
  // again. Adding a settlement time to INT64_MAX would overflow, and a result wrapped to a
  // negative number would look long past and open the claim.
  for (RoundRow& round : model->siege.tRoundConfig) round.outTime = INT64_MAX;
  model->reqState();
  walk("wait 50");
  EXPECT_EQ(siege().iActiveEarlyEndTime, INT64_MAX);
  EXPECT_FALSE(stored().iCanGetAward);
}

TEST_F(SiegeModel, AWinEndsTheFightingEarlyAndNoClaimIsPaidWhileItSettles) {
  // The stand-in's fourth round leaves only the player's camp.
  const int64_t winAt = siege().tRoundConfig[3].outTime;
  // Moves the clock to one second past the end of the fourth round, index 3, so that the win has
  // happened and the settlement is running when the model enters.
  walk(concat("clock +", winAt - timelib::getCurTime() + 1));
  enter();
  ASSERT_TRUE(siege().isActiveOver);
  EXPECT_EQ(siege().iActiveEarlyEndTime, winAt);
  EXPECT_EQ(siege().tWinFieldData.campID, siege().tMyData.campID);
  EXPECT_EQ(model->getWeedNumTime()->phase, Phase::settling);
  const int64_t gold = userModel::data().gold;
  model->reqGetAward(AwardKind::general, {});
  walk(R"(wait 50
          expect text "结算中，请稍后领取")");
  EXPECT_EQ(model->rankState(activeType, 1), 1);
  EXPECT_EQ(userModel::data().gold, gold);
}

TEST_F(SiegeModel, ARivalFoundIsHeldAndNoneFoundIsAskedForAgain) {
  // An answer of zeros means that no rival was found. Nothing is held then, so the next reqRival
  // sends its request again instead of answering from the model.
  walk(R"(reply 320008_GC {"info": [0, 0, "", 0]})");
  model->reqRival({});
  walk(R"(wait 50
          expect text "暂时未获取对手，请稍后再试！"
          expect sent 320008_GC)");
  int answered = 0;
  model->reqRival([&] { ++answered; });
  walk("wait 50\nexpect sent 320008_GC");
  const int64_t rival = model->data.enemyUserID;
  ASSERT_NE(rival, 0);
  EXPECT_EQ(siege().enemyCampID, siege().iEnemyFieldID);
  model->reqRival([&] { ++answered; });
  EXPECT_EQ(answered, 2) << "the held rival answers at once";
  walk("wait 50\nexpect not sent 320008_GC");
  EXPECT_EQ(model->data.enemyUserID, rival);
}

// The server's area goes with the entry, the rival and the pre-fight state; the player's own with the visit.
TEST_F(SiegeModel, TheVisitRequestsCarryThePlayersOwnArea) {
  const int64_t server = runtimeData::data().areaType, own = server + 10;
  userModel::data().myArea = own;
  enter();
  startArrest();
  walk(concat("expect sent 320004_GC {\"areaType\": ", server, "}\nexpect sent 320008_GC {\"areaType\": ",
              server, "}\nexpect sent 320010_GC {\"areaType\": ", own, "}"));
  model->reqFight(firstShownSlot(), {});
  walk(concat("wait 50\nexpect sent 320011_GC {\"areaType\": ", own, "}"));
}

// Once the day's free visits are used, an extra arrest names no one and the server proposes the rival.
TEST_F(SiegeModel, AnExtraArrestIsFoughtAgainstARivalTheServerProposes) {
  // Uses up the free visits. The inner loop fights until the visit ends by itself; the limit of 12
  // duels keeps the test from running forever if it does not. The clock moves on by 1300 before
  // the next visit starts.
  for (int visit = 0; visit < model->data.normalTimes; ++visit) {
    startArrest();
    for (int duels = 0; model->data.haveAccept && duels < 12; ++duels) {
      model->reqFight(firstShownSlot(), {});
      walk("wait 50");
    }
    walk("clock +1300");
  }
  model->reqEnterActive({});
  walk("wait 50");
  ASSERT_EQ(model->getState(), yamen::VisitState::extraOnly);
  // No reqRival comes first here: the enemy id goes out as 0, the player confirms with 确定, and the
  // answer fills in the rival.
  model->reqReady(
      {.fightType = FightType::extraArrest, .enemyUserID = 0, .servantID = model->data.myServantID}, {});
  walk(R"(wait 50
          tap "确定"
          wait 50
          expect sent 320010_GC {"fightType": 4, "enemyUserID": 0})");
  EXPECT_TRUE(model->data.haveAccept);
  EXPECT_FALSE(model->data.fightInfo.enemyInfo.name.empty());
}

TEST_F(SiegeModel, AVisitRaisesTheDamageCausedAndTheEnemyGeneralsDamageTaken) {
  startArrest();
  walk(R"(expect sent 320010_GC {"fightType": 1, "rankType": 427})");
  EXPECT_FALSE(siege().isCallData) << "a visit drops the held rival";
  const int64_t before = siege().tMyData.causeHurt, taken = model->data.fightInfo.enemyInfo.yamenIntegral;
  int64_t caused = 0;
  int duels = 0;
  while (model->data.haveAccept && duels++ < 12) {
    // The slot is looked up anew before each duel, since an answer may change which servants are
    // shown. A slot of 0 would leave nobody to fight while the visit is still open.
    const int slot = firstShownSlot();
    ASSERT_GT(slot, 0);
    model->reqFight(slot, {});
    walk("wait 50");
    caused += model->data.fightInfo.fighgEffectInfo.result.score;
  }
  EXPECT_FALSE(model->data.haveAccept);
  EXPECT_EQ(siege().tMyData.causeHurt, before + caused);
  EXPECT_EQ(model->data.fightInfo.enemyInfo.yamenIntegral, taken + caused);
}

TEST_F(SiegeModel, ARefusedDuelDropsTheRivalAndReturnsToTheMainView) {
  model->reqEnterActive({});
  model->reqRival({});
  walk("wait 50");
  ASSERT_TRUE(siege().isCallData);
  model->siege.isPopSuccess = true;
  int refreshed = 0;
  model->gotoMainView([&] { ++refreshed; });
  walk(R"(reply 320010_GC {"stat": -7, "msg": "该将军已被淘汰，请另选对手"})");
  model->reqReady({.fightType = FightType::arrest,
                   .enemyUserID = model->data.enemyUserID,
                   .servantID = model->data.myServantID},
                  {});
  walk(R"(wait 50
          expect text "该将军已被淘汰，请另选对手"
          tap "确定")");
  EXPECT_EQ(refreshed, 1);
  EXPECT_FALSE(model->data.haveAccept);
  EXPECT_FALSE(siege().isCallData);
  EXPECT_FALSE(siege().isPopSuccess);
  // A held rival would be answered without a request, so the request sent here shows that the
  // refusal dropped him.
  model->reqRival({});
  walk("wait 50\nexpect sent 320008_GC");
}

TEST_F(SiegeModel, AOneKeyFightAddsItsDamageToTheDamageCaused) {
  startArrest();
  const int64_t before = siege().tMyData.causeHurt;
  model->reqOneKeyFight({.servantID = model->data.myServantID}, {});
  walk(R"(wait 50
          expect sent 320014_GC {"autoBuyBuff": 0})");
  EXPECT_FALSE(model->data.haveAccept);
  EXPECT_EQ(siege().tMyData.causeHurt, before + model->data.oneKeyFightInfo.score);
  EXPECT_EQ(model->data.oneKeyFightInfo.score, model->data.oneKeyFightInfo.num) << "one a servant beaten";
}

TEST_F(SiegeModel, TheTopFiveKeepsARowForThePlayer) {
  const PlayerData& player = userModel::data();
  const int64_t area = runtimeData::data().areaType;
  // Builds places 1 to `count` with the ids 901, 902 and so on, and puts the player's id at place
  // `ownAt`. Places start at 1, so an `ownAt` of 0 leaves the player out.
  const auto rows = [&](int count, int ownAt) {
    std::vector<GeneralRow> made;
    for (int place = 1; place <= count; ++place)
      made.push_back({.userID = place == ownAt ? player.userID : 900 + place, .areaType = area});
    return made;
  };
  const auto ids = [](const std::vector<GeneralRow>& top) {
    std::vector<int64_t> made;
    for (const GeneralRow& row : top) made.push_back(row.userID);
    return made;
  };
  model->siege.iJoinState = JoinState::general;
  model->siege.tServantPank = rows(10, 7);
  // The player stands seventh, so the first four keep their places and the player's row takes the
  // fifth. With three rows there is room, and it is added as the fourth. A participant gets no
  // such row, so the plain first five remain, 905 included.
  EXPECT_EQ(ids(model->getGeneralTopFive()), (std::vector<int64_t>{901, 902, 903, 904, player.userID}));
  model->siege.tServantPank = rows(3, 0);
  EXPECT_EQ(ids(model->getGeneralTopFive()), (std::vector<int64_t>{901, 902, 903, player.userID}));
  model->siege.iJoinState = JoinState::participant;
  model->siege.tServantPank = rows(10, 7);
  EXPECT_EQ(ids(model->getGeneralTopFive()), (std::vector<int64_t>{901, 902, 903, 904, 905}));
  // The same id from another server is someone else.
  model->siege.tPersonalRank = {{.userID = player.userID, .areaType = area + 1}};
  ASSERT_EQ(model->getPersonalTopFive().size(), 2u);
  model->siege.tPersonalRank.clear();
  EXPECT_TRUE(model->getPersonalTopFive().empty()) << "no ranking, no own row";
}

// A general is remembered by the pair of user id and area, so {7, 3} and {7, 4} are two people.
// The first question answers true and records him; the same question then answers false.
TEST_F(SiegeModel, AnEliminatedGeneralOfTheOwnCampIsReportedOnce) {
  EXPECT_TRUE(model->isShowGeneral({7, 3}));
  EXPECT_FALSE(model->isShowGeneral({7, 3}));
  EXPECT_TRUE(model->isShowGeneral({7, 4})) << "another server's";
  walk("phase claiming");
  enter();
  // Listing the fallen marks no one, as the first report still has the full count. Reporting does
  // mark them, so the second report is empty.
  const std::vector<GeneralRow> fallen = model->getDeathNumByFieldID();
  ASSERT_FALSE(fallen.empty());
  EXPECT_EQ(model->getReportGeneral().size(), fallen.size());
  EXPECT_TRUE(model->getReportGeneral().empty());
}

TEST_F(SiegeModel, TheRulesNameTheCertificateAndTheVoucher) {
  userModel::data().oneKeyNeedVIP = 6;
  userModel::data().oneKeyLimitTimeJuedi = 10;
  const RuleTexts rules = model->ruleExtract();
  ASSERT_EQ(rules.size(), 15u);
  EXPECT_TRUE(rules[0].text.starts_with("1.拥有【将军文牒】【楚汉参战令】的玩家方可参与活动"))
      << rules[0].text;
  EXPECT_EQ(rules[3].text, "1.前置活动中获得【将军文牒】将作为本区服范围内的将军出战；");
  EXPECT_EQ(rules[10].text, "1.VIP6解锁一键缉捕功能；");
  EXPECT_EQ(rules[11].text, "2.一键缉捕在轮次结束前10分钟暂停使用；");
  const std::vector<std::string> labels{rules[0].label, rules[3].label, rules[7].label, rules[10].label};
  EXPECT_EQ(labels, (std::vector<std::string>{"玩法规则： ", "淘汰规则： ", "排名规则： ", "一键缉捕： "}));
  EXPECT_EQ(rules[1].label, "\u3000\u3000\u3000\u3000\u3000 ");
  // The pause is in minutes, which keep their fraction as the record reads them.
  walk(R"(set player {"oneKeyLimitTimeJuedi": 2.5})");
  EXPECT_EQ(model->ruleExtract()[11].text, "2.一键缉捕在轮次结束前2.5分钟暂停使用；");
}

TEST_F(SiegeModel, AwardStatesFollowTheRightAndTheFlags) {
  model->siege.iJoinState = JoinState::none;
  EXPECT_EQ(model->rankState(activeType, 1), 2);
  EXPECT_EQ(model->rankState(activeType, 2), 2);
  EXPECT_EQ(model->rankState(activeType, 3), 1) << "the camp award needs no voucher";
  model->siege.tAwardState[0] = true;
  EXPECT_EQ(model->rankState(activeType, 3), 0);
  model->siege.iJoinState = JoinState::general;
  model->siege.tMyData.servantRank = Rank(20);
  EXPECT_EQ(model->checkInRankByRankType(activeType, 1), 1) << "the last tier ends at 20";
  model->siege.tMyData.servantRank = Rank(21);
  EXPECT_EQ(model->checkInRankByRankType(activeType, 1), 2);
  // -1 lies below 20, so a check against the last tier's end alone would let it through; it has to
  // be excluded separately.
  model->siege.tMyData.servantRank = Rank(-1);
  EXPECT_EQ(model->checkInRankByRankType(activeType, 1), 2) << "-1 is no rank";
  EXPECT_EQ(model->getFashionID(), 3240);
}

}  // namespace
}  // namespace chuHanBattle
