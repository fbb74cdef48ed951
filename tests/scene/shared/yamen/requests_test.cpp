/*
 * Drives the view model's requests through the scripted walk and checks what was sent, what the
 * answers changed and what the player was told. The fixture logs in and enters contest 409 before
 * each test, and answers arrive only while the walk waits, so a wait stands between a request and
 * the checks on its result. Duels fought by the server are replayed with the client's generator,
 * which must reach the same hit points. Refusals, queued error replies and the alliance contest's
 * separate codes are covered too.
 */
#include "data/runtimeData.hpp"
#include "model/userModel.hpp"
#include "model/yamen/duelMath.hpp"
#include "scene/active/newAreaYamen/newAreaYamenViewModel.hpp"
#include "support/gameTest.hpp"

namespace yamen {
namespace {

using newAreaYamen::NewAreaYamenViewModel;

class YamenRequests : public GameTest {
 protected:
  YamenRequests() {
    walk("login");
    // Set before reqEnter, because the entry request carries isPlayer along with the activity
    // type, which it sends as rankType.
    userModel::data().myArea = 2;
    userModel::data().isPlayer = 1;
    model = std::make_shared<NewAreaYamenViewModel>();
    model->reqEnter({.values = {{"activeType", 409}}}, {});
    walk("wait 10");
  }

  int64_t props(int propID) const { return userModel::propNumber(propID); }

  // A visit needs a rival first: reqReady takes enemyUserID from the answer to reqRival, so the
  // wait between them can't be dropped.
  void startArrest() {
    model->reqRival({});
    walk("wait 50");
    model->reqReady(
        {.fightType = FightType::arrest, .enemyUserID = data().enemyUserID, .servantID = data().myServantID},
        {});
    walk("wait 10");
    ASSERT_TRUE(data().haveAccept);
  }

  // Slots count from 1, as reqFight expects, and beaten servants may leave empty slots between the
  // others; 0 means that none is left to fight.
  int firstShownSlot() const {
    const std::vector<EnemyServant>& servants = data().fightInfo.enemyInfo.servants;
    for (int slot = 1; slot <= std::ssize(servants); ++slot) {
      if (!servants[static_cast<size_t>(slot - 1)].isEmpty()) return slot;
    }
    return 0;
  }

  // The duel as the replay draws it from the client's generator.
  void expectReplayAgrees(Fighter one, Fighter two, const std::string& what) {
    // The fighters are taken by value, because the strikes below lower their hit points while the
    // model's own must stay as the server left them.
    const duel::Bonus bonus{data().fightInfo.myInfo.fightAdd, data().fightInfo.myInfo.skillAdd};
    // Seeding has to come before the first draw, and the question of who strikes first already
    // draws from the generator. A further draw, or one in another order, would shift every later
    // number and the replay would end differently.
    fightRandom::randomseed(data().fightInfo.fighgEffectInfo.seed);
    bool isPlayer =
        model->getIsFightFirst(one.lv, two.lv, [](int64_t bound) { return fightRandom::randomNext(bound); });
    while (one.curHP > 0 && two.curHP > 0) {
      if (isPlayer) {
        duel::strike(one, two, true, bonus, duel::sharedDraws());
      } else {
        duel::strike(two, one, false, bonus, duel::sharedDraws());
      }
      // The sides alternate strictly until one has no hit points left.
      isPlayer = !isPlayer;
    }
    // The server's remaining hit points are raised to 0 at least before they are compared with the
    // replay. Call this before the next reqFight, which replaces both the seed and the hit points
    // read here.
    EXPECT_EQ(one.curHP, std::max<int64_t>(data().fightInfo.myInfo.curHP, 0)) << what;
  }

