/*
 * Tests the rules of the war's view model on hand-made data, without asking a server. The fixture
 * builds a schedule around the current time; tests then feed standings as JSON or write fields of
 * the data directly, and read the answers back. Many answers depend on the clock as well as on the
 * data, so tests move it with walk and compute the step from the same start time the schedule was
 * built on. The schedule has to exist before that, which is why the constructor fills it.
 */
#include <limits>

#include "data/serverData.hpp"
#include "data/storageData.hpp"
#include "model/userModel.hpp"
#include "scene/active/war/model/warViewModel.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

namespace war {
namespace {

// In seconds, the unit of both timelib's current time and the clock steps.
constexpr int64_t hour = 3600;

class WarModel : public GameTest {
 protected:
  WarModel() {
    // Read once, so that the races and the later clock steps count from the same second.
    now = timelib::getCurTime();
    // Two promotion races, a rest, then the 8, 4 and final races; N = 8, lock 30 minutes.
    std::vector<Race> table;
    // Races 1 and 2 start 1 and 2 hours from now.
    for (int i = 0; i < 2; ++i) table.push_back({i + 1, RaceType::promotion, now + (i + 1) * hour, 100});
    // Races 3, 4 and 5 start 5, 6 and 7 hours from now. Their ids continue from the promotion
    // races, which the lookup of a following race relies on.
    for (int i = 0; i < 3; ++i) table.push_back({i + 3, RaceType::knockout, now + (5 + i) * hour, 200});
    // aEnd lies 9 hours ahead, the start of the final at 7 hours plus the 2 hours of computeTime.
    const ActivityTime time{.iStart = now - hour,
                            .aStart = now - hour / 2,
                            .aEnd = now + 9 * hour,
                            .computeTime = 2 * hour,
                            .iEnd = now + 12 * hour};
    model->data.schedule =
        Schedule::build(time, {.admireGold = 500, .lockMinutes = 30, .finalists = 8}, table);
    // Rank 4 lies inside both tables and rank 11 outside both, which the award tests use.
    model->data.perAward = {{.min = 1, .max = 1}, {.min = 2, .max = 10}};
    model->data.aliAward = {{.min = 1, .max = 8}};
  }

  // Maps the JSON at once, so the caller can check the model on its next line without waiting.
  void enter(const char* json) { model->mapStandings(Value::fromJson(json)); }

  int64_t now = 0;
  // Built by its initializer, ahead of the constructor body that fills its schedule.
  const std::shared_ptr<WarViewModel> model = std::make_shared<WarViewModel>();
};

TEST_F(WarModel, AlliancesAreKeyedByServerAndId) {
  // Written one after the other, "1" "23" and "12" "3" would be one key.
  enter(R"({"allianceRank": [[1, "龙吟虎啸", 10, 2, 23], [12, "醉月楼", 9, 2, 3], [5, "听雨轩", 8, 1, 23]],
            "myAllianceRank": [7, "青云阁", 1, 5, 0, 0, 1]})");
  // A row starts with the server and ends with the alliance id, while the call takes the id first:
  // id 23 exists on servers 1 and 5 and gives two different names.
  EXPECT_EQ(model->getDetailName(23, 1, "?"), "龙吟虎啸");
  EXPECT_EQ(model->getDetailName(3, 12, "?"), "醉月楼");
  EXPECT_EQ(model->getDetailName(23, 5, "?"), "听雨轩");
  EXPECT_EQ(model->getDetailName(3, 1, "?"), "?") << "a missing pair does not fall back to the id alone";
  // The id -999 marks a bye and gets its own word, although server 1 has no such row.
  EXPECT_EQ(model->getDetailName(-999, 1, "?"), "轮空");
  // Without a server the id alone has to do; id 3 occurs in a single row here.
  EXPECT_EQ(model->getDetailName(3, std::nullopt, "?"), "醉月楼");
  // -1 means that the player's own alliance takes part; 0 stands for no alliance admired, and a
  // positive value is the admired one's id.
  EXPECT_EQ(model->data.myAdmireID, -1);
  EXPECT_EQ(model->data.enterData[2].place, 3);

