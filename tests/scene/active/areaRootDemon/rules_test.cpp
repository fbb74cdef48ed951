/*
 * Covers the event's rules in two groups. The first calls plain functions for list order, award
 * texts, shares and bounds, with small helpers standing in for name and place lookups. The second
 * logs in, feeds JSON straight into the view model and reads its state, moving the run's times
 * around the current second to reach each edge without waiting.
 */
#include "scene/active/areaRootDemon/rules.hpp"
#include "data/serverData.hpp"
#include "model/userModel.hpp"
#include "scene/active/areaRootDemon/areaRootDemonViewModel.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

namespace areaRootDemon {
namespace {

// Stands in for the prop table, so that the expected texts do not depend on its names.
std::string nameOf(int propID) { return "道具" + std::to_string(propID); }

Intel intel(int index, int npcID, int64_t orderKey = 0) {
  return {.index = index, .npcID = npcID, .orderKey = orderKey};
}

std::vector<int> indices(const std::vector<Intel>& rows) {
  std::vector<int> found;
  for (const Intel& row : rows) found.push_back(row.index);
  return found;
}

TEST(AreaRootDemonRules, TheNotKilledTabGoesByPlaceAndTheToggleReversesItWhole) {
  // a and b of the first place, c of the second; the fourth of place 11 is never listed.
  const std::map<int, int> places{{1, 1}, {2, 2}, {3, 11}, {4, 0}};
  // at() throws for an unknown npcID, so each row below needs an entry in places.
  const auto placeOf = [&places](int npcID) { return places.at(npcID); };
  // Rows 10 and 20 share place 1 and keep the order they came in. Row 40 has place 11 and row 50
  // place 0; neither is listed.
  const std::vector<Intel> rows{intel(10, 1), intel(20, 1), intel(30, 2), intel(40, 3), intel(50, 4)};
  EXPECT_EQ(indices(getAllianceOrder(rows, false, placeOf)), (std::vector{10, 20, 30}));
  // The whole list is turned round, ties included: 30, 20, 10. A stable sort by falling place
  // would give 30, 10, 20 instead.
  const std::vector<Intel> once = getAllianceOrder(rows, true, placeOf);
  EXPECT_EQ(indices(once), (std::vector{30, 20, 10}));
  // Toggled again on the rows it holds, as the list does.
  EXPECT_EQ(indices(getAllianceOrder(once, false, placeOf)), (std::vector{20, 10, 30}));
}

TEST(AreaRootDemonRules, KilledRowsGoByTheirKeyAndServersByScoreThenKey) {
  // The largest key comes first, and the list is sorted in place: 9, 7, 5 are rows 2, 3, 1.
  std::vector<Intel> killed{intel(1, 2, 5), intel(2, 2, 9), intel(3, 2, 7)};
  getKillList(killed);
  EXPECT_EQ(indices(killed), (std::vector{2, 3, 1}));

  std::vector<ServerScore> servers{{5, 100, 30}, {7, 100, 20}, {9, 120, 50}};
  sortServers(servers);
  EXPECT_EQ((std::vector{servers[0].area, servers[1].area, servers[2].area}),
            (std::vector<int64_t>{9, 7, 5}));
  // A key decides only between two rows that both have one, so area 2 does not pass the keyless
  // rows before it.
  std::vector<ServerScore> keyless{{3, 100, {}}, {1, 100, {}}, {2, 100, 5}};
  sortServers(keyless);
  EXPECT_EQ((std::vector{keyless[0].area, keyless[1].area, keyless[2].area}),
            (std::vector<int64_t>{3, 1, 2}));
}

TEST(AreaRootDemonRules, TakenAwardsAndNoticesNameWhatWasWon) {
  const Awards three{Award::player(80, 50), Award::player(81, 50), Award::prop(2301, 2)};
  EXPECT_EQ(takenAwardText(three, nameOf), "分数+50、积分+50、道具2301×2");
  EXPECT_EQ(takenAwardText({Award::prop(5, 3)}, nameOf), "道具5×3");
  EXPECT_EQ(takenAwardText({}, nameOf), "");

  // The second value picks the wording: 3 is a kill, 9 a chest. A notice leaves out some awards
  // that the taken text would name, here the 积分 of the kill and the gold of the chest.
  const Notice kill{"苏清婉", 3, three, 4};
  EXPECT_EQ(noticeText(kill, "赤焰护法", "4区", nameOf),
            "苏清婉（4区） 成功击杀赤焰护法,获得分数+50, 道具2301×2");
  const Notice chest{"韩知远", 9, {Award::prop(1, 2), Award::gold(5)}, 9};
  EXPECT_EQ(noticeText(chest, "银宝箱", "9区", nameOf), "韩知远（9区） 打开银宝箱,获得 道具1×2");
}

TEST(AreaRootDemonRules, TheEmpressShareAndTheDaysCountsKeepTheirBounds) {
  // 0.004 would round to 0.00, so a share above zero shows at least 0.01; a share of zero shows no
  // text at all.
  EXPECT_EQ(empressShare(0.004), "（0.01%）");
  EXPECT_EQ(empressShare(62.344), "（62.34%）");
  EXPECT_EQ(empressShare(0), "");
  EXPECT_EQ(charmsFrom(21), 20);
  EXPECT_EQ(charmsFrom(3), 3);
  EXPECT_EQ(charmsFrom(-4), 0);
  EXPECT_EQ(countFrom(-1000000000), 0);
  // Only 1 to 10 are valid ids; anything else, text included, becomes 0.
  for (const auto& [cell, id] :
       {std::pair{"10", 10}, {"1", 1}, {"0", 0}, {"11", 0}, {"-2147483648", 0}, {"\"x\"", 0}})
    EXPECT_EQ(npcIDFrom(Value::fromJson(cell)), id) << cell;
  EXPECT_EQ(explorePrice(0), 10);
  EXPECT_EQ(explorePrice(2), 30);
}

class AreaRootDemonModel : public GameTest {
 protected:
  AreaRootDemonModel() { walk("login"); }

