/*
 * Tests the union clash's view model against the scripted server: entry and the map of cities,
 * duels, ranks, claims, and the news given to the screens. The fixture logs in and sets the clock
 * to noon; enter then builds a model and also keeps the raw entry answer, so that a test can
 * change a table, the vouchers or stored marks and map the same answer again. Replies given in a
 * walk replace the server's answer to the next such request and so must come first. Results are
 * read after a walk has waited for the answer.
 */
#include "data/serverData.hpp"
#include "data/storageData.hpp"
#include "gamelib/net/gNet.hpp"
#include "model/userModel.hpp"
#include "scene/active/unionClash/model/unionClashViewModel.hpp"
#include "server/cards/players.hpp"
#include "support/gameTest.hpp"

namespace unionClash {
namespace {

using yamen::FightType;

// The stand-in places area 1, the player's, in the third city of the second group of servers.
constexpr int64_t ownArea = 1;

// Holds what the tests share: entry, the search for a city to attack, and the last entry answer.
class ClashModel : public GameTest {
 protected:
  ClashModel() { walk("login\nclock 12:00"); }

  // Enters as the scene does, and keeps the entry answer for the tests that map it again.
  std::shared_ptr<UnionClashViewModel> enter() {
    auto model = std::make_shared<UnionClashViewModel>();
    bool isEntered = false;
    model->reqEnter({}, [&isEntered](const Value&) { isEntered = true; });
    // Asks for the entry a second time, past the model, because the model keeps only mapped data.
    // Both answers arrive in the wait below, while the local flag still exists.
    gNet::call("100000_GC", {}, [this](const Value& reply) { entry = reply; });
    walk("wait 20");
    EXPECT_TRUE(isEntered);
    return model;
  }

  // Gives the first city that can be attacked: hit points left and not the imperial one. If there
  // is none the place is unplaced, so callers check isPlaced before using it.
  static CityPlace enemyCity(const UnionClashViewModel& model) {
    for (const Coalition* coalition : model.filterCity()) {
      for (const CityRow& city : coalition->cities) {
        if (city.hp > 0 && !city.isImperial()) return {coalition->unionID, city.cityID};
      }
    }
    return {};
  }