  model->data.tNextGameDetails = {
      {{.firstID = 3, .secondID = 9, .firstArea = 12, .secondArea = 4, .hasAreas = true}}};
  const BracketPair pair{.firstID = 23, .secondID = 3, .firstArea = 1, .secondArea = 12, .hasAreas = true};
  // The winner is the side that turns up again in the next race: id 3 of server 12 is there, id 23
  // of server 1 is not. When neither side is found, the name falls back to the label of the round.
  EXPECT_EQ(model->selectWinName(pair, NextRound::ofEight), "醉月楼");
  const BracketPair other{.firstID = 23, .secondID = 3, .firstArea = 5, .secondArea = 1, .hasAreas = true};
  EXPECT_EQ(model->selectWinName(other, NextRound::ofEight), "8强联盟")
      << "id 3 of server 1 is another alliance";
}

TEST_F(WarModel, EnteringAgainKeepsTheRaceListAndIndexes) {
  enter(
      R"({"allianceRank": [[1, "龙吟虎啸", 10, 2, 23]], "myAllianceRank": [23, "龙吟虎啸", 2, 10, 0, 0, 0]})");
  const int64_t firstRace = model->getFightTime(1);
  // The second answer replaces the list of standings but adds to the name index, and its empty own
  // row turns myAdmireID to 0.
  enter(R"({"allianceRank": [[2, "凤鸣岐山", 3, 0, 8]], "myAllianceRank": [0, "", 0, 0, 0, 0, 0]})");
  EXPECT_EQ(model->getFightTime(1), firstRace);
  EXPECT_EQ(model->data.enterData.size(), 1u);
  EXPECT_EQ(model->getDetailName(23, 1, "?"), "龙吟虎啸") << "a row that left the list stays findable";
  EXPECT_EQ(model->data.myAdmireID, 0);
  EXPECT_EQ(model->data.redInfo.promotionRank.text(), "10000+") << "no info gives the default";
}

TEST_F(WarModel, WinnerOfAPairInTheNextRace) {
  // The result is the side that won, 1 or 2, and 0 while that cannot be told.
  EXPECT_EQ(model->winnerNum(1, 2), 0) << "no next race";
  model->data.tNextGameDetails = std::vector<BracketPair>{};
  EXPECT_EQ(model->winnerNum(1, 2), 0);
  model->data.tNextGameDetails = {{{.firstID = 5, .secondID = 6}}};
  // Against a bye the first side wins even though id 1 is missing from the next race's pairs.
  EXPECT_EQ(model->winnerNum(1, -999), 1);
  EXPECT_EQ(model->winnerNum(1, 2), 0);
  model->data.tNextGameDetails = {{{.firstID = 5, .secondID = 2}}};
  EXPECT_EQ(model->winnerNum(1, 2), 2);
}

TEST_F(WarModel, ARaceSelectsItsPairsAndThoseOfTheIdAfterIt) {
  // Adding 1 to the largest int overflows, which is undefined. The entry stored under the smallest
  // int would be picked up if the id wrapped round.
  constexpr int top = std::numeric_limits<int>::max(), bottom = std::numeric_limits<int>::min();
  auto& data = model->data;
  data.tSaiShiXiangQ = {{4, {{.firstID = 1, .secondID = 2}}},
                        {5, {{.firstID = 1, .secondID = 3}}},
                        {top, {{.firstID = 7, .secondID = 8}}},
                        {bottom, {{.firstID = 9, .secondID = 10}}}};
  model->selectChangeData(4, {});
  EXPECT_EQ(data.tCurGameDetails[0].secondID, 2);
  // Race 4 takes its next pairs from the entry for race 5, recognised by the second id 3.
  EXPECT_EQ(data.tNextGameDetails->at(0).secondID, 3);
  model->selectChangeData(5, {});
  EXPECT_TRUE(data.tNextGameDetails->empty()) << "no pairs stored for race 6";
  model->selectChangeData(top, {});
  EXPECT_EQ(data.tCurGameDetails[0].secondID, 8);
  EXPECT_TRUE(data.tNextGameDetails->empty()) << "no race follows the top of int, nor does it wrap";
}

TEST_F(WarModel, AwardStates) {
  auto& data = model->data;
  data.isPlayer = true;
  data.myAlliancsecondeRank = Rank::outside();
  EXPECT_EQ(model->getIsGetAward().promotion, 3) << "before the last promotion race";
  data.AccepThestatus[0] = true;
  EXPECT_EQ(model->getIsGetAward().promotion, 3) << "3 wins over 2";

  // Inside the promotion claim window.
  const int64_t last = data.schedule.lastPromotionStart();
  // The last promotion race starts 2 hours from now and settles for 2 more, so this step is 4
  // hours and 1 second, just past the window's inclusive end.
  walk(concat("clock +", last + 2 * hour + 1 - now));
  data.AccepThestatus = {};
  EXPECT_EQ(model->getIsGetAward().promotion, 0) << "10000+ is no rank";
  EXPECT_FALSE(model->getIsGetAward().isPromotionInRange);
  data.myAlliancsecondeRank = Rank(4);
  EXPECT_EQ(model->getIsGetAward().promotion, 1);
  EXPECT_EQ(model->rankState(404, 1), 1);
  // rankState looks at the rank alone, while this check also waits until the notice reports the
  // ranking as settled.
  EXPECT_EQ(model->checkInRankByRankType(404, 1), 2) << "the ranking is not settled";
  data.redInfo.isPromotionSettled = true;
  EXPECT_EQ(model->checkInRankByRankType(404, 1), 1);
  data.myAlliancsecondeRank = Rank(11);
  EXPECT_EQ(model->getIsGetAward().promotion, 0);
  // A claimed flag does not lift a rank outside the tiers: the state stays 0.
  data.AccepThestatus[0] = true;
  EXPECT_EQ(model->rankState(404, 1), 0);
  data.isPlayer = false;
  EXPECT_EQ(model->rankState(404, 1), 2);
}

// From the start of the last promotion race to that start plus ct, both included.
TEST_F(WarModel, ThePromotionSettlesFromTheLastPromotionRaceThroughItsSettlement) {
  const int64_t last = model->data.schedule.lastPromotionStart(), ct = 2 * hour;
  const std::pair<int64_t, bool> cases[] = {
      {last - 1, false}, {last, true}, {last + ct, true}, {last + ct + 1, false}};
  for (const auto& [second, isSettling] : cases) {
    // The step is taken from the current clock because the previous case has moved it. The cases
    // run in ascending order, so the steps stay positive: 7199, 1, 7200 and 1 seconds.
    walk(concat("clock +", second - timelib::getCurTime()));
    EXPECT_EQ(model->isPromotionSettling(), isSettling) << second - last;
  }
}

// The entry bar's test: a record with `aStart`, from `iStart` through `iEnd`, both included.
TEST_F(WarModel, TheTournamentIsOpenFromItsPreviewThroughItsLastSecond) {
  const struct {
    int64_t iStart, iEnd;
    bool hasStart, isOpen;
  } cases[] = {
      {now + 1, now + 100, true, false}, {now, now + 100, true, true},         {now - 100, now, true, true},
      {now - 100, now - 1, true, false}, {now - 100, now + 100, false, false},
  };
  for (const auto& c : cases) {
    Value run = Value::fromJson(concat(R"({"smallType": 404, "iStart": )", c.iStart, R"(, "aEnd": )",
                                       c.iStart + (c.iEnd - c.iStart) / 2, R"(, "iEnd": )", c.iEnd, "}"));
    // The last case leaves this key out, and the tournament counts as closed although now lies
    // within its dates.
    if (c.hasStart) run.set("aStart", c.iStart);
    serverData::setTable("activeTime", Value{{"9", Value{{"activeDetail", Value::list({run})}}}});
    EXPECT_EQ(model->getIsOpen(), c.isOpen) << c.iStart - now << " " << c.iEnd - now;
  }
}

TEST_F(WarModel, TheAwardBadgeTakesTheNoticesRanksForAnAllianceThatTakesPart) {
  auto& data = model->data;
  const Node screen = newGroup();
  int redraws = 0;
  model->onChange(screen, Topic::awardBadge, [&redraws] { ++redraws; });
  data.redInfo.promotionRank = Rank(4);
  data.myAlliancsecondeRank = Rank(9);
  data.myAdmireID = 7;  // a spectator who admires alliance 7
  // A spectator keeps the rank he had, 9, and does not take the 4 from the notice.
  model->reviewAwards();
  EXPECT_EQ(data.myAlliancsecondeRank.place(), 9);
  EXPECT_FALSE(model->isAwardWaiting());
  data.myAdmireID = -1;
  data.isPlayer = true;
  model->reviewAwards();
  EXPECT_EQ(data.myAlliancsecondeRank.place(), 4);
  EXPECT_FALSE(model->isAwardWaiting()) << "before the last promotion race";
  walk(concat("clock +", data.schedule.lastPromotionStart() + 2 * hour + 1 - now));
  EXPECT_FALSE(model->isAwardWaiting()) << "the ranking is not settled";
  data.redInfo.isPromotionSettled = true;
  EXPECT_TRUE(model->isAwardWaiting());
  // Matches the two calls of reviewAwards; the one for the spectator is counted as well.
  EXPECT_EQ(redraws, 2);
}

TEST_F(WarModel, ServantStatesInTheRaceInView) {
  auto& data = model->data;
  EXPECT_EQ(model->getCheckType(5), allianceFight::CheckType::noRow);
  data.joinList = Value::fromJson(R"([[1, 4, "甲", 7, 100, [0, 0, 0, 0], 3],
      [100001, 3, "沈云舟", 5, 300, [1, 99, 8, 200], 2], [3, 3, "丙", 9, 200, [0], 1], [4, 2, "丁", 6, 50, [], 4]])")
                      .rows<allianceFight::JoinRow>();
  // Counts from 1: the own row is the second, reached as joinList[1] below.
  data.myJoinIndex = 2;
  EXPECT_EQ(model->getCheckType(5), allianceFight::CheckType::sentWithPlan);
  // Servant 8 appears inside the own row's plan list, servant 5 is the one sent, and servant 9 was
  // sent by someone else.
  EXPECT_EQ(model->getCheckType(8), allianceFight::CheckType::ambush);
  EXPECT_EQ(model->getCheckType(9), allianceFight::CheckType::other);
  // Leaves out the player's own two engaged servants; one sent by another player stays available.
  EXPECT_EQ(model->removeCurServant({5, 8, 9, 11}), (std::vector<int>{9, 11}));
  data.joinList[1].planID = 0;
  EXPECT_EQ(model->getCheckType(5), allianceFight::CheckType::sentWithoutPlan);

