/*
 * Pins down the rules NewAreaYamenViewModel applies to a visit: the state a player is in, streak
 * targets, award cards, buff prices and the order of servants. The fixture logs in, replaces four
 * server tables with small ones and fills in the win steps. A test then writes straight into the
 * model's data through a shared reference and asks the model for its answer, so the order of
 * writes and questions inside a test matters.
 */
#include <limits>

#include "data/serverData.hpp"
#include "model/queries.hpp"
#include "model/userModel.hpp"
#include "scene/active/newAreaYamen/newAreaYamenViewModel.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

namespace yamen {
namespace {

using newAreaYamen::NewAreaYamenViewModel;

class YamenRules : public GameTest {
 protected:
  YamenRules() {
    walk("login");
    serverData::setTable("yamenCombo", Value::fromJson(R"([{"levelID": 1, "WinTimes": 3},
        {"levelID": 2, "WinTimes": 6}, {"levelID": 3, "WinTimes": 9}])"));
    serverData::setTable("yamenCombo_reward", Value::fromJson(R"({"1": {"levelID": 1,
        "reward": [[2, 13, 0, 1], [2, 14, 0, 1], [2, 10, 0, 1]]}})"));
    // The two price tables differ on purpose, 3 stars against 9 and 500 gold against 900, so a
    // price tells which table it was read from.
    serverData::setTable("yamenBuff_first",
                         Value::fromJson(R"([{"levelID": 1, "buffType": 1, "gold": 0, "star": 3},
        {"levelID": 2, "buffType": 3, "gold": 500, "star": 0}])"));
    serverData::setTable("yamenBuff", Value::fromJson(R"([{"levelID": 1, "buffType": 1, "gold": 0, "star": 9},
        {"levelID": 2, "buffType": 3, "gold": 900, "star": 0}])"));
    data.tWinTimes = {3, 6, 9};
  }