  Value entry;
};

TEST_F(ClashModel, AWantingMappingIsFetchedAndPlacesEveryArea) {
  auto model = enter();
  // Nothing was stored yet, so entering had to fetch the mapping; after that the model no longer
  // asks for one.
  walk("expect sent 100004_GC {\"areaID\": 410, \"areaType\": 1}");
  EXPECT_FALSE(model->isReqMapping());
  EXPECT_EQ(model->clash.myCity, (CityPlace{2, 3}));
  EXPECT_EQ(model->clash.areaCityMapping.size(), 16u);
  const Coalition* own = model->coalitionOf(2);
  ASSERT_TRUE(own);
  // The cities stand in the order of their ids, which count from 1.
  for (size_t i = 0; i < own->cities.size(); ++i) EXPECT_EQ(own->cities[i].cityID, static_cast<int>(i + 1));
  EXPECT_EQ(model->cityOf({2, 3})->areaType, ownArea);
  EXPECT_EQ(model->clash.outBlood, 800000);
  EXPECT_TRUE(model->clash.isPlayer);
  EXPECT_TRUE(model->isShowJoin());
  model->markJoinShown();
  EXPECT_FALSE(model->isShowJoin());
  // Writes the mark of another event over the stored one. Mapping the entry again then resets the
  // join mark at position 3 to 0, so the join notice is due once more.
  storageData::tUserPerData().slot("myUnionInfo").set(1, 1);
  model->mapEntered(entry);
  EXPECT_TRUE(model->isShowJoin()) << "the marks of an earlier event";
  EXPECT_EQ(storageData::tUserPerData()["myUnionInfo"][3], 0);

  // A mapping of an earlier event counts for nothing, and one city twice is a broken one.
  Value& stored = storageData::tUserAreaData().slot("unionClashInfo");
  const Value good = stored["cityMapping"];
  Value earlier = Value::list(), twice = Value::list();
  for (const Value& row : good) {
    earlier.push(Value(row).set(4, 1));
    // From the second row on, each row gets the city of the second row, so one city is named more
    // than once and the mapping must be refused.
    twice.push(twice.empty() ? row : Value(row).set(2, good[1][2]).set(3, good[1][3]));
  }
  stored.set("cityMapping", earlier);
  EXPECT_TRUE(model->isReqMapping());
  stored.set("cityMapping", twice);
  EXPECT_TRUE(model->isReqMapping());
  // The good mapping goes back in last, which shows that the refusals came from the changed rows
  // and not from an earlier check.
  stored.set("cityMapping", good);
  EXPECT_FALSE(model->isReqMapping());
}

TEST_F(ClashModel, SpectatorsAreNotPlacedAndEitherVoucherLetsOneIn) {
  // Takes away all vouchers of this kind before entry; whether the player takes part is decided
  // when the entry is mapped.
  userModel::reduce({Award::prop(4101, userModel::propNumber(4101))});
  auto model = enter();
  EXPECT_FALSE(model->clash.isPlayer);
  EXPECT_FALSE(model->clash.myCity.isPlaced());
  // The player's server keeps its city even though the player, as a spectator, is not placed in
  // it.
  EXPECT_TRUE(model->clash.areaCityMapping.contains(ownArea));
  EXPECT_TRUE(model->yamenData().noticeInfo.empty());
  EXPECT_EQ(model->getAwardStatus(RankType::personal), ClaimState::spectator);

  userModel::award({Award::prop(4110)});
  model->mapEntered(entry);
  EXPECT_TRUE(model->clash.isPlayer) << "the second voucher alone";
}

TEST_F(ClashModel, TheSuffereredDamageLimitComesFromTheGroup) {
  struct Case {
    Value outNumber;
    int64_t outBlood;
  };
  // A limit is stored as a negative number: -800 means 800. The number 999999 with either sign, or
  // no value, means no limit. The lowest 64-bit number has no positive counterpart, so it is held
  // at the highest one.
  const Case cases[] = {{-800, 800},
                        {999999, noOutLimit},
                        {-999999, noOutLimit},
                        {Value(), noOutLimit},
                        {Value(std::numeric_limits<int64_t>::min()), std::numeric_limits<int64_t>::max()}};
  const Value table = serverData::table("multiAreaConfig");
  auto model = enter();
  for (const Case& c : cases) {
    // Each case starts from the table as first read, so that no case sees the change of the one
    // before.
    Value changed = table;
    changed.slot(410).set("outNumber", c.outNumber);
    serverData::setTable("multiAreaConfig", changed);
    // The limit is worked out while the entry is mapped; setting the table alone would leave the
    // old one in place.
    model->mapEntered(entry);
    EXPECT_EQ(model->clash.outBlood, c.outBlood) << c.outNumber.toJson();
  }
  // The last case left the highest possible limit, so a million points suffered do not eliminate
  // the player.
  model->clash.infoProve.suffered = 1'000'000;
  EXPECT_FALSE(model->isMyGameOver()) << "without a limit only the city's fall eliminates";
  model->cityOf(model->clash.myCity)->hp = 0;
  EXPECT_TRUE(model->isMyGameOver());
  // The player's own elimination is answered before anything about the opponent.
  EXPECT_EQ(model->isGameOver(36001, 3), "大人已被淘汰，无法进行挑战");
}

TEST_F(ClashModel, TheCommanderNamesTheCoalitionOnce) {
  // The phase is set before entry. In the preview no mapping is needed, so none is asked for.
  walk("phase preview");
  auto model = enter();
  walk("expect not sent 100004_GC");
  EXPECT_FALSE(model->isReqMapping()) << "before the war";
  model->reqChiefInfo({});
  walk("wait 10\nexpect sent 100002_GC");
  EXPECT_EQ(model->clash.tChiefInfo.userID, userModel::data().userID);
  // The commander is known from the first answer, so the second call sends no request.
  model->reqChiefInfo({});
  walk("wait 10\nexpect not sent 100002_GC");

  // An optional tells a refusal from silence: if no answer came it would be empty, and that equals
  // neither false nor true.
  std::optional<bool> isOwn;
  model->reqSetName(1, [&isOwn](bool own) { isOwn = own; });
  walk("wait 10");
  EXPECT_EQ(isOwn, false) << "a name another coalition holds";
  model->reqSetName(2, [&isOwn](bool own) { isOwn = own; });
  walk("wait 10\nexpect sent 100003_GC {\"unionID\": 2}");
  EXPECT_EQ(isOwn, true);
  EXPECT_EQ(model->clash.myCity, (CityPlace{2, 3}));
  // The answer gives {city, area}: the hit points are the city's maximum.
  EXPECT_EQ(model->cityOf({2, 1})->hp, 900000);
  EXPECT_EQ(model->cityOf({2, 3})->hp, 300000);
  EXPECT_EQ(model->cityOf({2, 3})->areaType, ownArea);
  EXPECT_EQ(model->getCityName(2, 3).city, "许昌");
  // A coalition that does not exist still gets a text, the one for no coalition.
  EXPECT_EQ(model->getCityName(9, 1).coalition, "暂无联军");
}

TEST_F(ClashModel, ADuelTakesHitPointsFromTheTargetCity) {
  auto model = enter();
  const CityPlace target = enemyCity(*model);
  ASSERT_TRUE(target.isPlaced());
  // The hit points are read now because the fight lowers them in the model itself.
  const int64_t area = model->cityOf(target)->areaType, before = model->cityOf(target)->hp;
  // Only the area is given, without coalition or city. The model has to find both from its
  // mapping, which the two ids below confirm.
  model->reqReady(
      {.fightType = FightType::arrest, .servantID = model->yamenData().myServantID, .enemyAreaType = area},
      {});
  walk("wait 10\nexpect sent 100010_GC {\"fightType\": 1, \"enemyUserID\": 0}");
  const yamen::EnemyInfo& enemy = model->yamenData().fightInfo.enemyInfo;
  EXPECT_EQ(enemy.enemyDynastyID, target.unionID);
  EXPECT_EQ(enemy.enemyCityID, target.cityID);
  EXPECT_GT(enemy.position, 0);

  model->reqFight(1, {});
  walk("wait 10\nexpect sent 100011_GC {\"index\": 1}");
  const yamen::DuelOutcome& result = model->yamenData().fightInfo.fighgEffectInfo.result;
  // The two figures of the result go different ways: extra comes off the city's hit points, and
  // score is added to the player's own output, counted from the value the entry brought.
  EXPECT_EQ(model->cityOf(target)->hp, before - result.extra);
  EXPECT_EQ(model->clash.infoProve.output, entry["base"][2].integer() + result.score);
}

TEST_F(ClashModel, APaidDispatchGoesOutAtOnceAndAChallengeAsksFirst) {
  auto model = enter();
  const CityPlace target = enemyCity(*model);
  const int64_t area = model->cityOf(target)->areaType, extra = userModel::propNumber(46);
  model->data.fightTimes = 4;
  walk(
      R"(reply 100010_GC {"servant": [80, 60, 2, [[1, 3], [2, 2]]], "info": [0, 0, 9000, 9000, 101, 0, []], "enemy": ["某人", [], 0, 5, 0, 9], "Attach": [3, 0]})");
  model->reqReady({.fightType = FightType::extraArrest,
                   .servantID = model->yamenData().myServantID,
                   .enemyAreaType = area,
                   .enemyDynastyID = static_cast<int>(target.unionID),
                   .enemyCityID = target.cityID},
                  {});
  walk("wait 10\nexpect sent 100010_GC {\"fightType\": 4}");
  // Going out costs one of prop 46, and no question is asked first.
  EXPECT_EQ(userModel::propNumber(46), extra - 1);
  EXPECT_EQ(model->yamenData().fightInfo.enemyInfo.enemyCityID, target.cityID)
      << "the city given, not the area's";

  // With this flag off the challenge stops at the question, so no request may go out yet.
  model->data.haveAccept = false;
  model->reqReady(
      {.fightType = FightType::challenge, .enemyUserID = 36001, .servantID = 24, .enemyAreaType = area}, {});
  walk("wait 10\nexpect not sent 100010_GC\nexpect text \"进行挑战？\"");
}

TEST_F(ClashModel, AOneKeyFightCreditsDamageAndTheCity) {
  auto model = enter();
  const CityPlace target = enemyCity(*model);
  // The one-key request names only the servant. The city that takes the damage comes from the
  // opponent stored here, so it has to be set first.
  model->data.fightInfo.enemyInfo.enemyDynastyID = static_cast<int>(target.unionID);
  model->data.fightInfo.enemyInfo.enemyCityID = target.cityID;
  const int64_t before = model->cityOf(target)->hp, extra = userModel::propNumber(46);
  walk(
      R"(reply 100012_GC {"info": [24, 7, 0, 3, 4], "result": [120, 400, -2, -300, 400], "lotteryReward": [[2, 46, 0, 1], [2, 46, 0, 5], [2, 12, 0, 2], [3, 24, 11, 50]], "notice": []})");
  model->reqOneKeyFight({.servantID = 24}, {});
  walk("wait 10");
  // The 400 of the result is taken from the city and, below, added to the output. The 7 in the
  // reply's info becomes the unread count.
  EXPECT_EQ(model->cityOf(target)->hp, before - 400);
  EXPECT_EQ(model->clash.infoProve.output, entry["base"][2].integer() + 400);
  EXPECT_EQ(model->clash.infoProve.unread, 7);
  // The three entries of kind 2 add three, whatever their amounts of 1, 5 and 2.
  EXPECT_EQ(userModel::propNumber(46), extra + 3) << "each prop entry counts one";
  // The 120 of the result and the 50 of the last lottery entry make 170.
  EXPECT_EQ(model->yamenData().oneKeyFightInfo.bookExp, 170);
}

TEST_F(ClashModel, ARefusalDropsTheProtectorsAndRebuilds) {
  auto model = enter();
  int rebuilt = 0;
  // Registers what has to run when the model sends the player back to the main view; the count
  // shows that one refusal does so once.
  model->gotoMainView([&rebuilt] { ++rebuilt; });
  model->data.enemyProtectInfo = {{.name = "援军"}, {.name = "援军"}};
  model->data.numProtect = 2;
  walk(R"(reply 100016_GC {"stat": -7, "msg": "战况已变"})");
  // A refusal must not run the request's own callback, so that callback fails the test.
  model->reqCityDetails({2, 1}, [] { FAIL() << "a refusal has no acknowledgement"; });
  walk("wait 10\nexpect text \"战况已变\"\ntap \"确定\"");
  EXPECT_EQ(rebuilt, 1);
  EXPECT_TRUE(model->yamenData().enemyProtectInfo.empty());
  // The counter goes back to 1, not to 0.
  EXPECT_EQ(model->yamenData().numProtect, 1);
}

TEST_F(ClashModel, RevengeNeedsAnOpenCity) {
  auto model = enter();
  // The stand-in's fourth coalition has lost its border cities; the first has not.
  const int64_t open = model->cityOf({5, 1})->areaType, guarded = model->cityOf({1, 1})->areaType;
  EXPECT_EQ(model->refusesRevenge(open), "");
  EXPECT_EQ(model->refusesRevenge(guarded), "目标处于被保护的皇城中，无法复仇");
  EXPECT_EQ(model->refusesRevenge(model->cityOf({1, 2})->areaType), "");
}

TEST_F(ClashModel, TheProtectorChainSetsTheServantsHitPoints) {
  auto model = enter();
  // Two protectors wear the servant down from 9000 to 6000 and then to 0. Each call takes one step
  // and sets the current hit points to that step's hpAfter.
  model->data.fightInfo.myInfo.maxHP = 9000;
  model->data.enemyProtectInfo = {{.name = "甲", .servantID = 3, .hpBefore = 9000, .hpAfter = 6000},
                                  {.name = "乙", .servantID = 4, .hpBefore = 6000, .hpAfter = 0}};
  const yamen::ProtectStep first = model->mappingProtectData();
  EXPECT_TRUE(first.isNext);
  // The outcome of the whole chain is known at the first step, because the last hpAfter is 0.
  EXPECT_FALSE(first.isOver) << "the last protector beats the servant";
  EXPECT_EQ(model->yamenData().fightInfo.myInfo.curHP, 6000);
  const yamen::ProtectStep second = model->mappingProtectData();
  // No protector is left after the second step, so there is no next one.
  EXPECT_FALSE(second.isNext);
  EXPECT_EQ(model->yamenData().fightInfo.myInfo.curHP, 0);
}

TEST_F(ClashModel, RanksAndClaims) {
  auto model = enter();
  // Coalitions 1 and 3 are tied at 500, once written as text and once as a number, and must
  // compare as equal.
  walk(
      R"(reply 100014_GC {"unionInfo": [[1, "500", 3], [3, 500, 3], [2, 800, 0], [5, 100, 0]], "rankInfo": [[4], [1]], "mvpInfo": [1, 100001, "沈云舟"]})");
  model->reqRank({});
  walk("wait 10\nexpect sent 100014_GC {\"UnionID\": 2}");
  std::vector<int64_t> order;
  for (const CoalitionRank& row : model->clash.cityRankInfo) order.push_back(row.unionID);
  const int64_t area1 = model->cityOf({1, 1})->areaType, area3 = model->cityOf({3, 1})->areaType;
  // The highest score comes first. The tie at 500 goes to the coalition whose first city has the
  // lower area, and that depends on how the servers were placed.
  EXPECT_EQ(order, area1 < area3 ? (std::vector<int64_t>{2, 1, 3, 5}) : (std::vector<int64_t>{2, 3, 1, 5}));
  EXPECT_EQ(model->clash.myRankInfo[2], Rank(1));
  EXPECT_EQ(model->clash.cityRankMyInfo.score, 800);
  EXPECT_EQ(model->getAwardStatus(RankType::inCoalition), ClaimState::claimable) << "the player is the MVP";

  // The coalition tab lists the model's own ranking; the answer is not read.
  std::optional<RankList> coalitions;
  model->reqRankList(RankType::coalition, [&coalitions](const RankList& list) { coalitions = list; });
  walk("wait 10\nexpect sent 100015_GC {\"UnionRankType\": 2, \"UnionID\": 2}");
  ASSERT_TRUE(coalitions);
  // The sizes are compared first because the next line reads the front row.
  ASSERT_EQ(coalitions->coalitions.size(), order.size());
  EXPECT_EQ(coalitions->coalitions.front().unionID, 2);
  EXPECT_EQ(coalitions->own.rank, "1");

  // A player is known by server and id together.
  EXPECT_TRUE(model->isOwn(ownArea, userModel::data().userID));
  EXPECT_FALSE(model->isOwn(ownArea + 1, userModel::data().userID)) << "the same id on another server";

  // Claims are made in the claiming phase, so the phase changes before the reply and the request.
  walk("phase claiming");
  walk(R"(reply 100005_GC {"info": [1, [[1, 4, 0, 3000], [10, 5, 0, 1]]]})");
  model->reqRankAward(RankType::coalition, {});
  walk("wait 10\nexpect sent 100005_GC {\"rewardType\": 1}");
  EXPECT_EQ(model->getAwardStatus(RankType::coalition), ClaimState::claimed);
  EXPECT_EQ(model->rankState(410, 2, Rank()), 0);
}

// The city refresh and the rank reads are seen at the next redraw; what a claim, the settled ranks, a name or
// the defence log changed is heard at once, and the fight's figures once its screens close.
TEST_F(ClashModel, TheScreensHearWhatTheyRedrawOn) {
  auto model = enter();
  const Node owner = stage().add(newGroup());
  // A topic enters the map only when it is announced, so comparing whole maps also catches news
  // that was not expected.
  std::map<Topic, int> heard;
  for (const Topic topic :
       {Topic::hitPoints, Topic::visits, Topic::naming, Topic::defenceNews, Topic::claims, Topic::settlement})
    model->onChange(owner, topic, [&heard, topic] { ++heard[topic]; });
  const auto heardOnly = [&heard](std::map<Topic, int> expected) {
    EXPECT_EQ(heard, expected);
    // Cleared after each comparison, so each step is judged only by its own news.
    heard.clear();
  };
  model->reqRefreshCity();
  model->reqRank({});
  walk("wait 20");
  heardOnly({});
  model->reqSettledRanks({});
  walk("wait 10");
  heardOnly({{Topic::settlement, 1}});
  walk(R"(reply 100005_GC {"info": [1, [[1, 4, 0, 3000]]]})");
  model->reqRankAward(RankType::personal, {});
  walk("wait 10");
  heardOnly({{Topic::claims, 1}});
  // Reading the defence log clears the unread count and announces that. A count above 0 is set
  // first so that there is something to clear.
  model->clash.infoProve.unread = 3;
  model->reqVisit({});
  walk("wait 10");
  heardOnly({{Topic::defenceNews, 1}});
  EXPECT_EQ(model->clash.infoProve.unread, 0);
  walk(R"(reply 100003_GC {"info": [4, [[1, 21], [2, 22]]]})");
  model->reqSetName(4, {});
  walk("wait 10");
  heardOnly({{Topic::naming, 1}});
  model->tellHitPoints();
  heardOnly({{Topic::hitPoints, 1}});
  // Closing a visit announces the hit points too, so screens that show them are redrawn without a
  // second call.
  model->tellVisitOver();
  heardOnly({{Topic::hitPoints, 1}, {Topic::visits, 1}});
}

TEST_F(ClashModel, CityDetailsMarkTheEliminated) {
  auto model = enter();
  const int64_t area = model->cityOf({3, 2})->areaType;
  // The answer gives the city's hit points and then its players. The first of the two is marked as
  // eliminated, the second can still be challenged.
  walk(R"(reply 100016_GC {"info": [1200, [["甲", 36001, 3, 10, 90, 1], ["乙", 36002, 1, 0, 90, 0]]]})");
  model->reqCityDetails({3, 2}, {});
  walk("wait 10");
  EXPECT_EQ(model->cityOf({3, 2})->hp, 1200);
  EXPECT_EQ(model->isGameOver(36001, area), "对方已被淘汰，无法进行挑战");
  EXPECT_EQ(model->isGameOver(36002, area), "");
  EXPECT_EQ(model->getDetailsList().second, 1);
  // The hit points still follow this answer; only the list of players is empty.
  walk(R"(reply 100016_GC {"info": [1100, []]})");
  model->reqCityDetails({3, 2}, {});
  walk("wait 10");
  EXPECT_EQ(model->cityOf({3, 2})->hp, 1100);
  EXPECT_EQ(model->isGameOver(36001, area), "对方已被淘汰，无法进行挑战") << "an empty list keeps the marks";
}

TEST_F(ClashModel, ASearchReadsTheWarsOwnPositions) {
  auto model = enter();
  constexpr int64_t foe = 36307, foeArea = 3;
  // The third argument marks the search as a chase, which the request carries as isChase 1.
  model->reqEnemy(foe, foeArea, true, {});
  walk("wait 10\nexpect sent 100013_GC {\"goalUserID\": 36307, \"goalAreaType\": 3, \"isChase\": 1}");
  ASSERT_TRUE(model->clash.chaseInfo);
  // {name, figure, office, honour, influence, ...}: not the yamen search's order.
  const Value card = server::playerCard(foe);
  // The expected values come from the server's own card for the same player, so a field read from
  // the wrong position would differ.
  EXPECT_EQ(model->clash.chaseInfo->name, card[2].text());
  EXPECT_EQ(model->clash.chaseInfo->figureID, card[13].asInt());
  EXPECT_EQ(model->clash.chaseInfo->officeLv, card[3].asInt());
  EXPECT_EQ(model->clash.chaseInfo->honorID, card[14].asInt());
  EXPECT_EQ(model->clash.chaseInfo->power, card[5].integer());
}

TEST_F(ClashModel, RecentTargetsKeepTenNewestOnce) {
  auto model = enter();
  // Eleven targets for ten places: the oldest, 30001, drops out, and the newest stands first.
  for (int64_t id = 1; id <= 11; ++id) model->saveStorageDataNumber({30000 + id, "某人", 3});
  std::vector<yamen::RecentTarget> kept = model->getStorageDataNumber();
  ASSERT_EQ(kept.size(), 10u);
  EXPECT_EQ(kept.front().userID, 30011);
  EXPECT_EQ(kept.back().userID, 30002);
  // 30005 is already kept, so saving it again moves it to the front and the list stays at ten.
  model->saveStorageDataNumber({30005, "某人", 3});
  kept = model->getStorageDataNumber();
  EXPECT_EQ(kept.size(), 10u);
  EXPECT_EQ(kept.front().userID, 30005);
  // The list of protected targets is stored apart from the default one, so none of the saves reach
  // it.
  EXPECT_TRUE(model->getStorageDataNumber(TargetList::protect).empty());
}

}  // namespace
}  // namespace unionClash