  std::shared_ptr<NewAreaYamenViewModel> model;
  YamenData& data() const { return model->data; }
};

TEST_F(YamenRequests, AVisitFoughtOnTheServerReplaysTheSame) {
  walk(R"(expect sent 090000_GC {"rankType": 409, "isPlayer": 1})");
  ASSERT_GT(data().myServantID, 0);
  model->reqRival({});
  walk("wait 50");
  const int64_t rival = data().enemyUserID;
  EXPECT_NE(rival, 0);
  model->reqRival({});
  walk("wait 50\nexpect sent 090001_GC");
  model->reqRival({});
  // The check above has already used up the earlier 090001_GC, so this one looks at the third
  // call, which must be answered from the rival already held.
  walk("wait 50\nexpect not sent 090001_GC");
  EXPECT_EQ(data().enemyUserID, rival) << "the cached rival stands";

  model->reqReady({.fightType = FightType::arrest, .enemyUserID = rival, .servantID = data().myServantID},
                  {});
  walk(R"(wait 10
          expect sent 090003_GC {"fightType": 1, "rankType": 409})");
  ASSERT_TRUE(data().haveAccept);
  EXPECT_EQ(data().fightInfo.myInfo.curHP, data().fightInfo.myInfo.maxHP);
  bool isLoaded = false;
  // The answer to reqReady already brought the opponent's data, so the callback runs without a
  // 090002_GC being sent.
  model->reqEnterPreFight([&] { isLoaded = true; });
  walk("wait 10\nexpect not sent 090002_GC");
  EXPECT_TRUE(isLoaded);

  const int64_t star = userModel::data().star;
  model->reqBuff(1, model->getTempAttribute(1), {});
  walk("wait 10");
  // The purchase costs one star and lasts for one duel: buyLevel is back at 0 after the next
  // reqFight.
  EXPECT_EQ(data().fightInfo.myInfo.buyLevel, 1);
  EXPECT_EQ(userModel::data().star, star - 1);

  int duels = 0;
  // The cap of 12 keeps a visit that never closes from looping for ever; the check after the loop
  // then reports it.
  while (data().haveAccept && duels < 12) {
    const int slot = firstShownSlot();
    ASSERT_GT(slot, 0);
    // Left empty so that a callback that never ran can be told from one that reported false.
    std::optional<bool> isOver;
    model->reqFight(slot, [&](bool over) { isOver = over; });
    walk("wait 10");
    ASSERT_TRUE(isOver.has_value());
    EXPECT_EQ(data().fightInfo.myInfo.buyLevel, 0);
    expectReplayAgrees(data().fightInfo.fightData.roleOne, data().fightInfo.fightData.roleTwo,
                       concat("duel ", ++duels));
    EXPECT_EQ(*isOver, !data().haveAccept);
  }
  EXPECT_FALSE(data().haveAccept);
  model->reqRival({});
  // The finished visit has dropped the cached rival, so the same call asks the server again.
  walk("wait 50\nexpect sent 090001_GC");
}

TEST_F(YamenRequests, ProtectorsFightBeforeTheVisitAndReplayTheSame) {
  const int64_t guarded = 30308;  // two protectors
  const int64_t tickets = props(prop::chaseTicket);
  model->reqReady({.fightType = FightType::chase,
                   .enemyUserID = guarded,
                   .servantID = data().myServantID,
                   .enemyAreaType = 3},
                  {});
  // The chase is sent only after the confirmation is tapped, and one ticket is spent on it.
  walk("tap _btnOk\nwait 10");
  ASSERT_EQ(data().enemyProtectInfo.size(), 2u);
  EXPECT_EQ(props(prop::chaseTicket), tickets - 1);
  EXPECT_EQ(data().hadFightList.back(), data().myServantID);
  for (const ProtectDuel& row : data().enemyProtectInfo) {
    // Has to run exactly once per row and in this order, as each call moves on to the next
    // protector and fills roleOne and roleTwo for it.
    const ProtectStep step = model->mappingProtectData();
    EXPECT_EQ(step.tInfo.name, row.name);
    Fighter one = data().fightInfo.fightData.roleOne, two = data().fightInfo.fightData.roleTwo;
    const duel::Duel fought = duel::fight(row.seed, one, two, {});
    int64_t hp = row.hpBefore;
    // Only the protector's blows change the player's hit points, so the last of them gives the
    // final value; with no such blow hpBefore stands.
    for (const duel::Blow& blow : fought.blows) hp = blow.isPlayer ? hp : blow.hpLeft;
    EXPECT_EQ(hp, row.hpAfter) << row.name;
  }
}

TEST_F(YamenRequests, RefusalsAtHomeSendNothing) {
  // With no ticket left, the confirmation still appears, but tapping it brings the hint and no
  // request.
  userModel::prop(prop::ticket)->number = 0;
  model->reqReady({.fightType = FightType::revenge, .enemyUserID = 30311, .servantID = data().myServantID},
                  {});
  walk(R"(tap _btnOk
          expect text "挑战书不足！"
          wait 10
          expect not sent 090003_GC
          wait 1500)");

  // Elimination is checked before anything is sent, for visits and protections alike, each with
  // its own wording.
  model->area.isOut = true;
  model->reqReady({.fightType = FightType::arrest, .enemyUserID = 30311, .servantID = data().myServantID},
                  {});
  walk(R"(wait 100
          expect text "大人已被淘汰，无法继续战斗"
          wait 1500)");
  model->reqProtect({.goalUserID = 30101, .goalAreaType = 1, .servantID = 1}, {});
  walk(R"(wait 100
          expect text "大人已被淘汰，无法使用保护符"
          wait 10
          expect not sent 090003_GC
          expect not sent 090012_GC)");
}

TEST_F(YamenRequests, AGuardedRefusalShowsItsMessageThenTheRecovery) {
  startArrest();
  bool isRefreshed = false, isCalled = false;
  // Registers the recovery that a guarded refusal runs. It is run by the tap on the message, not
  // by the arrival of the answer.
  model->gotoMainView([&] { isRefreshed = true; });
  // Marker values: a mapped duel would reset buyLevel to 0, and a request for slot 1 must not
  // replace the 3 when it is refused.
  data().fightInfo.myInfo.buyLevel = 2;
  data().fightInfo.fightEnemyIndex = 3;
  // Queues the answer for the next 090004_GC, so it has to precede the request.
  walk(R"(reply 090004_GC {"stat": -7, "msg": "战况已变，请重新进入衙门"})");
  model->reqFight(1, [&](bool) { isCalled = true; });
  walk(R"(wait 10
          expect text "战况已变，请重新进入衙门")");
  EXPECT_FALSE(isCalled);
  EXPECT_EQ(data().fightInfo.myInfo.buyLevel, 2);
  EXPECT_EQ(data().fightInfo.fightEnemyIndex, 3);
  EXPECT_FALSE(isRefreshed);
  walk(R"(tap "确定")");
  EXPECT_TRUE(isRefreshed);

  const size_t notices = data().noticeInfo.size();
  walk(R"(reply 090008_GC {"stat": -7, "msg": "公告暂不可看"})");
  model->reqNotice([&] { isCalled = true; });
  walk(R"(wait 10
          expect text "公告暂不可看")");
  EXPECT_FALSE(isCalled) << "a plain request maps nothing";
  EXPECT_EQ(data().noticeInfo.size(), notices);
}

TEST_F(YamenRequests, AOneKeyFightCountsItsDrawnVisits) {
  startArrest();
  const int64_t visits = props(prop::extraVisit), gold = userModel::data().gold;
  // The three rows [2, 46, 0, 1] merge into one reward of 3, and the props grow by the same 3.
  // Book experience is 120 from the result plus 50 from a reward row, 170 in all; the other such
  // row gives 20 skill experience.
  walk(R"(reply 090011_GC {"info": [3, 0, 1900000000, 2, 4], "result": [120, 8, 3, -100], )"
       R"("lotteryReward": [[2, 46, 0, 1], [3, 1, 11, 50], [2, 46, 0, 1], [3, 1, 12, 20], [2, 46, 0, 1]]})");
  model->reqOneKeyFight({.servantID = 1, .autoBuffType = 2}, {});
  walk(R"(wait 10
          expect sent 090011_GC {"autoBuyBuff": 2})");
  const OneKeyResult& result = data().oneKeyFightInfo;
  EXPECT_EQ(result.num, 4);
  EXPECT_EQ(result.bookExp, 170);
  EXPECT_EQ(result.skillExp, 20);
  EXPECT_EQ(result.reward.at(0).amount, 3);
  EXPECT_EQ(props(prop::extraVisit), visits + 3);
  EXPECT_EQ(userModel::data().gold, gold - 100);
  EXPECT_EQ(data().nextFightTime, 1900000000);
  EXPECT_FALSE(data().haveAccept);
}

TEST_F(YamenRequests, AProtectionSpendsACharmForTheOwnServer) {
  const int64_t charms = props(prop::protectCharm);
  // The area given as 77 is not what is sent: the request carries the own server's areaType, while
  // the stored protection keeps 77.
  model->reqProtect({.goalUserID = 30101, .goalAreaType = 77, .servantID = 11, .goalName = "顾长风"}, {});
  walk(concat("wait 10\nexpect sent 090012_GC {\"goalAreaType\": ", runtimeData::data().areaType, "}"));
  EXPECT_EQ(props(prop::protectCharm), charms - 1);
  ASSERT_EQ(data().protectInfo.size(), 1u);
  EXPECT_EQ(data().protectInfo[0].areaType, 77);
}

}  // namespace
}  // namespace yamen

