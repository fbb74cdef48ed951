/*
 * Drives the event's view model through its requests and checks what each answer leaves behind. A
 * test queues a reply for a code, calls the request and waits; only then does it read the model,
 * the shared user data or the callback's result. The two releases use different codes, and their
 * shop answers are laid out differently. User data and the analytics log are shared state, so
 * several checks compare against a value read beforehand.
 */
#include "data/runtimeData.hpp"
#include "model/userModel.hpp"
#include "scene/active/areaRootDemon/areaRootDemonViewModel.hpp"
#include "scene/active/areaRootDemon/rules.hpp"
#include "server/analytics.hpp"
#include "support/gameTest.hpp"

namespace areaRootDemon {
namespace {

// Each request answered as the test says, with what the model makes of it.
class AreaRootDemonRequests : public GameTest {
 protected:
  AreaRootDemonRequests() { walk("login"); }

  // The reply must be queued before the request that it answers.
  void answer(const std::string& code, const std::string& json) { walk("reply " + code + " " + json); }
  void settle() { walk("wait 50"); }
  // The log may already hold records from earlier steps, so callers compare two counts instead of
  // expecting a fixed one.
  static size_t propsLogged() {
    return size_t(std::ranges::count_if(server::analytics(), [](const server::LogRecord& record) {
      return record.path.ends_with("/item_consume");
    }));
  }