  // claimFlags is pasted in as JSON, so it must be a whole array, server flag first. The info that
  // follows carries the address and the own area, 3.
  void enter(const char* claimFlags) {
    model->mapEntry(Value::fromJson(std::string(R"({"rankInfo": [[401, )") + claimFlags +
                                    R"(, 4101], [413, [0, 0], 0]], "info": ["http://boss", 3]})"));
  }

  const std::shared_ptr<AreaRootDemonViewModel> model = std::make_shared<AreaRootDemonViewModel>();
};

// The hours hold both their ends, the run its last second, and the next day's hours begin at midnight.
TEST_F(AreaRootDemonModel, TheWindowWatchWakesAtEachEdgeOfTheHoursAndTheRun) {
  const int64_t day = timelib::getZeroTime(timelib::getCurTime()) + timelib::day, h = timelib::hour;
  const ActivityTime longRun{.aEnd = day + 30 * timelib::day, .pStart = 10, .pEnd = 22};
  // Play ends at 14:00 and the settlement an hour later. From 12:00 the next change is therefore
  // 15:00 and one second: the end of play is no edge, and the settlement's last second still
  // belongs to the run. After that nothing is left to wait for.
  const ActivityTime endingRun{.aEnd = day + 14 * h, .computeTime = h, .pStart = 10, .pEnd = 22};
  const struct {
    const ActivityTime& time;
    int64_t at;
    std::optional<int64_t> next;
  } cases[] = {
      {longRun, day + 9 * h, day + 10 * h},        {longRun, day + 10 * h - 1, day + 10 * h},
      {longRun, day + 10 * h, day + 22 * h + 1},   {longRun, day + 22 * h, day + 22 * h + 1},
      {longRun, day + 22 * h + 1, day + 24 * h},   {longRun, day + 23 * h, day + 24 * h},
      {endingRun, day + 12 * h, day + 15 * h + 1}, {endingRun, day + 15 * h, day + 15 * h + 1},
      {endingRun, day + 15 * h + 1, std::nullopt},
  };
  for (const auto& [time, at, next] : cases) EXPECT_EQ(nextWindowChange(time, at), next) << at - day;
}

TEST_F(AreaRootDemonModel, TheEntryAnswerSetsTheVoucherTheAddressAndTheClaims) {
  enter(R"(["1", 0])");
  EXPECT_EQ(model->areaID, 48);
  EXPECT_EQ(userModel::data().myArea, 3);
  EXPECT_TRUE(model->isPlayer());
  EXPECT_EQ(model->propName, "跨服参赛凭证");
  EXPECT_EQ(model->rankState(401, 1, {}), 0) << "a claim flag sent as text";
  EXPECT_EQ(model->rankState(401, 2, {}), 1);
  EXPECT_EQ(model->time.pStart, 10);
  EXPECT_EQ(model->time.pEnd, 22);
}

TEST_F(AreaRootDemonModel, TheRedDotWaitsForTheSettlementAndAClaimableRank) {
  enter("[0, 0]");
  model->myRankInfo = {Rank(100), 5};
  model->myAreaInfo = {Rank::from("10000+"), 0};
  // 1 stands for a rank within the awards and 2 for one outside them. Personal rank 100 is the
  // last that counts here, as 101 below shows.
  EXPECT_EQ(model->checkInRankByRankType(401, 2, {}), 1);
  EXPECT_EQ(model->checkInRankByRankType(401, 1, {}), 2);
  // Play ended 10 seconds ago, so 11 seconds of settlement end one second from now. With 10 they
  // end exactly now, and the dot appears in that very second.
  model->time.aEnd = timelib::getCurTime() - 10;
  model->time.computeTime = 11;
  EXPECT_EQ(model->getRed(), 0) << "a second before the settlement ends";
  // Kept so that the last checks run with the claiming period open again.
  const int64_t claimsEnd = model->time.iEnd;
  model->time.iEnd = timelib::getCurTime() - 5;
  EXPECT_EQ(model->getRed(), 0) << "the settlement outlasts the end of claiming";
  model->time.iEnd = claimsEnd;
  model->time.computeTime = 10;
  EXPECT_EQ(model->getRed(), 1);
  model->myRankInfo = {Rank(101), 5};
  EXPECT_EQ(model->getRed(), 0);
}

// The explore button still opens in the second that `aEnd` names.
TEST_F(AreaRootDemonModel, ExploringEndsAfterPlaysLastSecond) {
  const int64_t now = timelib::getCurTime();
  model->time = ActivityTime{.aStart = now - 900, .iEnd = now + 900};
  for (const auto& [aEnd, isOver] : {std::pair{now + 1, false}, {now, false}, {now - 1, true}}) {
    model->time.aEnd = aEnd;
    EXPECT_EQ(model->isPlayOver(), isOver) << aEnd - now;
  }
}

TEST_F(AreaRootDemonModel, WithoutARunTheEntryStaysShut) {
  // The type is present but has no runs, so there is no time at which it could open.
  serverData::setTable("activeTime", Value{{"9", Value{{"activeDetail", Value::list()}}}});
  EXPECT_FALSE(model->getIsOpen());
}

TEST_F(AreaRootDemonModel, TheMainAnswerSetsThePaceAndTheCharms) {
  // The third info cell is the charm count and the last cell of its list the percent for each
  // charm: 3 * 5 = 15. The refresh rows hold lower bound, upper bound and seconds.
  model->mapMain(Value::fromJson(
      R"({"info": [30, 0, 3, [18, 1, 5]], "refresh": [[0, 10, 3], [10, 30, 4], [30, 100, 15]]})"));
  EXPECT_EQ(model->timeRefresh, 30);
  EXPECT_DOUBLE_EQ(model->charmPercent(), 15);
  // 10 therefore belongs to the first row alone, and 0 to none, which gives the default of 5.
  EXPECT_DOUBLE_EQ(model->pollSeconds(10), 3) << "a row's lower bound is outside it";
  EXPECT_DOUBLE_EQ(model->pollSeconds(50), 15);
  EXPECT_DOUBLE_EQ(model->pollSeconds(0), 5);
}

// The step may come as a number or as text and must not be cut to an integer: 2.5 with three
// charms makes 7.5 percent.
TEST_F(AreaRootDemonModel, ACharmsPercentKeepsItsFraction) {
  struct Case {
    const char* format;
    double step;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"[18, 1, 2.5]", 2.5},
           {"[18, 1, \"0.5\"]", 0.5},
           {"[18, 1]", 0},  // no third cell: no charm effect
       }) {
    model->mapMain(Value::fromJson(std::string(R"({"info": [30, 0, 3, )") + c.format + "]}"));
    EXPECT_DOUBLE_EQ(model->charmStep(), c.step) << c.format;
    EXPECT_DOUBLE_EQ(model->charmPercent(), 3 * c.step) << c.format << ": three charms today";
  }
}

}  // namespace
}  // namespace areaRootDemon
