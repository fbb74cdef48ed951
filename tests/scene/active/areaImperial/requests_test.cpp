/*
 * Sends the dig's requests against scripted answers and checks what the view model, the player's
 * holdings and the fight make of them. Each test sets a reply with answer(), calls the request and
 * lets settle() bring the answer in before it asserts anything. Two models stand side by side
 * because the two releases read some answers differently. Holdings are shared through userModel,
 * so a change made through one model is seen in tests of the other's effect.
 */
#include "data/runtimeData.hpp"
#include "model/userModel.hpp"
#include "scene/active/areaImperial/areaImperialViewModel.hpp"
#include "scene/shared/boss/fightParts.hpp"
#include "support/gameTest.hpp"

namespace areaImperial {
namespace {

// Each request answered as the test says, with what the model makes of it.
class AreaImperialRequests : public GameTest {
 protected:
  AreaImperialRequests() { walk("login"); }

  void answer(const std::string& code, const std::string& json) { walk("reply " + code + " " + json); }
  void settle() { walk("wait 50"); }

  // The releases ask under different codes, 0801 with _RC for the first and 1801 with _GC for the
  // second, so a reply only reaches the model whose code it carries.
  std::shared_ptr<AreaImperialViewModel> first = std::make_shared<AreaImperialViewModel>(firstRelease);
  std::shared_ptr<AreaImperialViewModel> second = std::make_shared<AreaImperialViewModel>(secondRelease);
  int calls = 0;
  Callback counted = [this] { ++calls; };
};

// An opening that brings the entry's answers without the requests maps them as the requests do: the event's
// row, then, for a holder of its voucher, the dig's own entry.
TEST_F(AreaImperialRequests, AnOpeningWithoutTheRequestsMapsItsEntryData) {
  // The voucher has to be held before the mapping, or the dig's own entry would be passed over.
  userModel::award({Award::prop(2311)});
  first->mapEntered(Value::fromJson(
      R"([{"rankInfo": [[402, [1, 0], 2311]]}, {"info": [0, 7, 0, 3, 0, 9, 2, 40], "refresh": []}])"));
  EXPECT_TRUE(first->isPlayer());
  EXPECT_EQ(first->propId, 2311);
  // The flags [1, 0] are the area's award and then the personal one: a claimed award gives state
  // 0, an unclaimed one 1.
  EXPECT_EQ(first->rankState(0, int(boss::RankKind::server), {}), 0) << "the area's award is claimed";
  EXPECT_EQ(first->rankState(0, int(boss::RankKind::personal), {}), 1);
  EXPECT_FALSE(first->tiers(boss::RankKind::personal).empty());
  // From info: 7 digs in the second place, 3 charms in the fourth and 9 layers in the sixth.
  EXPECT_EQ(first->status.digsLeft, 7);
  EXPECT_EQ(first->status.layers, 9);
  EXPECT_EQ(first->qiangHuaTimes, 3);
}

TEST_F(AreaImperialRequests, CharmsStopAtTwentyAndEveryPurchaseCounts) {
  // The answer holds the gold left, the awards and the number of charms. The 25 is held at 20,
  // while the gold is taken as sent.
  answer("080110_RC", R"({"info": [4900, [], 25]})");
  first->reqShopBuy(1, 50, counted);
  settle();
  EXPECT_EQ(first->qiangHuaTimes, 20);
  EXPECT_EQ(userModel::data().gold, 4900);
  answer("080110_RC", R"({"info": [4800, [], 21]})");
  first->reqShopBuy(1, 100, counted);
  settle();
  EXPECT_EQ(first->getBuyPropNum(1), 2) << "one row of two, from none";
  const int64_t keys = userModel::propNumber(2311);
  // A pack brings its content in the answer's second place, and that has to reach the holdings at
  // once.
  answer("080110_RC", R"({"info": [4700, [[2, 2311, 0, 1]], 20]})");
  first->reqShopBuy(2, 100, counted);
  settle();
  EXPECT_EQ(userModel::propNumber(2311), keys + 1);
  EXPECT_EQ(first->getBuyPropNum(2), 1) << "a pack counts before the next shop answer";
  EXPECT_EQ(calls, 3);
}

// The time from which digs regain holds within the clock's range, so that the regain's sum cannot overflow.
TEST_F(AreaImperialRequests, TheRegainTimeHoldsWithinTheClock) {
  answer("080111_RC", R"({"info": [0, 9223372036854775807, 1, 100]})");
  first->reqBuyShovel(counted);
  settle();
  EXPECT_EQ(first->status.nextExploreTime, ActivityTime::latestSecond);
  // The other end of the range: a time below zero is held at 0.
  answer("080111_RC", R"({"info": [0, -9223372036854775808, 1, 100]})");
  first->reqBuyShovel(counted);
  settle();
  EXPECT_EQ(first->status.nextExploreTime, 0);
  EXPECT_EQ(calls, 2);
}

TEST_F(AreaImperialRequests, TheShopStateSetsGoldInTheFirstReleaseOnly) {
  // In the first release info holds the points, the gold and the charms; exchange pairs an article
  // with the number already taken.
  answer("080108_RC", R"({"info": [250, 900, 3], "buy": [[2, 1]], "exchange": [[4, 2]]})");
  first->reqActivityShop(counted);
  settle();
  EXPECT_EQ(userModel::data().gold, 900);
  EXPECT_EQ(first->points(), 250);
  EXPECT_EQ(first->getExchangeNum(4), 2);
  // The second release also has a figure in the second place, but this 5 is not gold, so the 900
  // set above must stay.
  answer("180108_GC", R"({"info": [100, 5, 7], "buy": [], "exchange": []})");
  second->reqActivityShop(counted);
  settle();
  EXPECT_EQ(userModel::data().gold, 900);
  EXPECT_EQ(second->qiangHuaTimes, 7) << "as sent, above twenty too";
}

TEST_F(AreaImperialRequests, ADigAddsItsRowAndTellsAnAllysBlock) {
  // The answer names the block's content, who took it and from which server, and the digs left,
  // but not the position; the row takes that from the request.
  answer("080102_RC", R"({"info": [3, 0, "林婉儿", 4, 1781400000, 2, 8801, 6]})");
  first->reqShovelMining({4, 9}, counted);
  settle();
  const std::optional<GridRow> row = isExistOpen(first->gridData, 4, 9);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->content, 3);
  EXPECT_EQ(row->takerArea, 6);
  EXPECT_TRUE(first->wasAllyDug);
  EXPECT_EQ(first->status.digsLeft, 4);
  EXPECT_EQ(first->status.bought, 2);
  EXPECT_EQ(first->status.nextExploreTime, 1781400000);
}

TEST_F(AreaImperialRequests, AKillIsThePlayersOnlyWithTheSameIdOnTheSameServer) {
  const int64_t me = userModel::data().userID;
  const int64_t area = runtimeData::data().areaType;
  // Same id, next server: the guardian is dead, but the kill belongs to someone else.
  answer("080104_RC", concat(R"({"info": [2, 0, )", me, R"(, "我", 3, )", area + 1,
                             R"(], "servant": [[24, 1, 1]], "rank": []})"));
  first->reqJoinFight({1, 0}, counted);
  settle();
  EXPECT_TRUE(first->fight().isDead());
  EXPECT_FALSE(first->fight().isMyKill) << "another server's player of that id";
  // Now only the server differs from the answer before, so it alone decides whose kill it is.
  answer("080104_RC", concat(R"({"info": [2, 0, )", me, R"(, "我", 3, )", area,
                             R"(], "servant": [[24, 1, 0]], "rank": []})"));
  first->reqJoinFight({1, 0}, counted);
  settle();
  EXPECT_TRUE(first->fight().isMyKill);
}

TEST_F(AreaImperialRequests, TheKillAwardIsOwedUntilThePanelHasGone) {
  const int64_t me = userModel::data().userID;
  const int64_t area = runtimeData::data().areaType;
  const int64_t keys = userModel::propNumber(2312);
  // The npc row names the player as the one who struck the last blow, on the player's own server,
  // and that is what makes the kill award due.
  answer("080105_RC", concat(R"({"info": [120, [2, 2312, 0, 3]], "rank": [], "npc": [2, 0, )", me,
                             R"(, "我", 4, )", area, "]}"));
  // Starts as refused so that a callback that never runs cannot pass for a fight.
  boss::FightReply reply = boss::FightReply::refused;
  first->reqStartFight(24, [&reply](boss::FightReply got) { reply = got; });
  settle();
  EXPECT_EQ(reply, boss::FightReply::fought);
  ASSERT_TRUE(first->fight().killAward);
  EXPECT_EQ(first->fight().killAward->bonus, 300) << "the guardian's struckScore";
  const boss::ResultGains gains = boss::resultGains(first->fight(), true);
  // Adding the bonus of 300 to the 120 would count the kill twice.
  EXPECT_EQ(gains.score, 120) << "the result shows the answer's score, which counts the kill's";
  EXPECT_EQ(gains.points, 120);
  // The three props are held back as owed and only reach the holdings with the release below.
  EXPECT_EQ(userModel::propNumber(2312), keys);
  first->owed.release();
  EXPECT_EQ(userModel::propNumber(2312), keys + 3);
}

TEST_F(AreaImperialRequests, AWelfareAnswerChangesNoFight) {
  // The answer carries only the welfare and no info, so there is no fight to read: the score stays
  // 0 and the servant remains free.
  answer("180105_GC", R"({"welfare": []})");
  boss::FightReply reply = boss::FightReply::refused;
  second->reqStartFight(24, [&reply](boss::FightReply got) { reply = got; });
  settle();
  EXPECT_EQ(reply, boss::FightReply::welfareChanged);
  EXPECT_EQ(second->fight().score, 0);
  EXPECT_EQ(second->servantOrder().front().state, boss::ServantState::free);
}

TEST_F(AreaImperialRequests, AChestTakenFirstKeepsTheKey) {
  const int64_t keys = userModel::propNumber(71);
  // The list of awards is empty and another player is named: the chest counts as open, but the key
  // is not spent.
  answer("080103_RC", R"({"info": [[], 36077, "谢清和", 2]})");
  first->reqOpenCowry({1, 1}, 8, 71, counted);
  settle();
  EXPECT_EQ(userModel::propNumber(71), keys);
  EXPECT_TRUE(first->isOpenBox({1, 1}));
  // Finding the name at position 0 tests only the start of the text; what follows the bracket is
  // left open.
  EXPECT_EQ(first->playerInfo.rfind("谢清和(", 0), 0u);
}

TEST_F(AreaImperialRequests, TheOwnServerRanksByScoreThenTieBreak) {
  const int64_t area = runtimeData::data().areaType;
  // Each row holds a server, its score and a tie-break. Server 7 leads with 300; the own server
  // and server 9 both have 100, and the smaller tie-break, 3 against 5, puts the own server
  // second. Server 7 sends no tie-break at all, which must not upset the order.
  answer("080112_RC",
         concat(R"({"info": [5, 640], "score": [[9, 100, 5], [)", area, R"(, 100, 3], [7, 300]]})"));
  // Before the list has been asked for there is no rank, and the state says so with 2.
  EXPECT_EQ(first->checkInRankByRankType(0, int(boss::RankKind::personal), {}), 2) << "暂无名次";
  first->reqEnterAwardList(counted);
  settle();
  EXPECT_EQ(first->ownRank(boss::RankKind::server), Rank(2));
  // The personal rank is the first figure of info, independent of the servers' scores.
  EXPECT_EQ(first->ownRank(boss::RankKind::personal), Rank(5));
  EXPECT_EQ(first->getRed(), 0) << "before the settlement has ended";
}

TEST_F(AreaImperialRequests, ARankListTakesItsKindOnlyWithItsAnswer) {
  answer("080106_RC", R"({"rank": [], "myRank": []})");
  // One accepted answer sets the kind to personal, so that a change by the refused requests below
  // would show.
  first->reqRankList(boss::RankKind::personal, [](const boss::RankList&) {});
  settle();
  ASSERT_EQ(first->rankType, boss::RankKind::personal);
  for (const char* refusal : {R"({"stat": 0, "msg": "请求失败"})", R"({"stat": -7, "msg": "活动已结束"})"}) {
    answer("080106_RC", refusal);
    first->reqRankList(boss::RankKind::server, [](const boss::RankList&) { FAIL() << "refused"; });
    // The message is closed before the next round, so that each refusal is met with its own.
    walk("wait 50\ntap \"确定\"\nwait 50");
    EXPECT_EQ(first->rankType, boss::RankKind::personal) << refusal;
  }
}

}  // namespace
}  // namespace areaImperial