namespace yamen {
namespace {

TEST_F(YamenRequests, TheListsAndLookUpsComeFromTheServer) {
  // All four requests go out together and a single wait brings their answers, so none of them
  // depends on another.
  model->reqVisit({});
  model->reqNotice({});
  model->reqRank({});
  model->reqEnemy(30305, 3, true, {});
  walk("wait 10");
  EXPECT_EQ(data().noReadVisitNum, 0);
  ASSERT_FALSE(model->getDefendListTimes().empty());
  const std::vector<DefendRow>& defends = model->getDefendListTimes();
  // Newest first; equal times are allowed.
  for (size_t i = 1; i < defends.size(); ++i) EXPECT_GE(defends[i - 1].time, defends[i].time);
  EXPECT_FALSE(model->getEnemyListTimes().empty());
  EXPECT_FALSE(data().noticeInfo.empty());
  EXPECT_GT(data().killInfo.streak, 2);
  EXPECT_FALSE(model->area.winName.empty());
  ASSERT_TRUE(model->area.chaseInfo.has_value());
  EXPECT_EQ(model->area.chaseInfo->areaType, 3);

  model->reqEnemy(12, 3, true, {});
  walk(R"(wait 10
          expect text "查无此人，请核对编号")");
}

TEST_F(YamenRequests, TheAllianceContestSpeaksItsOwnCodes) {
  const auto alliance = std::make_shared<NewAreaYamenViewModel>();
  // Activity type 443 switches the request codes: entry goes out as 140100_GC instead of
  // 090000_GC, and notices as 140108_GC.
  alliance->reqEnter({.values = {{"activeType", 443}}}, {});
  alliance->reqNotice({});
  walk(R"(wait 10
          expect sent 140100_GC {"rankType": 443}
          expect sent 140108_GC)");
  EXPECT_TRUE(alliance->isAllianceYamen());
  EXPECT_EQ(alliance->getProtectType(), 0);
  EXPECT_TRUE(alliance->isAllYamenTzhan(alliance->area.allianceID + 1, 2));
  EXPECT_FALSE(model->isAllYamenTzhan(1, 5)) << "only the alliance contest has sides";
  // Without an area the request still names one, 4.
  alliance->reqGetAlliRankList(std::nullopt, {});
  walk(R"(wait 10
          expect sent 140115_GC {"rankType": 443, "area": 4})");
  EXPECT_EQ(alliance->area.rankList.size(), 14u);
  EXPECT_EQ(alliance->area.myScore.rank, Rank(5));
  // Ranks count from 1 and the list from 0, so rank 5 is found at index 4.
  EXPECT_EQ(alliance->area.myScore.score, alliance->area.rankList[4].score);

  // Uses up the entry request that the fixture sent; otherwise the check below for no 090000_GC
  // would find it.
  walk("expect sent 090000_GC\nphase settling");
  bool isDone = false;
  model->reqRefreshData([&] { isDone = true; });
  walk("wait 10\nexpect not sent 090000_GC");
  EXPECT_TRUE(isDone) << "nothing is asked while the contest settles";
}

}  // namespace
}  // namespace yamen
