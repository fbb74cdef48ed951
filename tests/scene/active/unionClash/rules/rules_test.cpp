/*
 * Checks the war's rules mostly by tables of cases: input goes into a free function such as
 * `phaseAt`, `rulesOf` or `awardStateOf`, and the result is compared with a literal. The cases sit
 * on either side of each boundary, so a changed comparison shows up as a one-second or one-point
 * failure. `configWith` and `coalitionOf` build the small inputs that several tests share. Only
 * the view model test depends on the clock, which it moves itself before each question.
 */
#include "scene/active/unionClash/rules/rules.hpp"
#include "scene/active/unionClash/model/unionClashViewModel.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

namespace unionClash {
namespace {

// Times are counted in seconds, so `today + 20 * hour` is eight in the evening.
constexpr int64_t hour = 3600, day = 86400;

class Rules : public GameTest {};

TEST_F(Rules, ThePhaseFollowsTheDaysAndTheBattleHours) {
  // Battle hours are counted from midnight, so the cases are built on the start of a day and not
  // on the current moment.
  const int64_t today = timelib::getZeroTime(timelib::getCurTime());
  // The war ends at noon tomorrow, outside the battle hours of 20 to 22, so its last second falls
  // in a waiting phase and not in a battle.
  const ActivityTime time{.iStart = today - 3 * day,
                          .aStart = today - 2 * day,
                          .aEnd = today + day + 12 * hour,
                          .computeTime = hour,
                          .iEnd = today + 3 * day,
                          .pStart = 20,
                          .pEnd = 22};
  // Noon tomorrow plus one hour of settlement, 37 hours after today's midnight.
  const int64_t settled = time.aEnd + time.computeTime;
  struct Case {
    int64_t at;
    Phase phase;
    int64_t next;
  };
  // A phase keeps its closing second: 20:00:00 still waits, 20:00:01 is battle, and 22:00:00 is
  // battle still. After the day's battle `next` is the coming midnight. At `aEnd` it is 20:00
  // tomorrow, since it is not cut to the end of the war. Once all is over it stays at `iEnd`,
  // which is then in the past.
  const Case cases[] = {
      {time.iStart - 1, Phase::notShown, time.iStart},
      {time.iStart, Phase::naming, time.aStart},
      {time.aStart, Phase::naming, time.aStart},
      {today + 19 * hour + 59 * 60, Phase::beforeBattle, today + 20 * hour},
      {today + 20 * hour, Phase::beforeBattle, today + 20 * hour},
      {today + 20 * hour + 1, Phase::battle, today + 22 * hour},
      {today + 22 * hour, Phase::battle, today + 22 * hour},
      {today + 22 * hour + 1, Phase::afterBattle, today + day},
      {time.aEnd, Phase::beforeBattle, today + day + 20 * hour},
      {time.aEnd + 1, Phase::settling, settled},
      {settled, Phase::settling, settled},
      {settled + 1, Phase::claiming, time.iEnd},
      {time.iEnd, Phase::claiming, time.iEnd},
      {time.iEnd + 1, Phase::over, time.iEnd},
  };
  for (const Case& c : cases) {
    const PhaseAt at = phaseAt(time, c.at);
    // The message gives the offset from midnight in seconds, which tells the cases apart more
    // easily than a full timestamp.
    EXPECT_EQ(at.phase, c.phase) << c.at - today;
    EXPECT_EQ(at.next, c.next) << c.at - today;
  }
}

// A settlement that outlasts the end of claiming still runs to its own end, and no claiming follows it.
TEST_F(Rules, ASettlementThatOutlastsTheClaimsRunsToItsOwnEnd) {
  // The settlement lasts until 300 + 500 = 800, twice as far as `iEnd` at 400, so 400 and 401 must
  // give the same phase.
  const ActivityTime time{.iStart = 100, .aStart = 200, .aEnd = 300, .computeTime = 500, .iEnd = 400};
  const std::pair<int64_t, Phase> cases[] = {
      {301, Phase::settling}, {399, Phase::settling}, {400, Phase::settling}, {401, Phase::settling},
      {799, Phase::settling}, {800, Phase::settling}, {801, Phase::over}};
  for (const auto& [at, phase] : cases) {
    const PhaseAt now = phaseAt(time, at);
    EXPECT_EQ(now.phase, phase) << at;
    // While settling, `next` is 800. At 801 it falls back to `iEnd`, 400, as in the ordinary
    // course.
    EXPECT_EQ(now.next, phase == Phase::over ? 400 : 800) << at;
  }
}

// The page's art turns at `aStart`, the ticker starts a second later with the war, and the MVP is told from
// the settlement's last second.
TEST_F(Rules, TheNamingAndTheSettlementEndOnTheirOwnSeconds) {
  UnionClashViewModel model;
  // With no times set, a fresh model counts the naming as done but the settlement as not yet done.
  EXPECT_TRUE(model.isNamed() && model.isNamingOver() && !model.isSettled()) << "without a clock";
  const ActivityTime time{.iStart = 1000, .aStart = 2000, .aEnd = 5000, .computeTime = 300, .iEnd = 9000};
  model.clash.activeTimeConfig = time;
  struct Case {
    int64_t at;
    bool isNamed, isNamingOver, isSettled;
  };
  // `isNamed` turns at 2000 and `isNamingOver` at 2001. `isSettled` turns at 5000 + 300 = 5300, a
  // second at which `phaseAt` still answers settling, and it stays true after `iEnd`.
  const Case cases[] = {{999, false, false, false}, {1999, false, false, false}, {2000, true, false, false},
                        {2001, true, true, false},  {5299, true, true, false},   {5300, true, true, true},
                        {9000, true, true, true},   {9001, true, true, true}};
  for (const Case& c : cases) {
    // The model's questions take no time argument, so the clock itself has to be moved before each
    // of them.
    timelib::setCurTime(c.at);
    EXPECT_EQ(model.isNamed(), c.isNamed) << c.at;
    EXPECT_EQ(model.isNamingOver(), c.isNamingOver) << c.at;
    EXPECT_EQ(model.isSettled(), c.isSettled) << c.at;
  }
  // A settlement that outlasts the end of claiming is still told at its own last second.
  model.clash.activeTimeConfig = ActivityTime{.aEnd = 300, .computeTime = 500, .iEnd = 400};
  // The turn comes at 300 + 500 = 800; passing `iEnd` at 400 must not bring it forward.
  for (const auto& [at, isSettled] :
       {std::pair{399, false}, {400, false}, {401, false}, {799, false}, {800, true}, {801, true}}) {
    timelib::setCurTime(at);
    EXPECT_EQ(model.isSettled(), isSettled) << at;
  }
}

WarConfig configWith(double bloodLimit, PosTimes lord = {300, 200}, PosTimes deputy = {200, 200}) {
  // In each pair the first number is for an ordinary fight and the second for a chase. The
  // member's pair is the base that the offices are measured against, so the default 200 for a
  // lord's chase adds nothing.
  return {.lord = lord, .deputy = deputy, .member = {100, 200}, .bloodLimit = bloodLimit};
}

TEST_F(Rules, TheRulesTextCutsAndAddsTheCityRows) {
  struct Case {
    int64_t outBlood, bloodLimit;
    std::vector<std::string> cityRows;  // from "城池规则：" up to "淘汰规则："
    // The size of the whole text, which also catches a row lost or added outside the city block.
    size_t rows;
  };
  // Kept without its number, because its place in the list changes: 2, 3 or 1 in the cases below.
  const std::string k = "同一联军的所有边城落败时，皇城可被攻打；皇城落败，该联军战败淘汰";
  const std::string shield =
      "2.当城池血量>30%时，无法对该城的城主、副城主发起进攻（含随机战斗、挑战、追捕、复仇）";
  const std::string note = "注：当城池仅剩城主、副城主时可发起进攻";
  // A blood limit adds two rows, the shield and its unnumbered note, so the later numbers rise by
  // one. Without an elimination limit the city block is one row shorter, and so is the rest of the
  // text: 17 rows become 15, and 19 become 17.
  const Case cases[] = {
      {800,
       0,
       {"1.城池血量为0或城内所有玩家都被淘汰时，该城池落败", "2." + k,
        "3.城池落败后，所有该城池内的玩家被强制淘汰"},
       17},
      {800,
       30,
       {"1.城池血量为0或城内所有玩家都被淘汰时，该城池落败", shield, note, "3." + k,
        "4.城池落败后，所有该城池内的玩家被强制淘汰"},
       19},
      {noOutLimit, 0, {"1." + k, "2.城池血量为0时城池落败，则该城池内所有玩家强制淘汰"}, 15},
      {noOutLimit, 30, {"1." + k, shield, note, "3.城池血量为0时城池落败，则该城池内所有玩家强制淘汰"}, 17},
  };
  for (const Case& c : cases) {
    const std::vector<RuleRow> rows = rulesOf({.prop1 = "跨服参赛凭证",
                                               .prop2 = "联军虎符",
                                               .oneKeyVIP = 6,
                                               .oneKeyLimitHours = 5,
                                               .config = configWith(c.bloodLimit),
                                               .outBlood = c.outBlood});
    // This must stop the test on a mismatch, since the lines below index into the rows.
    ASSERT_EQ(rows.size(), c.rows) << c.outBlood << " " << c.bloodLimit;
    EXPECT_EQ(rows[3].title, "城池规则：");
    // Three rows of general rules come first, so the city block starts at index 3 and the
    // elimination rules follow straight after it.
    for (size_t i = 0; i < c.cityRows.size(); ++i) EXPECT_EQ(rows[3 + i].text, c.cityRows[i]) << i;
    EXPECT_EQ(rows[3 + c.cityRows.size()].title, "淘汰规则：");
    EXPECT_EQ(rows[3 + c.cityRows.size()].text,
              c.outBlood == noOutLimit ? "1.已被淘汰的玩家将无法出战，且不会被匹配、挑战、复仇、追捕"
                                       : "1.玩家所在城池落败或玩家承受伤害≥800时，玩家淘汰");
    EXPECT_EQ(rows.back().text, "5.当门客血量为100%且指定购买档次为血量加成时，则不购买加成，直接进入战斗");
    // A row that continues a section has five full-width spaces for a title, as many characters as
    // "城池规则：" has.
    EXPECT_EQ(rows[1].title, "\u3000\u3000\u3000\u3000\u3000");
  }
  // Half an hour must be printed as 0.5, neither cut to a whole number nor padded with zeros.
  const std::vector<RuleRow> halfHour = rulesOf({.oneKeyLimitHours = 0.5});
  EXPECT_TRUE(std::ranges::any_of(
      halfHour, [](const RuleRow& row) { return row.text == "2.一键缉捕在活动结束前0.5小时暂停使用"; }));
  // The limit is a percent that keeps its fraction.
  const WarConfig read = WarConfig::from(Value::fromJson("[0, 0, 0, 0, 0, 0, 0, 0, 30.5]"));
  // The limit is read from index 8 of the array, its ninth entry.
  EXPECT_EQ(read.bloodLimit, 30.5);
  const std::vector<RuleRow> rows =
      rulesOf({.prop1 = "甲", .prop2 = "乙", .config = read, .outBlood = noOutLimit});
  // Without an elimination limit the first city row is the one on the imperial city, so the shield
  // comes second, at index 4.
  EXPECT_EQ(rows[4].text,
            "2.当城池血量>30.5%时，无法对该城的城主、副城主发起进攻（含随机战斗、挑战、追捕、复仇）");
}

TEST_F(Rules, TheDamageRuleNamesTheOfficesThatAddChaseDamage) {
  struct Case {
    PosTimes lord, deputy;
    std::string clause;
  };
  // An office is named only if its chase number is above the member's 200: 600 and 400 are, while
  // 200 is not. If neither qualifies, the whole clause goes, its comma included.
  const Case cases[] = {
      {{300, 600}, {200, 400}, "，攻击统帅、城主、副城主将再追加伤害"},
      {{300, 600}, {200, 200}, "，攻击统帅、城主将再追加伤害"},
      {{300, 200}, {200, 400}, "，攻击副城主将再追加伤害"},
      {{300, 200}, {200, 200}, ""},
  };
  for (const Case& c : cases) {
    const std::vector<RuleRow> rows =
        rulesOf({.prop1 = "甲", .prop2 = "乙", .config = configWith(0, c.lord, c.deputy)});
    EXPECT_EQ(rows[2].text,
              "3.玩家每击败对方一名门客输出伤害加100点，对方城池扣除100点血量（追杀翻倍" + c.clause + "）");
  }
  EXPECT_TRUE(rulesOf({.prop1 = "甲", .prop2 = "乙"})[0].text.starts_with("1.玩家通过【甲】/【乙】组成联军"));
}

Coalition coalitionOf(std::vector<int64_t> hps) {
  Coalition coalition{7, {}};
  // City ids count from 1 and city 1 is the imperial one, so the first number given is the
  // imperial city's hit points.
  for (size_t i = 0; i < hps.size(); ++i) coalition.cities.push_back({static_cast<int>(i + 1), hps[i], 0});
  return coalition;
}

TEST_F(Rules, TheImperialCityOpensAndCitiesBurn) {
  // A single hit point left in one border city keeps the imperial city closed.
  EXPECT_FALSE(isCanAttack(coalitionOf({90000, 0, 1, 0})));
  EXPECT_TRUE(isCanAttack(coalitionOf({90000, 0, 0, 0})))
      << "the imperial city's own hit points do not count";
  // Full hit points of the imperial city and of a border city. A third of each is 30000 and 20000,
  // and the limit is inclusive: 30000 burns, 30001 does not. One such city is enough, and a
  // coalition without cities never burns.
  const BloodConfig blood{90000, 60000};
  EXPECT_TRUE(isCanFire(coalitionOf({30000, 60000}), blood));
  EXPECT_FALSE(isCanFire(coalitionOf({30001, 60000}), blood));
  EXPECT_TRUE(isCanFire(coalitionOf({90000, 20000}), blood)) << "a border city at a third of its own maximum";
  EXPECT_FALSE(isCanFire(coalitionOf({}), blood));
}

TEST_F(Rules, OfficesHaveBadgesAndExtraDamage) {
  // The lord of city 1 bears a title of his own, while the deputy there keeps the usual one.
  EXPECT_EQ(posInfo(Position::lord, 1).title, "统帅");
  EXPECT_EQ(posInfo(Position::lord, 1).pictureIndex, 1);
  EXPECT_EQ(posInfo(Position::lord, 3).title, "城主");
  EXPECT_EQ(posInfo(Position::deputy, 1).title, "副城主");
  EXPECT_EQ(posInfo(Position::deputy, 1).pictureIndex, 2);
  EXPECT_EQ(posInfo(Position::member, 2).pictureIndex, 0);

  const WarConfig config = configWith(0, {300, 600}, {200, 350});
  // The bonus is the office's number less the member's: 300 - 100 = 200 in an ordinary fight, 600
  // - 200 = 400 in a chase, and 350 - 200 = 150 for the deputy's chase.
  EXPECT_EQ(posSub(config, Position::lord, false), 200);
  EXPECT_EQ(posSub(config, Position::lord, true), 400);
  EXPECT_EQ(posSub(config, Position::deputy, true), 150);
  EXPECT_EQ(posSub(config, Position::member, true), 0);
  // Bonuses of a damaged table hold at the ends of the range.
  const WarConfig damaged = WarConfig::from(
      Value::fromJson("[0, 0, 9223372036854775807, 0, -9223372036854775808, -9223372036854775808, 0, 1]"));
  // The expected values are the limits of the type, so a difference too large for 64 bits must
  // stop there and not wrap round to the other sign.
  EXPECT_EQ(posSub(damaged, Position::lord, false), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(posSub(damaged, Position::lord, true), std::numeric_limits<int64_t>::min());
}

TEST_F(Rules, AwardStatesByRankAndTier) {
  const AwardTiers tiers{{.min = 1, .max = 1}, {.min = 2, .max = 5}};
  const AwardTiers none;
  struct Case {
    RankType type;
    AwardInputs in;
    ClaimState state;
  };
  // Being a spectator or having claimed outweighs a winning rank. Tiers include their last rank,
  // so 5 is paid and 6 is not. Within a coalition a rank inside a tier is not enough: rank 5 is
  // refused there, and the claimable case has `isOwnMvp` set.
  const Case cases[] = {
      {RankType::personal, {.isPlayer = false, .rank = Rank(1), .tiers = &tiers}, ClaimState::spectator},
      {RankType::personal,
       {.isPlayer = true, .isClaimed = true, .rank = Rank(1), .tiers = &tiers},
       ClaimState::claimed},
      {RankType::personal, {.isPlayer = true, .rank = Rank(5), .tiers = &tiers}, ClaimState::claimable},
      {RankType::personal, {.isPlayer = true, .rank = Rank(6), .tiers = &tiers}, ClaimState::notEntitled},
      {RankType::personal,
       {.isPlayer = true, .rank = Rank::outside(), .tiers = &tiers},
       ClaimState::notEntitled},
      {RankType::coalition, {.isPlayer = true, .rank = Rank(1), .tiers = &none}, ClaimState::notEntitled},
      {RankType::inCoalition, {.isPlayer = true, .rank = Rank(5), .tiers = &tiers}, ClaimState::notEntitled},
      {RankType::inCoalition,
       {.isPlayer = true, .rank = Rank(1), .tiers = &tiers, .isOwnMvp = true},
       ClaimState::claimable},
  };
  for (const Case& c : cases) EXPECT_EQ(awardStateOf(c.type, c.in), c.state) << c.in.rank.text();
  EXPECT_EQ(rankStateOf(ClaimState::claimed), 0);
  EXPECT_EQ(rankStateOf(ClaimState::claimable), 1);
  EXPECT_EQ(rankStateOf(ClaimState::spectator), 2);
  EXPECT_EQ(rewardTypeOf(RankType::personal), 2);
  EXPECT_EQ(rewardTypeOf(RankType::coalition), 1);
  EXPECT_EQ(rewardTypeOf(RankType::inCoalition), 3);
}

TEST_F(Rules, RankingsBreakTies) {
  // Coalition 4 leads with 900. Among the three at 500, the larger third number puts 3 ahead.
  // Coalitions 1 and 2 are equal in both, so the smaller area wins, 5 before 12.
  std::vector<CoalitionRank> ranks{{1, 500, 2}, {2, 500, 2}, {3, 500, 9}, {4, 900, 0}};
  const std::vector<Coalition> coalitions{{1, {{1, 0, 12}}}, {2, {{1, 0, 5}}}, {3, {{1, 0, 20}}}, {4, {}}};
  sortCoalitionRanks(ranks, coalitions);
  std::vector<int64_t> order;
  for (const CoalitionRank& row : ranks) order.push_back(row.unionID);
  EXPECT_EQ(order, (std::vector<int64_t>{4, 3, 2, 1})) << "equal ones by the area of the imperial city";

  const std::vector<Defender> defenders = sortedDefenders({{"甲", 1, Position::member, 10, 500, 1},
                                                           {"乙", 2, Position::member, 30, 100, 0},
                                                           {"丙", 3, Position::deputy, 20, 100, 0},
                                                           {"丁", 4, Position::deputy, 5, 100, 0},
                                                           {"戊", 5, Position::lord, 0, 900, 2}});
  std::vector<int64_t> ids;
  for (const Defender& row : defenders) ids.push_back(row.userID);
  // The three whose last number is 0 come first, the deputies before the member, and 4 before 3
  // because 5 is less than 20. Of the other two, the lord comes before the member.
  EXPECT_EQ(ids, (std::vector<int64_t>{4, 3, 2, 5, 1}));

  const std::vector<HurtRow> hurt =
      sortedHurtRows({{1, 1, "甲", 100, 3}, {1, 2, "乙", 300, 9}, {1, 3, "丙", 100, 1}});
  // The highest damage, 300, leads. The two at 100 are parted by the last number, where 1 goes
  // before 3.
  EXPECT_EQ(hurt[0].userID, 2);
  EXPECT_EQ(hurt[1].userID, 3);
}

}  // namespace
}  // namespace unionClash