  // The second field of a row less 1 is its group: two rows with 3 share groups[2], the row with 4
  // is in groups[3], and no row has 1.
  const auto groups = model->joinList();
  EXPECT_TRUE(groups[0].empty());
  ASSERT_EQ(groups[2].size(), 2u);
  EXPECT_EQ(groups[2][0].nickName, "沈云舟") << "the player's own row first";
  EXPECT_EQ(groups[2][1].nickName, "丙");
  EXPECT_EQ(groups[3][0].nickName, "甲");
  EXPECT_TRUE(model->isUsePlan(0));
}

TEST_F(WarModel, TheSidesOfTheBattleOnShow) {
  auto& battle = model->data.battle;
  battle.tFightList[0].members.resize(0);
  EXPECT_EQ(model->myIsWin(), allianceFight::Outcome::lost) << "even when the right sent nobody either";
  EXPECT_FALSE(model->bothIsNormalFight(0));
  battle.tFightList[0] =
      allianceFight::Side::fromTournament(Value::fromJson(R"([1, 7, "甲", 3, [[1, 1, "a", 5, 300]]])"));
  battle.tFightList[1] = allianceFight::Side::fromTournament(
      Value::fromJson(R"([2, 8, "乙", 3, [[2, 4, "b", 6, 120], [3, 4, "c", 6, 80]]])"));
  EXPECT_TRUE(model->bothIsNormalFight(0));
  // Each side's value is the sum over its members, so the right has 120 + 80 = 200.
  EXPECT_EQ(model->getVsAllianceFightValue(), (std::pair<int64_t, int64_t>{300, 200}));
  // A bye is no normal fight, even while members are still listed on that side.
  battle.tFightList[1].allianceID = -999;
  EXPECT_FALSE(model->bothIsNormalFight(0));
}

