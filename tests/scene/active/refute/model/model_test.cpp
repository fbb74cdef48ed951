/*
 * Plays the alliance debate against a scripted server and checks the model behind its screens. The
 * usual path is login, event entry, war entry once the clock has passed the preparation, then a
 * rival or a challenge, the visit, and duels until the visit ends. Answers are mapped into the
 * model's shared data, which later requests read again, so a test that skips a step starts from
 * other data. Requests finish during the waits, so results are read after one. Other tests feed
 * answers straight to the mapping functions to check number ranges, or check which messages carry
 * which fields.
 */
#include "gamelib/player/redPoint.hpp"
#include "model/userModel.hpp"
#include "model/yamen/duelMath.hpp"
#include "scene/active/refute/model/refuteViewModel.hpp"
#include "server/script.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

namespace refute {
namespace {

// The walks start at noon: round 2 of 4 prepares until 14:00 and fights until 22:00.
class RefuteModel : public GameTest {
 protected:
  // Login must come before the entry request, and the wait lets the whole entry chain answer. The
  // tests therefore start with an entered model.
  RefuteModel() {
    walk("login");
    model = std::make_shared<RefuteViewModel>();
    model->reqEnter({}, [this] { isEntered = true; });
    walk("wait 100");
  }

  // 7201 seconds after noon is 14:00:01, one second into the fight. The stage is worked out again
  // before the war is asked for, and the blood state after its answer has filled the member lists.
  void enterWar() {
    walk("clock +7201");
    model->getTimeState();
    model->reqWarEnter([] {});
    walk("wait 50");
    model->getBloodState();
  }

  // Returns a reference, so a test sees what later answers change without fetching the data again.
  yamen::YamenData& data() { return model->data; }

