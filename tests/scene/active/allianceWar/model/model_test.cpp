/*
 * Drives the alliance war's view model with hand-written server answers and checks the state it
 * keeps for the screens. An entry answer fills the lands and the player's standing, a
 * configuration answer the times, prices and rule lines, and the award state brings in the
 * activity's times; later steps read what these left in the model's data, so the tests call them
 * in that order. Times are set relative to the current second, because most of the rules checked
 * turn on a single second at a boundary.
 */
#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "model/servant.hpp"
#include "model/userModel.hpp"
#include "scene/active/allianceWar/model/allianceWarViewModel.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"
#include "util/minutes.hpp"

namespace allianceWar {
namespace {

// Gives each test a logged-in game and a fresh model, with one entry answer that most of the tests
// start from. The expected keys are built from area, since an alliance is told apart by server and
// id together.
class AllianceWarModel : public GameTest {
 protected:
  AllianceWarModel() {
    // The login has to come first: the player's server number is read from the runtime data after
    // it, and enter() writes that number into its land rows.
    walk("login");
    area = runtimeData::data().areaType;
  }

  // The own alliance 1001 on the player's server; 1001 of another server is someone else.
  void enter(const std::string& more = "") {
    // A land row is server, alliance id and number of regions. The own row has 25, its namesake on
    // the next server 30 and alliance 7 has 20. The text in more goes in before the closing brace,
    // so it must begin with a comma.
    model->mapEntry(
        Value::fromJson(concat(R"({"info": [1001, 2, 1], "mainCity": [[], []], "fight": [],
      "land": [[)",
                               area, R"(, 1001, 25], [)", area + 1, R"(, 1001, 30], [)", area, R"(, 7, 20]],
      "myLands": [1, 2, 13])",
                               more, "}")));
  }