  std::shared_ptr<AreaRootDemonViewModel> first = std::make_shared<AreaRootDemonViewModel>(firstRelease);
  std::shared_ptr<AreaRootDemonViewModel> second = std::make_shared<AreaRootDemonViewModel>(secondRelease);
  int calls = 0;
  Callback counted = [this] { ++calls; };
};

// An opening that brings the entry's answers without the requests maps them as the requests do: the event's
// row, then, for a holder of its voucher, the event's own entry.
TEST_F(AreaRootDemonRequests, AnOpeningWithoutTheRequestsMapsItsEntryData) {
  userModel::award({Award::prop(2311)});
  // In rankInfo the pair holds the claim flags, server first and personal second. A flag of 1
  // means claimed and reads as state 0; a flag of 0 reads as state 1.
  first->mapEntered(Value::fromJson(
      R"([{"info": [""], "rankInfo": [[401, [0, 1], 2311]]}, {"info": [1700000000, 0, 3, [0, 0, 5]]}])"));
  EXPECT_TRUE(first->isPlayer());
  EXPECT_EQ(first->rankState(0, int(boss::RankKind::personal), {}), 0) << "the personal award is claimed";
  EXPECT_EQ(first->timeRefresh, 1700000000);
  EXPECT_EQ(first->qiangHuaTimes, 3);
}

TEST_F(AreaRootDemonRequests, TheShopAnswersOfTheTwoReleasesPlaceGoldAndCharmsApart) {
  answer("070101_RC", R"({"info": [250, 900, 3], "buy": [[2, 4]], "exchange": [[5, 2]]})");
  first->reqActivityShop(counted);
  settle();
  EXPECT_EQ(first->points(), 250);
  EXPECT_EQ(userModel::data().gold, 900);
  EXPECT_EQ(first->qiangHuaTimes, 3);
  EXPECT_EQ(first->getBuyPropNum(2), 4);
  EXPECT_EQ(first->getExchangeNum(5), 2);

  // The first release sends points, gold and charms, the second only points and charms. Read by
  // the first layout, the 3 here would become the player's gold.
  answer("170001_GC", R"({"info": [250, 3], "buy": [], "exchange": []})");
  second->reqActivityShop(counted);
  settle();
  EXPECT_EQ(second->points(), 250);
  EXPECT_EQ(second->qiangHuaTimes, 3);
  EXPECT_EQ(userModel::data().gold, 900) << "the second release leaves the gold";
  EXPECT_EQ(calls, 2);
}

TEST_F(AreaRootDemonRequests, EveryPurchaseCountsAtOnceAndTheCharmsStopAtTwenty) {
  answer("070101_RC", R"({"info": [0, 5000, 0], "buy": [[2, 4]], "exchange": []})");
  first->reqActivityShop({});
  settle();
  // This info holds the gold left, the awards and the day's charms. The 21 is cut to 20, and the
  // pack's count rises by one without a new shop answer.
  answer("070103_RC", R"({"info": [4900, [[1, 18, 0, 1]], 21]})");
  first->reqShopBuy(1, 100, {});
  settle();
  EXPECT_EQ(first->qiangHuaTimes, 20);
  EXPECT_EQ(first->getBuyPropNum(1), 1);
  EXPECT_EQ(userModel::data().gold, 4900);

  const int64_t keys = userModel::propNumber(2301);
  // Pack 2 stood at 4 from the shop answer, so this purchase makes it 5. Its award goes to the
  // user's props as one more 2301.
  answer("070103_RC", R"({"info": [4850, [[2, 2301, 0, 1]], 20]})");
  first->reqShopBuy(2, 50, {});
  settle();
  EXPECT_EQ(userModel::propNumber(2301), keys + 1);
  EXPECT_EQ(first->getBuyPropNum(2), 5) << "a pack counts before the next shop answer";
  EXPECT_EQ(first->qiangHuaTimes, 20);
}

TEST_F(AreaRootDemonRequests, AChestThatAnotherOpenedSpendsNoKey) {
  userModel::data().props[2303].number = 1;
  // The text in "open" says that someone else was first. The key and the log stay as they were,
  // but the counts in info and the notices are still taken over.
  answer("070107_RC",
         R"({"reward": [[2, 30, 0, 1]], "open": ["该宝箱已被苏清婉开启"], "info": [3, 100, 0, 6], )"
         R"("tNotice": [["苏清婉", 0, 8, [[2, 30, 0, 1]], 4]], "npc": []})");
  const size_t logged = propsLogged();
  first->reqOpenCowry(9, 2303, counted);
  settle();
  EXPECT_EQ(first->playerInfo, "该宝箱已被苏清婉开启");
  EXPECT_EQ(propsLogged(), logged) << "no key was spent";
  EXPECT_EQ(userModel::propNumber(2303), 1);
  EXPECT_EQ(first->exploreTime, 3);
  EXPECT_EQ(first->allianceCurNum, 6);
  ASSERT_EQ(first->notices.size(), 1u);
  EXPECT_EQ(first->notices[0].area, 4);

  const int64_t chests = userModel::propNumber(30);
  answer("070107_RC",
         R"({"reward": [[2, 30, 0, 1]], "open": [""], "info": [3, 100, 0, 5], "tNotice": [], "npc": []})");
  // This time the key goes from 1 to 0, one prop 30 arrives and one consume record is written.
  first->reqOpenCowry(9, 2303, counted);
  settle();
  EXPECT_EQ(userModel::propNumber(2303), 0);
  EXPECT_EQ(userModel::propNumber(30), chests + 1);
  EXPECT_EQ(propsLogged(), logged + 1);
  EXPECT_EQ(calls, 2);
}

TEST_F(AreaRootDemonRequests, ServerRanksGoByScoreThenKeyAndTheOwnRowFollowsThem) {
  runtimeData::data().areaType = 7;
  // The own rank and score come from the sorted rows, not from the zeros in myRank: area 7 ties
  // with area 5 at 100, its key 20 is lower than 30, and so it stands second.
  answer("070111_RC", R"({"rank": [[5, 100, 30], [7, 100, 20], [9, 120, 50]], "myRank": [0, 7, 0]})");
  std::optional<boss::RankList> list;
  first->reqRankList(boss::RankKind::server, [&list](const boss::RankList& got) { list = got; });
  settle();
  ASSERT_TRUE(list);
  ASSERT_EQ(list->rows.size(), 3u);
  EXPECT_EQ((std::vector{list->rows[0].key.area, list->rows[1].key.area, list->rows[2].key.area}),
            (std::vector<int64_t>{9, 7, 5}));
  EXPECT_EQ(list->ownRank, Rank(2));
  EXPECT_EQ(list->ownScore, 100);

  // For players the own standing is read from myRank as rank and score, even though the own row is
  // not in the list. A row has the area first and the user last, while PlayerKey takes the user
  // first.
  answer("070111_RC", R"({"rank": [[3, "苏清婉", "", 900, 30001]], "myRank": [12, 340]})");
  first->reqRankList(boss::RankKind::personal, [&list](const boss::RankList& got) { list = got; });
  settle();
  EXPECT_EQ(list->ownRank, Rank(12));
  EXPECT_EQ(list->ownScore, 340);
  EXPECT_EQ(first->myRankListInfo.score, 340);
  EXPECT_EQ(list->rows.at(0).key, (team::PlayerKey{30001, 3}));
}

TEST_F(AreaRootDemonRequests, ChangedWelfareStopsTheFightAndAClaimMarksItsKind) {
  // Something must be in the map, or the check that it was emptied would prove nothing.
  userModel::data().servantFightAdd[1] = 0.5;
  answer("170009_GC", R"({"welfare": []})");
  std::optional<boss::FightReply> reply;
  second->reqFight(1, [&reply](boss::FightReply got) { reply = got; });
  settle();
  EXPECT_EQ(reply, boss::FightReply::welfareChanged);
  EXPECT_TRUE(userModel::data().servantFightAdd.empty());
  EXPECT_EQ(second->fight().enemyID, 0) << "the fight record stays";

  // A refusal brings up a dialog, which the script confirms before the reply is checked.
  answer("170009_GC", R"({"stat": 0, "msg": "门客状态异常"})");
  second->reqFight(1, [&reply](boss::FightReply got) { reply = got; });
  walk("wait 50\ntap \"确定\"");
  EXPECT_EQ(reply, boss::FightReply::refused);

  answer("200501", R"({"reward": [[1, 4, 0, 300]]})");
  // Kind 1 is the server award and kind 2 the personal one; claiming the first must leave the
  // second claimable.
  EXPECT_EQ(second->rankState(413, 1, {}), 1);
  second->reqClaim(boss::RankKind::server, [](const Awards&) {});
  settle();
  EXPECT_EQ(second->rankState(413, 1, {}), 0);
  EXPECT_EQ(second->rankState(413, 2, {}), 1);
  EXPECT_EQ(second->tReward.size(), 1u);
}

// Counts and times at the ends of their range hold where they are read, so that the cool-down, the price of
// the next explore and the shared list's hold cannot overflow.
TEST_F(AreaRootDemonRequests, DamagedCountsAndTimesHoldWhereTheyAreRead) {
  // The largest count is held at 2147483647, and the negative time becomes 0. The price is
  // (2147483647 + 1) * 10 = 21474836480, which needs 64 bits.
  answer("070105_RC",
         R"({"npc": [0], "info": [9223372036854775807, -9223372036854775808, 9223372036854775807]})");
  first->reqExplore(counted);
  settle();
  EXPECT_EQ(first->exploreTime, 2147483647);
  EXPECT_EQ(first->nextExploreTime, 0);
  EXPECT_EQ(first->buyExploreTimes, 2147483647);
  EXPECT_EQ(explorePrice(first->buyExploreTimes), 21474836480);
  userModel::award({Award::prop(2311)});
  first->mapEntered(Value::fromJson(
      R"([{"info": [""], "rankInfo": [[401, [0, 1], 2311]]}, {"info": [9223372036854775807, 0, 3, [0, 0, 5]]}])"));
  EXPECT_EQ(first->timeRefresh, ActivityTime::latestSecond);
}

// No reply is queued here, so the steps depend on each other: exploring must find an enemy,
// joining opens the fight with it, and only a servant that has fought can be restored.
TEST_F(AreaRootDemonRequests, ARestoredServantIsUsedUpOnceItHasFoughtAgain) {
  first->reqEnterFight(1, {});
  first->reqExplore({});
  settle();
  ASSERT_EQ(first->exploreInfo.npcType, Found::enemy);
  first->reqJoinFight(first->exploreInfo.npcID, first->exploreInfo.npcIndex, {});
  settle();
  // A servant with no turn in the order reads as free.
  const auto stateOf24 = [this] {
    for (const boss::ServantTurn& turn : first->servantOrder()) {
      if (turn.servantID == 24) return turn.state;
    }
    return boss::ServantState::free;
  };
  const auto fightWith24 = [this] {
    first->reqStartFight(24, [](boss::FightReply) {});
    settle();
  };
  fightWith24();
  EXPECT_EQ(stateOf24(), boss::ServantState::restorable);
  first->reqRestore(24, {});
  settle();
  EXPECT_EQ(stateOf24(), boss::ServantState::free);
  fightWith24();
  EXPECT_EQ(stateOf24(), boss::ServantState::usedUp) << "two fights are the day's share";
}

}  // namespace
}  // namespace areaRootDemon