  std::shared_ptr<RefuteViewModel> model;
  bool isEntered = false;
};

TEST_F(RefuteModel, TheEntryChainMapsTheBracketScheduleAndVoucher) {
  walk(R"(expect sent 200500 {"rankType": 416}
          expect sent 190000_GC {"rankType": 416, "areaID": 416}
          expect sent 000001_GC)");
  EXPECT_TRUE(isEntered) << "opened once all three are mapped";
  EXPECT_EQ(userModel::data().isPlayer, 1);
  EXPECT_EQ(model->propID, 4101);
  ASSERT_EQ(model->roundConfig.size(), 4u);
  // Twelve alliances: the third-last round sends four on from six.
  EXPECT_EQ(model->roundConfig[1].entering, 6);
  EXPECT_EQ(model->roundConfig[1].goingOn, 4);
  EXPECT_EQ(model->roundConfig[3].goingOn, 1);
  model->getTimeState();
  EXPECT_EQ(model->curTimeState.warID, 2);
  EXPECT_EQ(model->curTimeState.state, RoundStage::preparing);
  EXPECT_EQ(RedPoint("refuteView").cells()[5].size(), 4);
  const auto rules = model->getRuleTxt();
  ASSERT_EQ(rules.size(), 8u);
  EXPECT_EQ(rules[0].second, ".大人凭【跨服参赛凭证】参与本次活动；");
  EXPECT_EQ(rules[6].second, ".联盟血量百分比低于30%或仅剩盟主存活时才可挑战盟主；");
  for (const auto& [label, text] : rules) EXPECT_TRUE(text.starts_with(".")) << label;
}

// Open from the preview's first second to the last second of claiming.
TEST_F(RefuteModel, TheEntryIsOpenFromThePreviewToTheEndOfClaimingBothIncluded) {
  // The walk's clock command takes a step, not a moment, so the target second is turned into its
  // distance from the current time.
  const auto moveTo = [this](int64_t second) {
    walk("clock +" + std::to_string(second - timelib::getCurTime()));
  };
  // Goes back 30 days, so that the event lies ahead and its edges can be approached from before
  // the start.
  walk("clock -2592000 refute\nwait 500");
  const ActivityTime later = *ActivityTime::last(debateBigID, debateSmallID);
  // Makes sure the first move, to one second before the preview, goes forward.
  ASSERT_GT(later.iStart, timelib::getCurTime() + 1);
  moveTo(later.iStart - 1);
  EXPECT_FALSE(model->getIsOpen());
  moveTo(later.iStart);
  EXPECT_TRUE(model->getIsOpen());
  moveTo(later.iEnd);
  EXPECT_TRUE(model->getIsOpen());
  moveTo(later.iEnd + 1);
  EXPECT_FALSE(model->getIsOpen());
}

TEST_F(RefuteModel, TheLeaderIsGuardedUntilTheAllianceFallsBelowTheThreshold) {
  // A placeholder opponent is enough here: the stage is refused before the target's standing
  // matters.
  model->allianceList[1] = {.id = 2105};
  model->getTimeState();
  EXPECT_EQ(model->noAttackLeader(1), "每日14-22点可进行论战") << "still preparing";
  enterWar();
  ASSERT_EQ(model->tEndInfo.result, 0);
  const int64_t leader = model->allianceList[1].leaderID;
  ASSERT_NE(leader, 0);
  // The threshold guards against a challenge or an arrest; a revenge passes it, and an ordinary
  // member is not covered by it.
  EXPECT_EQ(model->noAttackLeader(leader), "联盟血量低于30%前无法挑战或追捕盟主");
  EXPECT_EQ(model->noAttackLeader(leader, AttackKind::revenge), std::nullopt) << "a revenge may";
  EXPECT_EQ(model->noAttackLeader(model->tAllianceListInfo[1].back().userID), std::nullopt);
  // A member at 0 hit points is out and can no longer be attacked, whatever the alliance's total.
  model->refreshBlood(model->tAllianceListInfo[1].back().userID, 0);
  EXPECT_EQ(model->noAttackLeader(model->tAllianceListInfo[1].back().userID), "目标已被淘汰");
  // Knocks out everyone but the leader; the blood state must be worked out again before the guard
  // is seen to lift.
  for (const Member& member : model->tAllianceListInfo[1])
    if (member.userID != leader) model->refreshBlood(member.userID, 0);
  model->getBloodState();
  EXPECT_EQ(model->noAttackLeader(leader), std::nullopt) << "alone";
}

TEST_F(RefuteModel, AnArrestTakesTheCachedRivalAndADuelLowersItsHitPoints) {
  enterWar();
  model->reqRival([] {});
  walk("wait 50\nexpect sent 190009_GC");
  const int64_t rival = data().enemyUserID;
  ASSERT_NE(rival, 0);
  // The second request is answered from the cached rival, so nothing more is sent and the rival
  // stays the same.
  model->reqRival([] {});
  walk("wait 50\nexpect not sent 190009_GC");
  EXPECT_EQ(data().enemyUserID, rival);

  model->reqReady(
      {.fightType = yamen::FightType::arrest, .enemyUserID = rival, .servantID = data().myServantID}, [] {});
  walk(R"(wait 50
          expect sent 190011_GC {"fightType": 1})");
  ASSERT_TRUE(data().haveAccept);
  EXPECT_FALSE(model->isCallData) << "a started visit drops the cached rival";
  EXPECT_EQ(model->curBeganFightTime(), data().fightInfo.enemyInfo.curBeganFightTime);
  EXPECT_GT(model->bloodOf(data().fightInfo.enemyInfo.position), 0);
  // Reads the rival's bar from the enemy member list, and gives -1 when the member is not in it.
  const auto hpOf = [this](int64_t userID) {
    for (const Member& member : model->tAllianceListInfo[1])
      if (member.userID == userID) return member.hp;
    return int64_t{-1};
  };
  // Every duel replays on the client as the server fought it, the enemy's morale included.
  int duels = 0;
  // The bound of 12 keeps a visit that does not end from looping for good; the check after the
  // loop then fails.
  while (data().haveAccept && duels < 12) {
    const yamen::EnemyInfo& enemy = data().fightInfo.enemyInfo;
    int slot = 0;
    // Slots count from 1 while the vector counts from 0, so slot stays 0 as long as no servant is
    // found. The first one still standing is fought.
    for (int i = 1; i <= std::ssize(enemy.servants) && slot == 0; ++i)
      if (!enemy.servants[static_cast<size_t>(i - 1)].isEmpty()) slot = i;
    ASSERT_GT(slot, 0);
    // Must be read before the duel, since its answer lowers the bar that is compared below.
    const int64_t before = hpOf(rival);
    std::optional<bool> isOver;
    model->reqFight(slot, [&](bool over) { isOver = over; });
    walk("wait 50");
    ASSERT_TRUE(isOver.has_value());
    const yamen::FightData& roles = data().fightInfo.fightData;
    const yamen::MyInfo& mine = data().fightInfo.myInfo;
    // Seed, fighters and the player's bonuses go in as the answer gave them; a difference in one
    // of them would change the blows and the final hit points.
    const yamen::duel::Duel fought = yamen::duel::fight(data().fightInfo.fighgEffectInfo.seed, roles.roleOne,
                                                        roles.roleTwo, {mine.fightAdd, mine.skillAdd});
    // Starts at full strength for a duel in which the enemy lands no blow. A blow by the player
    // leaves the value alone, and one by the enemy sets it to what the player has left, so the
    // last enemy blow decides.
    int64_t hp = roles.roleOne.curHP;
    for (const yamen::duel::Blow& blow : fought.blows) hp = blow.isPlayer ? hp : blow.hpLeft;
    ++duels;
    EXPECT_EQ(hp, mine.curHP) << "duel " << duels;
    EXPECT_EQ(hpOf(rival), data().fightInfo.enemyInfo.yamenIntegral) << "the enemy's bar follows the duel";
    // A lost duel may leave the rival untouched, so a drop is demanded only when the player's
    // servant survives.
    if (mine.curHP > 0) EXPECT_LT(hpOf(rival), before);
    EXPECT_EQ(*isOver, !data().haveAccept);
  }
  EXPECT_FALSE(data().haveAccept);
  EXPECT_GT(duels, 0);
}

// The duel's own hook, reached as the battle reaches it.
struct DuelHook : RefuteViewModel {
  using RefuteViewModel::onDuelMapped;
};
class RefuteMorale : public GameTest {};

TEST_F(RefuteMorale, TheEnemysHitPointsStayWithinTheirRange) {
  // Max HP × (1 + morale / 100), both from answers: 1000 at 25 % is 1250; a damaged pair holds at the top.
  struct Case {
    int64_t maxHP;
    double morale;
    int64_t expected;
  };
  // Near the top of the range doubles lie 1024 apart, so the largest one below 2^63 is 2^63 -
  // 1024, which is the int64 maximum less 1023. Both oversized products stop there, as converting
  // a larger double to int64 would be undefined.
  for (const Case& c :
       {Case{1000, 25, 1250},
        Case{std::numeric_limits<int64_t>::max(), 50, std::numeric_limits<int64_t>::max() - 1023},
        Case{1000, 1e300, std::numeric_limits<int64_t>::max() - 1023}}) {
    DuelHook model;
    yamen::Fighter& enemy = model.data.fightInfo.fightData.roleTwo;
    enemy.maxHP = c.maxHP;
    // The first value becomes the enemy's fightAdd and the third is the percentage that raises its
    // hit points.
    model.inspireBuff = {10, 20, c.morale};
    model.onDuelMapped({});
    EXPECT_EQ(enemy.curHP, c.expected) << c.morale;
    EXPECT_EQ(enemy.maxHP, c.expected) << c.morale;
    EXPECT_EQ(enemy.fightAdd, 10);
  }
}

TEST_F(RefuteModel, AChallengeSpendsItsTicketOnlyOnceTheServerAgrees) {
  enterWar();
  // Read before the request, so the check holds for whatever number of tickets the script deals
  // out.
  const int64_t tickets = userModel::propNumber(yamen::prop::ticket);
  const int64_t target = model->tAllianceListInfo[1].back().userID;
  model->reqReady({.fightType = yamen::FightType::challenge,
                   .enemyUserID = target,
                   .servantID = data().myServantID,
                   .enemyName = "对手"},
                  [] {});
  // The challenge asks for confirmation first; the message goes out after the tap.
  walk(R"(tap _btnOk
          wait 50
          expect sent 190011_GC {"fightType": 3})");
  EXPECT_EQ(userModel::propNumber(yamen::prop::ticket), tickets - 1);
  EXPECT_EQ(data().hadFightList.back(), data().myServantID);
  EXPECT_EQ(data().lastChallenge.userID, target);
  // The first challenge's visit is still running, so another one is turned down with a text.
  model->reqReady({.fightType = yamen::FightType::challenge, .enemyUserID = target}, [] {});
  walk(R"(wait 10
          expect text "已有门客正在战斗中！")");
}

// The limit is in minutes and keeps its fraction; the visit's start holds within the clock's range.
TEST_F(RefuteModel, TheDebateLimitKeepsItsFractionAndTheVisitsStartHolds) {
  // The third value is the limit in minutes: 1.5 × 60 gives 90 seconds, where a limit cut to whole
  // minutes would give 60.
  model->refuteViewInfo = Config::from(Value::fromJson(R"({"info": [[], 30, 1.5]})"));
  EXPECT_EQ(model->debateSeconds(), 90);
  EXPECT_EQ(model->getRuleTxt()[5].second, ".每位大人同一时间只能被1名对手论战，论战限时1.5分钟；");
  struct Exposed : RefuteViewModel {
    using RefuteViewModel::onPreFightMapped;
  } exposed;
  struct Case {
    const char* began;
    int64_t held;
  };
  for (const Case& c :
       {Case{"-9223372036854775808", 0}, Case{"9223372036854775807", ActivityTime::latestSecond},
        Case{"1700000000", 1700000000}}) {
    // The number is pasted into the JSON as text, so both ends of the int64 range reach the
    // mapping unrounded. A start below 0 is held at 0 and one past the clock's range at its latest
    // second.
    exposed.onPreFightMapped(Value::fromJson(std::string(R"({"Attach": [1, )") + c.began + "]}"));
    EXPECT_EQ(exposed.data.fightInfo.enemyInfo.curBeganFightTime, c.held) << c.began;
  }
}

TEST_F(RefuteModel, ADebatePastItsTimeLimitComesBackAsAFinishedVisit) {
  enterWar();
  model->reqRival([] {});
  walk("wait 50");
  model->reqReady({.fightType = yamen::FightType::arrest,
                   .enemyUserID = data().enemyUserID,
                   .servantID = data().myServantID},
                  [] {});
  walk("wait 50");
  ASSERT_TRUE(data().haveAccept);
  // Asking again within the limit brings back the running visit, which shows that the later end
  // comes from the time alone.
  model->reqEnterPreFight([] {});
  walk("wait 50\nexpect sent 190010_GC");
  EXPECT_TRUE(data().haveAccept) << "the debate still runs";
  // One second past the limit; the next answer ends the visit, counts it as one fight and sets the
  // time of the next.
  walk("clock +" + std::to_string(model->debateSeconds() + 1));
  model->reqEnterPreFight([] {});
  walk("wait 50\nexpect sent 190010_GC");
  EXPECT_FALSE(data().haveAccept);
  EXPECT_EQ(data().fightTimes, 1);
  EXPECT_GT(data().nextFightTime, 0);
  EXPECT_GT(data().myServantID, 0);
}

TEST_F(RefuteModel, ARefusedDuelShowsItsTextDropsTheRivalAndReEntersTheWar) {
  enterWar();
  int reentered = 0;
  // Registers the callback that takes the player back to the war; the test counts its calls.
  model->gotoMainView([&] { ++reentered; });
  model->reqRival([] {});
  walk("wait 50");
  ASSERT_TRUE(model->isCallData);
  // Stat -7 is a refusal whose text has to be confirmed, and the return to the war follows that
  // tap. The duel's own callback is not called.
  walk(R"(reply 190012_GC {"stat": -7, "msg": "论战时间已到"})");
  bool isDone = false;
  model->reqFight(1, [&](bool) { isDone = true; });
  walk(R"(wait 50
          expect text "论战时间已到"
          tap "确定")");
  EXPECT_FALSE(isDone);
  EXPECT_FALSE(model->isCallData);
  EXPECT_EQ(reentered, 1);

  // If a refused war entry also led back to the war, the same refusal could repeat without end, so
  // the count must stay at 1.
  walk(R"(reply 190006_GC {"stat": -7, "msg": "联盟已止步"})");
  model->reqWarEnter([] {});
  walk(R"(wait 50
          tap "确定")");
  EXPECT_EQ(reentered, 1) << "the war entry does not re-enter itself";
}

TEST_F(RefuteModel, TheBattleInformationNamesTheMatchWhoseReportsAreAsked) {
  model->reqFightInfo(std::nullopt, [] {});
  walk("wait 50");
  ASSERT_GE(model->roundInfo.size(), 2u);
  EXPECT_EQ(model->roundInfo[0].result, 1) << "the first round was won";
  const AllianceMatch& today = model->roundInfo[1];
  // Choosing the match puts its opponent in the enemy's place and fixes the round and match that
  // the report request names.
  model->chooseMatch(today);
  EXPECT_EQ(model->allianceList[1].id, today.opponent.allianceID);
  model->reqNotice([] {});
  walk("wait 50\nexpect sent 190008_GC {\"roundID\": 2, \"matchID\": " + std::to_string(today.matchID) + "}");
}

// The battle information beneath a war redraws on the answer that closing the war asks for; the war map
// only once a visit's screens have gone.
TEST_F(RefuteModel, TheBattleInformationAndTheWarHearOnlyTheirOwnChanges) {
  // The subscriptions are tied to this node, so it has to stay alive until the last change has
  // been heard.
  const Node owner = newGroup();
  std::string heard;
  model->onChange(owner, Topic::battleInfo, [&] { heard += "info "; });
  model->onChange(owner, Topic::war, [&] { heard += "war "; });
  model->reqFightInfo(model->shownAlliance());
  walk("wait 50");
  model->reqWarEnter([] {});
  walk("wait 50");
  // Both answers are in by now, and the war entry alone has not told the war's listener anything.
  EXPECT_EQ(heard, "info ");
  model->endVisit();
  EXPECT_EQ(heard, "info war ");
}

// Alliance ids repeat across servers: the same id on another server is a stranger's alliance.
TEST_F(RefuteModel, OnlyTheOwnAllianceOnTheOwnServerMayRaiseMorale) {
  // Sets the area before asking, since the answer is judged against the alliance shown at that
  // moment. The scripted reply is the same for both calls, so the area alone makes the difference.
  const auto prepareFor = [this](int64_t area) {
    model->allianceList[0].area = area;
    walk(R"(reply 190003_GC {"buff": [[[1, 5], [2, 0], [3, 0]], 1], "info": [[12, "盟主"], [10, "敌主"]]})");
    model->reqPrepare([] {});
    walk("wait 50");
    return model->buffData.canUpgrade;
  };
  const int64_t ownArea = model->allianceList[0].area;
  ASSERT_EQ(model->allianceList[0].id, model->myRankInfo.allianceID);
  EXPECT_TRUE(prepareFor(ownArea));
  EXPECT_TRUE(model->isOwnSide());
  EXPECT_FALSE(prepareFor(ownArea + 1));
  EXPECT_FALSE(model->isOwnSide());
}

// Which requests carry the activity's type, as the request table lists them.
TEST_F(RefuteModel, OnlyTheCommonRequestsCarryTheActivitysType) {
  // Searches from the newest message back, because a code may have been sent earlier in the
  // session. An empty value means it was not sent at all.
  const auto lastSent = [](const std::string& code) {
    const auto& received = server::script().received;
    for (auto request = received.rbegin(); request != received.rend(); ++request)
      if ((*request)["cmd"] == code) return *request;
    return Value{};
  };
  struct Case {
    const char* code;
    std::function<void()> send;
    bool hasRankType;
  };
  const Case cases[] = {
      {"190001_GC", [&] { model->reqClickTab(1, [] {}); }, true},
      {"190002_GC", [&] { model->reqFightInfo(std::nullopt, [] {}); }, false},
      {"190004_GC", [&] { model->reqAliBuffEnter([] {}); }, true},
      {"190008_GC", [&] { model->reqNotice([] {}); }, false},
      {"190016_GC", [&] { model->reqVisit([] {}); }, false},
      {"190101_GC", [&] { model->reqRankAward([] {}); }, false},
      {"190102_GC", [&] { model->reqGetAlliRankList([] {}); }, true},
  };
  // Presence is checked first: an empty value has no rankType either and would pass for a request
  // that rightly leaves it out.
  for (const Case& each : cases) {
    each.send();
    walk("wait 50");
    const Value sent = lastSent(each.code);
    ASSERT_FALSE(sent.empty()) << each.code;
    EXPECT_EQ(sent["userID"], userModel::data().userID) << each.code;
    EXPECT_EQ(sent.has("rankType"), each.hasRankType) << each.code;
  }
}

TEST_F(RefuteModel, MoraleCostsAllianceWealth) {
  model->reqAliBuffEnter([] {});
  walk("wait 50");
  const int64_t wealth = model->allianceList[0].wealth;
  ASSERT_GT(wealth, 0);
  // Wealth and percentage are both read before buying, so the checks compare changes and not fixed
  // amounts.
  const double attack = model->buffData.rows[0].percent;
  model->reqAliBuff(1, [] {});
  walk("wait 50");
  // Buffs are numbered from 1 and rows from 0, so buying buff 1 raises row 0 by its configured
  // step and takes its price from the wealth.
  EXPECT_EQ(model->allianceList[0].wealth, wealth - model->refuteViewInfo.buyBuffIndex.at(1));
  EXPECT_DOUBLE_EQ(model->buffData.rows[0].percent, attack + model->refuteViewInfo.buffConfig[0].percent);
}

TEST_F(RefuteModel, TheEnemysMoraleRaisesItsServantsHitPointsRoundedDown) {
  struct Case {
    int64_t hp;
    double morale;
    int64_t expected;
  };
  // 1000 × 1.20 is exactly 1200, while 999 × 1.15 is 1148.85 and must come out as 1148, not 1149.
  for (const Case& c : {Case{1000, 20, 1200}, {999, 15, 1148}}) {
    // The visit's answer brings the morale and must be mapped first, since the duel's answer is
    // raised by it. Its three values are 10 for fightAdd, 5 for skillAdd and the hit point
    // percentage.
    model->mappingPreFightData(Value::fromJson(R"({"enemy": ["甲", [[3, 80, 1, 0]], 0, 4, 9000, [10, 5, )" +
                                               std::to_string(c.morale) + "]]}"));
    // Names the first enemy servant, counted from 1, as the one fought.
    data().fightInfo.fightEnemyIndex = 1;
    model->mappingFightData(Value::fromJson(R"({"info": [1, 100, 7, 0], "enemyServant": [)" +
                                            std::to_string(c.hp) + R"(, 30, [1, 1]]})"));
    EXPECT_EQ(data().fightInfo.fightData.roleTwo.maxHP, c.expected) << c.hp;
    EXPECT_EQ(data().fightInfo.fightData.roleTwo.fightAdd, 10);
    EXPECT_EQ(data().fightInfo.fightData.roleTwo.skillAdd, 5);
  }
}

TEST_F(RefuteModel, ASpectatorIsNeverOfferedThePlacingRewardAndAClaimIsKept) {
  // With the same rank, 2 means the reward cannot be claimed and 1 that it can. Changing isPlayer
  // from 2 to 1 is what opens it.
  model->myAllianceRank = 2;
  userModel::data().isPlayer = 2;
  EXPECT_EQ(model->checkInRankByRankType(debateSmallID, 1), 2);
  EXPECT_EQ(RedPoint("refuteView").cells()[3], 2);
  userModel::data().isPlayer = 1;
  EXPECT_EQ(model->checkInRankByRankType(debateSmallID, 1), 1);
  // Recording tier 1 as claimed closes it again, although the rank and the player's part are
  // unchanged.
  model->isAward = {1};
  EXPECT_EQ(model->rankState(debateSmallID, 1), 0);
  EXPECT_EQ(model->checkInRankByRankType(debateSmallID, 1), 2);
}

}  // namespace
}  // namespace refute