TEST_F(WarModel, ARaceIsSeenOnceAndAdmireLogs) {
  // The race seen last is kept in storage, so an earlier value has to go before the first look can
  // count as one.
  storageData::data().erase("tIsFirstLookWarID");
  EXPECT_EQ(model->isFirstLookCombat(3), 0);
  EXPECT_EQ(model->isFirstLookCombat(3), 1);
  EXPECT_EQ(model->isFirstLookCombat(4), 0);

  model->data.myAdmireLogbush =
      Value::fromJson(R"([[1, 101, 1, "a", 2, 1, 5, 100], [2, 201, 0, "b", 3, -1, 6, 0],
      [3, 301, 0, "c", 4, 1, 7, 200], [4, 401, 0, "d", 4, -1, 8, 0]])")
          .rows<AdmireLogRow>();
  // Race 1 was won but is already claimed, and race 2 was lost, so race 3 is the first with
  // something to collect. Updating it leaves nothing, hence 0.
  EXPECT_EQ(model->getAwardState(), 3);
  model->updateAdmireInfo(3);
  EXPECT_EQ(model->getAwardState(), 0);
  EXPECT_EQ(model->checkAdmireAllianceFail(), 4) << "race 2 is a promotion race";
  EXPECT_EQ(model->getAdmireInfo(2)->matchID, 201);
  EXPECT_EQ(model->getAdmireInfo(9), nullptr);
  // Splits at the underscores, keeps the first two parts and drops the rest.
  EXPECT_EQ(WarViewModel::subStrings("6_18_x"), (std::pair<std::string, std::string>{"6", "18"}));
}