  int64_t area = 0;
  const std::shared_ptr<AllianceWarViewModel> model = std::make_shared<AllianceWarViewModel>();
};

TEST_F(AllianceWarModel, OwnLandsFollowEveryAnswerThatNamesThem) {
  enter();
  const AllianceWarData& data = model->data;
  EXPECT_EQ(data.myAllianceAreaNum, 25) << "the own row, not the namesake of another server";
  EXPECT_EQ(data.myLandsIndex, (std::set<int>{1, 2, 13}));
  // Alliance 7 comes last in the answer but has the fewest regions, 20, and stands at the front of
  // the list.
  EXPECT_EQ(data.tAreaNum.front().key, (AllianceKey{area, 7}));

  // A region lost in a defence is no longer drawn as the own.
  const Value kept = Value::fromJson("[1, 13]");
  // The list passed as second argument replaces the set of own lands as a whole, so 2 disappears.
  // A null pointer in its place, as in the next call, means that the answer says nothing about
  // lands.
  model->setAreaNum(Value::fromJson(concat("[[", area, ", 1001, 24]]")), &kept);
  EXPECT_EQ(data.myLandsIndex, (std::set<int>{1, 13}));
  EXPECT_EQ(data.myAllianceAreaNum, 24);
  // The rank list names no lands and keeps them.
  model->setAreaNum(Value::fromJson(concat("[[", area + 1, ", 1001, 31]]")), nullptr);
  EXPECT_EQ(data.myLandsIndex, (std::set<int>{1, 13}));
  EXPECT_TRUE(data.myLands.empty());
  EXPECT_EQ(data.myAllianceAreaNum, 24) << "rows without the own alliance keep its count";
  EXPECT_TRUE(data.isPlayer2);
  // This entry has no myLands at all, unlike the one in enter(), and must not be read as an empty
  // list.
  model->mapEntry(
      Value::fromJson(R"({"info": [1001, 2, 1], "mainCity": [[], []], "fight": [], "land": []})"));
  EXPECT_EQ(data.myLandsIndex, (std::set<int>{1, 13})) << "an entry naming no lands keeps them too";
}

TEST_F(AllianceWarModel, ADamagedMoraleLevelStaysBelowTheTopOfTheRange) {
  // The third number of info is the greatest 32-bit int. Were it kept as it is, asking for the
  // level after it would overflow.
  model->mapEntry(
      Value::fromJson(R"({"info": [1001, 2, 2147483647], "mainCity": [[], []], "fight": [], "land": []})"));
  EXPECT_LT(model->data.moraleLv, 2147483647) << "the panel asks for the level after it";
}

TEST_F(AllianceWarModel, ReportsCreditTheirCardsAndTellTheRegionsWon) {
  enter();
  // The count is taken before the reports come in, so that the check rests on the difference and
  // not on what the login happened to bring.
  const int64_t before = userModel::propNumber(4412);
  // Oldest last: 40 won then lost again to a later attack, 60 won and kept.
  model->setMessage(Value::fromJson(
      concat("[[7, ", area, ", 1001, 3, 5, 1, 0, [], [4412, 4412], 100, 40], [9, 3, 5, ", area,
             ", 1001, 1, 0, [], [], 200, 40], [8, ", area, ", 1001, 4, 6, 1, 0, [], [], 200, 60]]")));
  EXPECT_EQ(userModel::propNumber(4412), before + 2) << "a card listed twice is two pieces";
  const auto& reports = model->data.tMessage;
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_EQ(reports[0].fightID, 9) << "newest first, and by fight id at equal times";
  EXPECT_EQ(reports[1].fightID, 8);
  EXPECT_EQ(model->data.cityAddID, (std::vector<int>{60}));
}

TEST_F(AllianceWarModel, AnEntryWithoutAllianceLeavesThePlayerOut) {
  // Set beforehand, so that the check below shows the entry clearing the flag and not merely a
  // default value.
  model->data.isPlayer = true;
  model->mapEntry(Value::fromJson(R"({"info": [0, 0, 0], "mainCity": [[], []], "land": [], "fight": []})"));
  EXPECT_FALSE(model->data.isPlayer);
  EXPECT_FALSE(model->data.isPlayer2);
  EXPECT_EQ(model->btnToast(), true);
}

TEST_F(AllianceWarModel, TheBuiltInConfigurationStandsInForAMissingOne) {
  enter();
  // An absent value stands for an answer without configuration. The built-in one then fills the
  // base numbers, the buffs and the rule lines alike.
  model->mapConfig(Value());
  const AllianceWarData& data = model->data;
  EXPECT_EQ(data.baseConfig.seatsPerMember, 3);
  EXPECT_EQ(data.baseConfig.startRegions, 5);
  EXPECT_EQ(data.baseConfig.regionsPerCity, 25);
  ASSERT_EQ(data.buyBuffIndex.size(), 4u);
  EXPECT_EQ(data.buyBuffIndex.at(3).cost, 90);
  EXPECT_EQ(data.buyBuffIndex.at(2).bonus, 10);
  EXPECT_EQ(data.tCurRule.size(), 7u) << "no line on returned servants without reBack";
  enter(R"(, "reBack": [1])");
  // The rule lines are built again here, after the entry that carries reBack. Mapping the
  // configuration before that entry would leave the list at seven lines.
  model->mapConfig(Value());
  ASSERT_EQ(data.tCurRule.size(), 8u);
  // The added line goes in at index 5 and not at the end. Twelve bytes are four Chinese characters
  // of three UTF-8 bytes each.
  EXPECT_EQ(data.tCurRule[5].text.substr(0, 12), "活动期间");
}

TEST_F(AllianceWarModel, ARecordWithoutDailyHoursOpensFromTenToTwentyTwo) {
  // get24Sec gives the end of the current day, so its start lies 86400 seconds earlier. The war
  // below runs from the day before to three days after that start, which puts today wholly inside
  // it, away from the first and the last day.
  const int64_t now = timelib::getCurTime(), midnight = timelib::get24Sec(now), dayStart = midnight - 86400;
  serverData::setTable(
      "activeTime",
      Value::fromJson(concat(R"({"9": {"activeDetail": [{"smallType": 422, "iStart": )", dayStart - 2 * 86400,
                             R"(, "aStart": )", dayStart - 86400, R"(, "aEnd": )", dayStart + 3 * 86400,
                             R"(, "iEnd": )", dayStart + 4 * 86400, "}]}}")));
  // This step reads the activity's record from the table and sets the daily hours. It goes before
  // mapConfig, whose rule text quotes them.
  model->mapAwardState(Value::fromJson(R"({"info": [[0], [0]]})"));
  model->mapConfig(Value());
  const AllianceWarData& data = model->data;
  EXPECT_EQ(data.activeTimeConfig.pStart, 10);
  EXPECT_EQ(data.activeTimeConfig.pEnd, 22);
  EXPECT_TRUE(std::ranges::any_of(data.tCurRule, [](const RuleRow& line) {
    return line.text.find("每日10：00-22：00为活动开放时间") != std::string::npos;
  }));
  // The opening second itself still belongs to the phase before; the day is open from one second
  // later.
  EXPECT_EQ(activeState(data.activeTimeConfig, dayStart + 10 * 3600, midnight).phase, 1);
  const PhaseClock open = activeState(data.activeTimeConfig, dayStart + 10 * 3600 + 1, midnight);
  EXPECT_EQ(open.phase, 2);
  EXPECT_EQ(open.next, dayStart + 22 * 3600);
  // With the built-in 240 minutes up to the war start, the last declaration falls at 18:00, so
  // that its war can begin by 22:00.
  const int64_t lastDeclaration = dayStart + 22 * 3600 - secondsOfMinutes(data.baseConfig.warStartMinutes);
  EXPECT_TRUE(isInDeclareWindow(dayStart, lastDeclaration, data.activeTimeConfig.pStart,
                                data.activeTimeConfig.pEnd, data.baseConfig));
  EXPECT_FALSE(isInDeclareWindow(dayStart, dayStart + 10 * 3600 - 1, data.activeTimeConfig.pStart,
                                 data.activeTimeConfig.pEnd, data.baseConfig));
}

// Entry is open from the preview's first second through `iEnd` itself, in which the screen already tells that
// claiming has ended.
TEST_F(AllianceWarModel, TheEventIsOpenThroughTheSecondInWhichClaimingEnds) {
  const int64_t now = timelib::getCurTime();
  const struct {
    int64_t iStart, iEnd;
    bool hasStart, isOpen, hasClaimingEnded;
  } cases[] = {
      {now + 1, now + 100, true, false, false}, {now, now + 100, true, true, false},
      {now - 100, now + 1, true, true, false},  {now - 100, now, true, true, true},
      {now - 100, now - 1, true, false, true},  {now - 100, now + 100, false, false, false},
  };
  for (const auto& c : cases) {
    // aEnd is put halfway between the two ends to keep the times in order: for now + 1 and now +
    // 100 the integer division gives now + 50.
    Value run = Value::fromJson(concat(R"({"smallType": 422, "iStart": )", c.iStart, R"(, "aEnd": )",
                                       c.iStart + (c.iEnd - c.iStart) / 2, R"(, "iEnd": )", c.iEnd, "}"));
    if (c.hasStart) run.set("aStart", c.iStart);
    serverData::setTable("activeTime", Value{{"9", Value{{"activeDetail", Value::list({run})}}}});
    // The award state is mapped anew for each row, because that is when the model takes over the
    // times from the changed table.
    model->mapAwardState(Value::fromJson(R"({"info": [[0], [0]]})"));
    EXPECT_EQ(model->getIsOpen(), c.isOpen) << c.iStart - now << " " << c.iEnd - now;
    EXPECT_EQ(model->data.activeTimeConfig.phase() == ActivityTime::Phase::over, c.hasClaimingEnded)
        << c.iStart - now << " " << c.iEnd - now;
  }
}

// The screen ends in the second that claiming does, not when the clock says over, which waits out a
// settlement that ends later.
TEST_F(AllianceWarModel, TheScreenEndsAtIEndEvenWithinALongerSettlement) {
  const int64_t now = timelib::getCurTime();
  // The war ended 100 seconds ago and its settlement lasts a day, while claiming ends in three
  // seconds. The clock therefore still tells of a settlement when the closing text has to appear.
  serverData::setTable("activeTime", Value::fromJson(concat(
                                         R"({"9": {"activeDetail": [{"smallType": 422, "iStart": )",
                                         now - 5000, R"(, "aStart": )", now - 4000, R"(, "aEnd": )",
                                         now - 100, R"(, "computeTime": 86400, "iEnd": )", now + 3, "}]}}")));
  // The text is first checked to be missing and only then awaited. Without the first check a
  // screen that showed it from the start would pass as well.
  walk(R"(open active.allianceWarView
    wait 500
    expect no text "领奖时间已结束"
    await text "领奖时间已结束")");
}

TEST_F(AllianceWarModel, AwardStateFollowsTheClaimAndTheLastBand) {
  enter();
  // A reward row is first rank, last rank and kind. The rows are given out of order, and sorting
  // them puts the band from 1 to 3 of kind 1 in front and the band from 4 to 10 at the end.
  model->mapConfig(Value::fromJson(R"({"base": [180, 240, 240, 5, 5, 3, 1, 1, 1, 25, 5, 5],
    "reward": [[4, 10, 1, []], [1, 3, 2, []], [1, 3, 1, []]]})"));
  AllianceWarData& data = model->data;
  EXPECT_EQ(data.multiAllianceAward.front().kind, 1) << "by first rank, then kind";
  data.isPlayer = true;
  const struct {
    std::string rank;
    bool isClaimed;
    int expected;
  } cases[] = {{"10", false, 1}, {"11", false, 2}, {"10000+", false, 2}, {"3", true, 2}, {"", false, 2}};
  for (const auto& c : cases) {
    data.alliRank = c.rank, data.isAwardClaimed = c.isClaimed;
    EXPECT_EQ(model->checkInRankByRankType(0, 0, {}), c.expected) << c.rank << c.isClaimed;
    EXPECT_EQ(model->rankState(0, 0, {}), c.isClaimed ? 0 : 1);
  }
  data.isPlayer = false, data.alliRank = "1", data.isAwardClaimed = false;
  EXPECT_EQ(model->checkInRankByRankType(0, 0, {}), 2) << "a spectator";
}

TEST_F(AllianceWarModel, OutcomeOfAReplayShownWithoutAFight) {
  using allianceFight::Outcome;
  allianceFight::Battle& battle = model->data.battle;
  // One member with a single servant of power 100, copied as often as a row asks, so that a side's
  // total is its member count times 100.
  const allianceFight::Member one{.userID = 1, .servants = {{.servantID = 1, .power = 100}}};
  const struct {
    ResultCode code;
    int kind;
    int left, right;
    Outcome outcome;
    bool isNormal;
  } cases[] = {
      {ResultCode::attackerEliminated, 1, 1, 1, Outcome::ownEliminated, false},
      {ResultCode::attackerEliminated, 2, 1, 1, Outcome::opponentEliminated, false},
      {ResultCode::defenderWon, 1, 0, 1, Outcome::lost, false},
      {ResultCode::defenderWon, 2, 0, 0, Outcome::won, false},
      {ResultCode::defenderWon, 2, 0, 1, Outcome::lost, false},
      {ResultCode::attackerWon, 1, 1, 0, Outcome::won, false},
      {ResultCode::attackerWon, 1, 2, 1, Outcome::won, true},
  };
  for (const auto& c : cases) {
    model->data.winOrLoseState = c.code;
    battle.reviewFightType = static_cast<allianceFight::ReviewSide>(c.kind);
    battle.tFightList[0].members.assign(static_cast<size_t>(c.left), one);
    battle.tFightList[1].members.assign(static_cast<size_t>(c.right), one);
    EXPECT_EQ(model->myIsWin(), c.outcome) << static_cast<int>(c.code) << c.kind << c.left << c.right;
    EXPECT_EQ(model->bothIsNormalFight(0), c.isNormal);
  }
  // Reads the lists left by the last row: two members against one, so 200 against 100.
  EXPECT_EQ(model->getVsAllianceFightValue(), (std::pair<int64_t, int64_t>{200, 100}));
}

TEST_F(AllianceWarModel, SendRowsGoByPositionThenOrderKey) {
  enter();
  const AllianceKey own = model->ownKey();
  // A cached member is id, name and position. Members 5 and 7 share position 3, so their order
  // keys 2 and 1 decide and 7 goes first; member 6 has the greatest key, 9, but its position 1
  // puts it ahead of both.
  model->table.members[own] = {{5, {5, "甲", 3}}, {6, {6, "乙", 1}}, {7, {7, "丙", 3}}};
  const std::vector<SendRow> rows{{.userID = 5, .orderKey = 2},
                                  {.userID = 7, .orderKey = 1},
                                  {.userID = 6, .orderKey = 9},
                                  {.userID = 8, .orderKey = 0}};
  std::vector<int64_t> order;
  for (const SendRow& row : model->sortBattleInfo(rows, own)) order.push_back(row.userID);
  EXPECT_EQ(order, (std::vector<int64_t>{8, 6, 7, 5})) << "a member not cached has position 0";
  EXPECT_TRUE(model->getAlianceMemberInfo(AllianceKey{area + 1, 1001}).empty()) << "(server, id) pairs";
}

TEST_F(AllianceWarModel, RelationsCountAtOnceAndLapseAtTheirResultTime) {
  enter();
  const int64_t now = timelib::getCurTime();
  // A relation's result time is counted from the configured minutes, so the configuration has to
  // be in place before the relations are mapped.
  model->mapConfig(Value());
  // The first list holds the own declarations, the second those made against the own alliance.
  // With 240 minutes and 5 seconds to the result, the first relation ends exactly now and is
  // dropped, while the second has one second left.
  model->setReleation(Value::fromJson(
      concat("[[[", area, ", 7, ", now - 240 * 60 - 5, "]], [[", area, ", 7, ", now - 240 * 60 - 4, "]]]")));
  EXPECT_TRUE(model->data.tReleation[0].empty()) << "its result time is now";
  ASSERT_EQ(model->data.tEndResTime->at(1).size(), 1u);
  model->insertRelation({{area, 7}, now});
  // An own declaration adds 1 and one by the other side adds 2, so 3 means that each has declared
  // on the other.
  EXPECT_EQ(model->data.tReleaAllianceIndex.at({area, 7}), 3);
  model->setDeclareStat(model->data.tAreaNum);
  EXPECT_EQ(model->data.tAreaAttackStatIndex.at({area, 7}), DeclareState::declared);
  EXPECT_EQ(model->data.tAreaAttackStatIndex.at({area, 1001}), DeclareState::own);
  EXPECT_EQ(model->data.tAreaAttackStatIndex.at({area + 1, 1001}), DeclareState::open);
}

TEST_F(AllianceWarModel, BattlesPastTheirWarStartWaitAtTheHeadOfTheReviews) {
  model->mapConfig(Value());
  const int64_t now = timelib::getCurTime(), warStart = 240 * 60;
  AllianceWarData& data = model->data;
  // Fights 1 and 2 passed their war start two seconds and one second ago. Each is put at the head
  // of the reviews in turn, so 2 ends up before 1, and the older review 9 stays behind them.
  data.defendInfo = {{.fightID = 1, .declaredAt = now - warStart - 2, .ownMembers = 4, .opponentMembers = 6},
                     {.fightID = 2, .declaredAt = now - warStart - 1},
                     {.fightID = 3, .declaredAt = now - warStart}};
  data.reviewDefendInfo = {{.fightID = 9, .result = ResultCode::attackerWon}};
  const Node panel = newGroup();
  int redraws = 0;
  // Counts the notices on the battles topic: two battles move in one call, but the panel is to be
  // redrawn once.
  model->onChange(panel, Topic::battles, [&redraws] { ++redraws; });
  model->settleStartedWars(WarSide::defence, now);
  ASSERT_EQ(data.defendInfo.size(), 1u);
  EXPECT_EQ(data.defendInfo[0].fightID, 3) << "in its war start's very second it waits on";
  std::vector<int64_t> reviews;
  for (const ReviewRow& row : data.reviewDefendInfo) reviews.push_back(row.fightID);
  EXPECT_EQ(reviews, (std::vector<int64_t>{2, 1, 9})) << "each once, the later at the head";
  const ReviewRow& first = data.reviewDefendInfo[1];
  EXPECT_EQ(first.result, ResultCode::pending);
  EXPECT_EQ(first.ownMembers, 4);
  EXPECT_EQ(first.opponentMembers, 6);
  EXPECT_EQ(first.foughtAt, now - warStart - 2) << "stands at its declaration time";
  EXPECT_EQ(redraws, 1);
  EXPECT_TRUE(data.attackInfo.empty()) << "the other kind's lists are left alone";
}

TEST_F(AllianceWarModel, ThePickerListsTheSeatsOwnFirstAndTheSpentLast) {
  model->mapConfig(Value());
  AllianceWarData& data = model->data;
  // Servants 24 and 2 are standing, and servant 1 has used up one attack. The third argument below
  // names the servant in the seat being filled, which is what separates 24 from 2.
  data.tServantState = {24, 2};
  data.tAttackServants = {{1, 1}};
  const auto order = model->getServantOrder(WarSide::attack, 0, 24);
  ASSERT_GE(order.size(), 4u);
  EXPECT_EQ(order.front().servantID, 24);
  EXPECT_FALSE(order.front().isCanFight) << "standing in this seat";
  EXPECT_EQ(order[order.size() - 2].servantID, 2) << "standing elsewhere";
  EXPECT_EQ(order.back().servantID, 1) << "its one attack used";
  EXPECT_EQ(order.back().fightTimes, 1);
  // Walks only the servants between the seat's own at the front and the two unavailable at the
  // end, and checks that their fight value never rises. With just four entries the loop has
  // nothing to compare.
  for (size_t i = 2; i + 2 < order.size(); ++i)
    EXPECT_GE(servantModel::getFightValue(order[i - 1].servantID),
              servantModel::getFightValue(order[i].servantID));
  const auto defence = model->getServantOrder(WarSide::defence, 1, 0);
  // Servant 1 has spent its attack but is still free to defend, since the uses are counted per
  // side.
  const auto one = std::ranges::find(defence, 1, &PickerServant::servantID);
  ASSERT_NE(one, defence.end());
  EXPECT_TRUE(one->isCanFight) << "the defence counts apart";
  EXPECT_EQ(defence.back().servantID, 24) << "the standing come last, the strongest last of all";
}

}  // namespace
}  // namespace allianceWar