  const std::shared_ptr<NewAreaYamenViewModel> model = std::make_shared<NewAreaYamenViewModel>();
  // A reference into the model, so it must stay declared after it: members are initialised in
  // order of declaration.
  YamenData& data = model->data;
};

TEST_F(YamenRules, TheFirstRuleThatHoldsGivesTheState) {
  const int64_t now = timelib::getCurTime();
  struct Case {
    bool haveAccept;
    int fightTimes, propTimes;
    int64_t nextFightTime;
    int myServantID;
    VisitState state;
  };
  using enum VisitState;
  // Rows break several rules at once to show which one wins. The first has a visit under way, nine
  // fights, a running cooldown and no servant, and still reads as running. A next fight time equal
  // to now still cools; one second earlier is over.
  const Case cases[] = {{true, 9, 0, now + 60, -1, running},
                        {false, 6, 2, 0, 5, noneLeft},
                        {false, 4, 2, now + 60, 5, extraOnly},
                        {false, 4, 0, 0, 5, noneLeft},
                        {false, 1, 0, now, 5, cooling},
                        {false, 1, 0, now - 1, -1, noServant},
                        {false, 1, 0, now - 1, 5, ready},
                        // Damaged answers at the ends of the range.
                        {false, 4, std::numeric_limits<int>::max(), 0, 5, extraOnly},
                        {false, 1, 0, std::numeric_limits<int64_t>::min(), 5, ready}};
  for (const Case& c : cases) {
    data.haveAccept = c.haveAccept;
    data.fightTimes = c.fightTimes;
    data.propTimes = c.propTimes;
    data.nextFightTime = c.nextFightTime;
    data.myServantID = c.myServantID;
    EXPECT_EQ(model->getState(), c.state) << c.fightTimes << " " << c.nextFightTime;
  }
  data.fightType = FightType::extraArrest;
  EXPECT_EQ(model->getHaveAccept(), "门客缉捕中");
  data.fightType = FightType::none;
  EXPECT_EQ(model->getHaveAccept(), "");
}

TEST_F(YamenRules, StreakTargetsAndHintsFollowTheSteps) {
  // No kills aims at the last step, 9. After that the target is the first step not below the
  // kills, so 3 stays at 3 and 4 moves to 6; past the last step it stays at 9.
  for (const auto& [kills, target] : {std::pair{0, 9}, {1, 3}, {3, 3}, {4, 6}, {7, 9}, {10, 9}})
    EXPECT_EQ(model->getCurNeedWinNum(kills), target) << kills;
  // The hint needs a target within the roster: with 5 servants, 3 kills aim at 3 and show it,
  // while 4 kills aim at 6 and hide it.
  data.fightInfo.enemyInfo.servantNum = 5;
  for (const auto& [kills, isShown] : {std::pair{3, true}, {4, false}, {10, false}})
    EXPECT_EQ(model->isShowHint(kills), isShown) << kills;
  data.fightInfo.enemyInfo.servantNum = 2;
  for (const int kills : {1, 2}) EXPECT_FALSE(model->isShowHint(kills)) << "a roster short of the first step";
  EXPECT_TRUE(model->isShowHint(0)) << "0 before the first step is not below no kills";
  data.fightInfo.enemyInfo.servantNum = 12;
  EXPECT_TRUE(model->isShowHint(7));
}

TEST_F(YamenRules, DecoysRepeatOnlyOnceTheirPoolIsSpent) {
  // Six cards are the real award first and five decoys from a pool of three. The first three
  // decoys use up the pool, so the last two must repeat, yet still differ from each other.
  data.tAward = Award::gold(88);
  const Awards cards = model->getAwardTable(3);
  ASSERT_EQ(cards.size(), 6u);
  EXPECT_EQ(cards[0].amount, 88);
  std::set<int> firstThree{cards[1].id, cards[2].id, cards[3].id};
  EXPECT_EQ(firstThree, (std::set<int>{10, 13, 14}));
  EXPECT_NE(cards[4].id, cards[5].id);
  EXPECT_TRUE(firstThree.contains(cards[4].id) && firstThree.contains(cards[5].id));
}

TEST_F(YamenRules, AHurtExclamationNeverComesTwiceInARow) {
  std::string last = model->getHurtText();
  std::set<std::string> seen{last};
  // With ten texts, 200 draws make it practically certain that all of them turn up.
  for (int i = 0; i < 200; ++i) {
    const std::string next = model->getHurtText();
    EXPECT_NE(next, last);
    seen.insert(next);
    last = next;
  }
  EXPECT_EQ(seen.size(), 10u);
}

TEST_F(YamenRules, BuffsArePricedFromTheFirstTableUntilAServantFalls) {
  data.fightInfo.myInfo.buff = {{BuffType::attack, 10}, {BuffType::hitPoints, 30}};
  userModel::data().star = 3;
  // Stars and gold match the first table's prices exactly, so these checks also cover the
  // boundary; 499 gold below is one short.
  userModel::data().gold = 500;
  EXPECT_EQ(model->getTempAttribute(1).at(0).star, 3);
  EXPECT_EQ(model->getTempAttribute(2, true).at(0).gold, 900) << "the one-key fight prices from the second";
  EXPECT_EQ(model->buffEnough(1), true);
  EXPECT_EQ(model->buffEnough(2), true) << "exactly the gold";
  EXPECT_EQ(model->buffEnough(3), std::nullopt) << "no such level";
  userModel::data().gold = 499;
  EXPECT_EQ(model->buffEnough(2), false);

  data.fightInfo.enemyInfo.deadServantNum = 1;
  EXPECT_EQ(model->getTempAttribute(1).at(0).star, 9);
  EXPECT_EQ(model->buffEnough(1), false);
}

TEST_F(YamenRules, ProtectionsTakeAnyServantAndVisitsOnlyVeterans) {
  const auto ids = [](const std::vector<Servant*>& servants) {
    std::vector<int> read;
    for (const Servant* servant : servants) read.push_back(servant->servantID);
    return read;
  };
  const std::vector<int> before = ids(model->getServantOrder());
  ASSERT_GE(before.size(), 2u);
  for (const int id : before) EXPECT_GE(userModel::servant(id)->lv, 60);
  EXPECT_GT(ids(model->getServantProtect()).size(), before.size()) << "servants below level 60 protect too";

  // A servant that has fought moves to the back of the visiting order rather than out of it; one
  // already protecting does the same in the protect order.
  data.hadFightList = {before.front()};
  EXPECT_EQ(ids(model->getServantOrder()).back(), before.front());
  EXPECT_EQ(model->isBattle(), std::set<int>{before.front()});
  const int protecting = ids(model->getServantProtect()).front();
  data.protectInfo = {{protecting, "谢听澜", 3}};
  EXPECT_EQ(ids(model->getServantProtect()).back(), protecting);
}

}  // namespace
}  // namespace yamen
