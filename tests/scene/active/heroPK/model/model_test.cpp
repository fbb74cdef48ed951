/*
 * Drives HeroPKViewModel against the game's answering server: claim states, the award dot, the
 * worship list, enlisting, exchanges and line-ups. The fixture logs in, moves to the preview and
 * waits for the entry's answer, so tests start with the configuration loaded. Requests are
 * answered only after a wait, and the refusal tests check both that the callback stays uncalled
 * and that the model is unchanged.
 */
#include "gamelib/player/redPoint.hpp"
#include "scene/active/heroPK/model/heroPKViewModel.hpp"
#include "support/gameTest.hpp"

namespace heroPK {
namespace {

class HeroModel : public GameTest {
 protected:
  HeroModel() {
    walk("login\nphase preview");
    model->reqEnter({}, [](const Value&) {});
    walk("wait 100");
  }
  std::shared_ptr<HeroPKViewModel> model = std::make_shared<HeroPKViewModel>();
};

TEST_F(HeroModel, AClaimNeedsAnEntrantASettledUnclaimedListAndARewardedRank) {
  // The qualifier's tiers end at rank 64.
  struct Case {
    bool isPlayer;
    AwardStateRow row;
    int expected;
  };
  // A row is rank, claimed, settled. Only the first case meets every condition and gives 1; the
  // others each break one: a rank past 64, already claimed, not settled, not an entrant, and rank
  // 0, which is no rank.
  for (const Case& c : {Case{true, {64, false, true}, 1},
                        {true, {65, false, true}, 2},
                        {true, {3, true, true}, 2},
                        {true, {3, false, false}, 2},
                        {false, {3, false, true}, 2},
                        {true, {0, false, true}, 2}}) {
    model->isPlayer = c.isPlayer;
    model->awardState[0] = c.row;
    EXPECT_EQ(model->checkInRankByRankType(activeType, 1), c.expected) << c.row.rank << c.row.isClaimed;
  }
  // List numbers start at 1 and awardState at 0, so this row is list 2. Once claimed, its
  // rankState is 0.
  model->awardState[1] = {1, true, true};
  EXPECT_EQ(model->rankState(activeType, 2), 0);
}

TEST_F(HeroModel, ANonEntrantHasNoAwardDotAndLeavesTheRecordAlone) {
  model->isPlayer = false;
  const Value before = RedPoint("heroPKView").cells();
  EXPECT_EQ(model->getRed(), std::make_pair(false, false));
  EXPECT_EQ(RedPoint("heroPKView").cells(), before);
}

TEST_F(HeroModel, ASearchWithoutResultKeepsTheListAndSaysSo) {
  model->reqWorshipList({}, [] {});
  walk("wait 100");
  const size_t shown = model->tWorshipList.size();
  // Guards the later comparison: an empty list would stay unchanged whatever the search did.
  ASSERT_GT(shown, 0u);
  bool isDone = false;
  model->reqWorshipList({3, 999}, [&] { isDone = true; });
  walk("wait 100");
  walk("expect text \"搜索不到该玩家\"");
  EXPECT_FALSE(isDone);
  EXPECT_EQ(model->tWorshipList.size(), shown);
  walk("expect sent 300005_GC {\"queryUserID\": 999, \"queryAreaType\": 3}");
}

TEST_F(HeroModel, WorshipAndEnlistMoveTheGoldAndTheMarks) {
  // Taken by value, so the row outlives later changes to the list.
  const WorshipRow hero = [this] {
    model->reqWorshipList({}, [] {});
    walk("wait 100");
    return model->tWorshipList.front();
  }();
  model->reqWorshipUser(hero.key(), [] {});
  walk("wait 100\nexpect player gold 49800");
  walk(concat("expect sent 300006_GC {\"targetUserID\": ", hero.userID,
              ", \"targetAreaType\": ", hero.areaType, "}"));
  EXPECT_TRUE(model->baseMainInfo.hasWorshipped());
  model->reqEnlist([] {});
  walk("wait 100\nexpect player gold 49500");
  EXPECT_TRUE(model->isPlayer);
  EXPECT_FALSE(model->baseMainInfo.hasWorshipped()) << "enlisting cancels the worship";
}

TEST_F(HeroModel, AnExchangeCountAtTheTopOfTheRangeStaysThere) {
  // One more exchange would overflow a signed 64-bit count; the model must hold it at the maximum.
  model->exchange.times[1] = std::numeric_limits<int64_t>::max();
  // Set before the request, which then gets this answer; its first value, 5, becomes surIntegral.
  walk(R"(reply 201702 {"info": [5, [1, 1, 1]]})");
  model->reqExchangeItem(1, [] {});
  walk("wait 100");
  EXPECT_EQ(model->exchange.times[1], std::numeric_limits<int64_t>::max());
  EXPECT_EQ(model->surIntegral, 5);
}

TEST_F(HeroModel, ARefusedLineUpChangesNothing) {
  model->reqEnlist([] {});
  walk("wait 100");
  walk("reply 300011_GC {\"stat\": -7, \"msg\": \"该场赛事已进入开战倒计时，无法调整派遣\"}");
  bool isDone = false;
  model->reqSendServant({1, 2}, 1, [&] { isDone = true; });
  // The refusal's message is confirmed first; the line-up is then still empty and the callback has
  // not run.
  walk("wait 100\ntap \"确定\"\nwait 200");
  EXPECT_FALSE(isDone);
  EXPECT_TRUE(model->dispatch.lineUp(1).empty());
}

}  // namespace
}  // namespace heroPK