TEST_F(WarModel, StandingTips) {
  auto& data = model->data;
  // Rank 3 lies within the 8 finalists, and the promotion races are still to come.
  data.myAllianceRank = 3;
  RankTip tip = model->getRankTip();
  EXPECT_EQ(tip.text, "联盟排名前8强即可晋级淘汰赛！");
  EXPECT_EQ(tip.kind, 7);
  // In the first knockout race.
  walk(concat("clock +", 5 * hour + 1));
  tip = model->getRankTip();
  EXPECT_EQ(tip.text, "恭喜大人所在的联盟成功晋级淘汰赛！");
  EXPECT_EQ(tip.kind, 6);
  data.myAllianceRank = 0;
  EXPECT_EQ(model->getRankTip().text, "很遗憾大人所在联盟已被淘汰！");
  EXPECT_EQ(model->getRankTip().kind, -1);
  // Lost the first knockout race, after its result.
  data.myAllianceRank = 6;
  // Race 3 is the first knockout race and ends in -1, a loss; the tip then points its focus at
  // that race.
  data.myAllianceFightList = Value::fromJson("[[1, 0, 1], [2, 0, 1], [3, 0, -1]]").rows<FightRow>();
  walk("clock +3600");
  tip = model->getRankTip();
  EXPECT_EQ(tip.text, "很遗憾大人所在联盟止步8强！");
  EXPECT_EQ(tip.kind, 0);
  EXPECT_EQ(tip.focus, 3);
  // After the final.
  data.myAllianceRank = 1;
  data.myAllianceFightList.clear();
  // The clock has now moved 5 + 1 + 2 hours and a second, past the start of the final at 7 hours.
  walk("clock +7200");
  EXPECT_EQ(model->getRankTip().text, "恭喜大人所在的联盟成功夺得冠军！");
}

}  // namespace
}  // namespace war
