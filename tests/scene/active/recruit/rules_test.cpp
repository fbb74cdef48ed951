/*
 * Checks the recruiting rules without walking any screen: tables and user data are planted
 * directly, the clock is fixed, and the models and free functions are asked for their answers. The
 * single, group and currency models read the same planted tables, so a test can change a table
 * between two questions and expect a new answer. Asking whether a type or group is open also moves
 * the model onto it, which makes the order of those calls matter. The later tests cover paying the
 * cost, the remembered list of seen groups, and the texts for specialties and halos.
 */
#include "data/serverData.hpp"
#include "data/storageData.hpp"
#include "model/userModel.hpp"
#include "scene/active/recruit/currencyRecruitViewModel.hpp"
#include "scene/active/recruit/groupArt.hpp"
#include "scene/active/recruit/multiRecrultViewModel.hpp"
#include "scene/active/recruit/recruitingViewModel.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

namespace recruit {
namespace {

// Fixed moment that the records are placed around, so a boundary case can sit exactly one second
// to either side.
constexpr int64_t now = 1'800'000'000;

// The preview starts 100 seconds before the play; a test that needs another iStart overrides it on
// the result.
Value record(int smallType, int64_t aStart, int64_t aEnd, int64_t iEnd) {
  return {
      {"smallType", smallType}, {"iStart", aStart - 100}, {"aStart", aStart}, {"aEnd", aEnd}, {"iEnd", iEnd}};
}

class RecruitRules : public GameTest {
 protected:
  // The base set-up runs first and the planted data goes over it. In a cost row the second cell is
  // the item and the fourth the amount, so [2, 61, 0, 5] asks for five of item 61.
  void SetUp() override {
    GameTest::SetUp();
    timelib::setCurTime(now);
    serverData::setTable("servants", Value::fromJson(R"({
      "35": {"servantID": 35, "unLockFormat": [[2, 61, 0, 5]]},
      "36": {"servantID": 36, "unLockFormat": [[2, 61, 0, 5], [2, 70, 0, 9]]},
      "37": {"servantID": 37, "unLockFormat": [[2, 61, 0, 4]]},
      "38": {"servantID": 38, "unLockFormat": [[2, 61, 0, 1]]}})"));
    for (const int id : {35, 36, 37, 38}) userModel::data().servants[id] = Servant::of(id);
    userModel::data().servants[38].isLock = false;
    // Five of item 61 exactly cover servants 35 and 36, while three of item 70 fall short of the
    // nine that 36 also asks.
    hold(61, 5);
    hold(70, 3);
  }

  // Replaces the whole entry with a fresh one, so a name or other change made to the item earlier
  // is lost.
  static void hold(int propID, int64_t number) {
    Prop& prop = userModel::data().props[propID] = Prop::of(propID);
    prop.number = number;
  }

  // Replaces the whole activity table: records set earlier for another type are gone after this
  // call. The order of the list is kept, and the group tests depend on it.
  static void setRecords(int bigType, Value records) {
    Value table = Value::record();
    table.set(bigType, {{"activeDetail", std::move(records)}});
    serverData::setTable("activeTime", table);
  }

  // A row reads [position, [state, [[servantID, flag], ...]]].
  static void setRows(const char* json) { serverData::setTable("recruitConfig", Value::fromJson(json)); }

  // The models are built with the fixture, before SetUp plants its data, so they must read the
  // tables when asked and not when made.
  const std::shared_ptr<RecruitingViewModel> single = std::make_shared<RecruitingViewModel>();
  const std::shared_ptr<MultiRecrultViewModel> group = std::make_shared<MultiRecrultViewModel>();
  const std::shared_ptr<CurrencyRecruitViewModel> currency = std::make_shared<CurrencyRecruitViewModel>();
};

TEST_F(RecruitRules, ARecordIsOpenFromItsStartToTheEndOfItsDisplayBothIncluded) {
  // The window runs from aStart to iEnd. The third case ended its display one second ago and the
  // fourth starts one second from now, so both are closed. The sixth has a preview start still to
  // come and is open all the same, which shows that iStart plays no part.
  const std::pair<Value, bool> cases[] = {
      {record(35, now, now + 10, now + 20), true},
      {record(35, now - 20, now - 10, now), true},
      {record(35, now - 20, now - 10, now - 1), false},
      {record(35, now + 1, now + 10, now + 20), false},
      {record(35, now - 20, now - 5, now + 20), true},
      {record(35, now - 20, now - 5, now + 20).set("iStart", now + 1), true},
      {record(35, now - 20, now + 10, now - 1), false}};  // a damaged record that ends before its play
  for (const auto& [row, isOpen] : cases) {
    EXPECT_EQ(isOpenRecord(ActivityTime::from(row), now), isOpen) << row.toJson();
  }
}

TEST_F(RecruitRules, TheSingleRecruitListsItsOpenRecordsAndRemembersItsType) {
  // Of the three, 35 stopped being shown ten seconds ago and 36 starts in five, which leaves 37 as
  // the one open record.
  setRecords(7, Value::list({record(35, now - 30, now - 20, now - 10), record(37, now - 5, now + 5, now + 9),
                             record(36, now + 5, now + 9, now + 20)}));
  EXPECT_FALSE(single->getIsOpen(6));
  EXPECT_EQ(single->openType(), 0);
  ASSERT_EQ(single->getOpenAcctive(7).size(), 1U);
  EXPECT_EQ(single->getOpenAcctive(7)[0].smallType, 37);
  EXPECT_TRUE(single->getIsOpen(7));
  EXPECT_EQ(single->openType(), 7);
  EXPECT_FALSE(single->getIsOpen(6)) << "a closed type keeps the last one found";
  EXPECT_EQ(single->openType(), 7);
}

// 35 costs all five held, 36 a second item that is short, 37 less; 38 is recruited; 99 has no row.
TEST_F(RecruitRules, ADotNeedsAConfiguredLockedServantWhoseTokenIsCovered) {
  // 36 lights the dot although it needs nine of item 70 and three are held: the first cost row
  // alone decides.
  const std::pair<int, bool> cases[] = {{35, true}, {36, true}, {38, false}, {99, false}};
  for (const auto& [servantID, isRed] : cases) {
    setRecords(6, Value::list({record(servantID, now - 5, now - 1, now + 9)}));
    EXPECT_EQ(single->getIsAddRed(6), isRed) << servantID << ", past its end but still shown";
  }
  hold(61, 4);
  setRecords(6, Value::list({record(35, now - 5, now + 1, now + 9)}));
  EXPECT_FALSE(single->getIsAddRed(6)) << "one token short";
}

TEST_F(RecruitRules, AGroupStandsOnTheRecordAtItsPositionAndItsRow) {
  // Record 2 has not started, while the other three are running, so a closed answer for position 3
  // must come from its row.
  setRecords(static_cast<int>(Family::group),
             Value::list({record(1, now - 5, now + 5, now + 9), record(2, now + 5, now + 9, now + 20),
                          record(3, now - 5, now + 5, now + 9), record(4, now - 5, now + 5, now + 9)}));
  // Row 3 offers nobody, as both its flags are 0, and is closed; row 4 has an empty servant list
  // and still counts as open.
  setRows(
      R"([[1, [1, [[35, 0], [38, 1]]]], [2, [1, [[35, 1]]]], [3, [1, [[35, 0], [36, 0]]]], [4, [1, []]]])");
  const std::pair<int, bool> cases[] = {{1, true}, {2, false}, {3, false}, {4, true}, {5, false}};
  for (const auto& [position, isOpen] : cases) EXPECT_EQ(group->getIsOpen(position), isOpen) << position;
  // Position 5 was asked last but has no record, so the model stays on 4, the last one found open.
  EXPECT_EQ(group->openType(), 4);

  // Asked again to move the model back from 4 to 1, because the cards are made for the group it
  // stands on.
  ASSERT_TRUE(group->getIsOpen(1));
  const std::vector<RecruitCard> cards = group->cards();
  ASSERT_EQ(cards.size(), 1U) << "a servant of flag 0 gets no card";
  EXPECT_EQ(cards[0].servantID, 38);
  EXPECT_EQ(cards[0].time.smallType, 1);
}

TEST_F(RecruitRules, OnlyAnOfferedLockedAffordableServantOfASettledRowLightsAGroup) {
  // State 1 is the one that lights; 2 and 3 do not, with the same servant on offer. In the fourth
  // row 35 has flag 0, 38 is already recruited, and 37 is affordable at four but carries flag 2.
  // In the last, 99 has no servant row and is passed over, and 36 then lights the group.
  const std::pair<const char*, bool> rows[] = {{R"([[1, [1, [[35, 1]]]]])", true},
                                               {R"([[1, [2, [[35, 1]]]]])", false},
                                               {R"([[1, [3, [[35, 1]]]]])", false},
                                               {R"([[1, [1, [[35, 0], [38, 1], [37, 2]]]]])", false},
                                               {R"([[1, [1, [[99, 1], [36, 1]]]]])", true}};
  for (const auto& [json, isRed] : rows) {
    setRows(json);
    EXPECT_EQ(group->getIsAddRed(1), isRed) << json;
    EXPECT_EQ(currency->getItemRed(1), isRed) << json;
  }
}

TEST_F(RecruitRules, TheCurrencyListRunsInStartOrderAndMarksItsGroupsSeen) {
  // Group 1 started 100 seconds ago, 3 and 2 both 50 seconds ago, and 4 is past its display. The
  // list is therefore 1, 3, 2: the tie keeps the table's order and 4 is left out.
  setRecords(static_cast<int>(Family::group),
             Value::list({record(3, now - 50, now + 5, now + 9), record(1, now - 100, now + 5, now + 9),
                          record(4, now - 200, now - 100, now - 1), record(2, now - 50, now + 5, now + 9)}));
  // With no rows there is no servant to light a dot, so the answers of getAllRed below turn on
  // unseen groups alone.
  setRows("[]");
  CurrencyRecruitViewModel::setSeenGroups({});
  EXPECT_TRUE(currency->getAllRed()) << "nothing seen yet";
  bool isDone = false;
  currency->reqEnter({}, [&isDone] { isDone = true; });
  EXPECT_TRUE(isDone);
  std::vector<int> listed;
  for (const ActivityTime& time : currency->tActiveConfig) listed.push_back(time.smallType);
  EXPECT_EQ(listed, (std::vector<int>{1, 3, 2}));
  EXPECT_EQ(CurrencyRecruitViewModel::seenGroups(), (std::vector<int>{1, 3, 2}));
  EXPECT_FALSE(currency->getAllRed());

  setRecords(static_cast<int>(Family::group), Value::list({record(6, now - 50, now + 5, now + 9)}));
  // The one open group is written over the first remembered position and the rest stay, so {5, 6,
  // 7} becomes {6, 6, 7}.
  CurrencyRecruitViewModel::setSeenGroups({5, 6, 7});
  std::make_shared<CurrencyRecruitViewModel>()->mapEntered({});
  EXPECT_EQ(CurrencyRecruitViewModel::seenGroups(), (std::vector<int>{6, 6, 7}));
}

TEST_F(RecruitRules, WhenNothingIsOpenTheSeenGroupsAreForgotten) {
  serverData::setTable("activeTime", Value::record());
  bool isDone = false;
  currency->reqEnter({}, [&isDone] { isDone = true; });
  EXPECT_TRUE(isDone) << "an empty list still builds the screen";
  EXPECT_TRUE(currency->tActiveConfig.empty());

  // The group's display ended one second ago, so asking whether the list is open finds nothing and
  // clears the memory of group 3.
  setRecords(static_cast<int>(Family::group), Value::list({record(3, now - 50, now - 10, now - 1)}));
  CurrencyRecruitViewModel::setSeenGroups({3});
  EXPECT_FALSE(currency->getIsOpen());
  EXPECT_TRUE(CurrencyRecruitViewModel::seenGroups().empty());
  setRecords(static_cast<int>(Family::group), Value::list({record(3, now - 50, now + 10, now + 20)}));
  EXPECT_TRUE(currency->getIsOpen());
  EXPECT_TRUE(currency->getIsHaveNewActive()) << "a group seen in an earlier event is new again";
}

TEST_F(RecruitRules, SettlingLogsEachCostAtItsCountBeforePayingAndUnlocksOnce) {
  serverData::setTable(
      "servants",
      Value::fromJson(R"({"36": {"servantID": 36, "unLockFormat": [[2, 61, 0, 5], [2, 70, 0, 2]]}})"));
  // Eight less five leaves 3 of item 61, and the three of item 70 from the set-up less two leave
  // 1.
  hold(61, 8);
  settle(36);
  EXPECT_EQ(userModel::propNumber(61), 3);
  EXPECT_EQ(userModel::propNumber(70), 1);
  EXPECT_FALSE(userModel::servant(36)->isLock);
  EXPECT_EQ(unlockCost(36), (Awards{Award::prop(61, 5), Award::prop(70, 2)}))
      << "the table keeps its amounts";
  // A second settling pays again, 3 - 5 = -2, but adds the servant to neither list a second time.
  settle(36);
  EXPECT_EQ(userModel::data().unLockServantList, (std::vector<int>{36}));
  EXPECT_EQ(userModel::data().needShowServantRed, (std::vector<int>{36}));
  EXPECT_EQ(userModel::propNumber(61), -2) << "no floor at 0";

  // A damaged cost at the bottom of its range is negated held at the top, not past it.
  serverData::setTable(
      "servants",
      Value::fromJson(R"({"37": {"servantID": 37, "unLockFormat": [[2, 62, 0, -9223372036854775808]]}})"));
  // Paying a negative cost adds to the count; eight more than the held amount would pass the top
  // again, so the count stops there too.
  hold(62, 8);
  settle(37);
  EXPECT_EQ(userModel::propNumber(62), std::numeric_limits<int64_t>::max());
}

TEST_F(RecruitRules, ASpecialtyOfSeveralPartsShowsTheFirstCharacterOfEach) {
  // Parts are split at the mark 、. A name of one part is shown whole, so 政治 stays as it is and is
  // not cut to 政.
  const std::pair<const char*, const char*> cases[] = {
      {"武力、智力", "武智"}, {"政治", "政治"}, {"武力、政治、魅力", "武政魅"}, {"", ""}};
  for (const auto& [name, shown] : cases) EXPECT_EQ(specialtyText(name), shown) << name;
}

TEST_F(RecruitRules, AHaloTellsItsTopLevelAndHowItRisesOnlyWhenItCan) {
  // Halo 1 has two levels and can rise, while halo 4 has a single level and so gets no condition.
  // The two rows of halo 1's last level share 30%, and their attributes are joined into one
  // phrase.
  serverData::setTable("fixedHaloConfig", Value::fromJson(R"({
    "1": {"haloID": 1, "name": "四大枭雄", "imageID": 1,
          "haloEffect": [[1, [[1, 1, 2, 0, 15]]], [2, [[1, 1, 2, 0, 30], [1, 3, 2, 0, 30]]]]},
    "4": {"haloID": 4, "name": "香草美人", "imageID": 4, "haloEffect": [[1, [[1, 4, 2, 0, 25]]]]}})"));
  serverData::setTable("servantHalo", Value::fromJson(R"({"2": {"haloID": 2, "haloLVConfig": {
    "1": {"lv": 1, "effectFormat": [1, [2], 2, 0, 5], "upgradeFormat": [2, 61, 0, 5]},
    "2": {"lv": 2, "effectFormat": [1, [2], 2, 0, 10], "upgradeFormat": [2, 70, 0, 10]}}}})"));
  serverData::setTable(
      "servantHaloBase",
      Value::fromJson(R"({"2": {"haloID": 2, "lv": 1, "imageID": 10, "name": "神机妙算"}})"));
  // The condition text takes the item's name from the user's items, and hold() put in a fresh
  // entry, so the name is set here.
  userModel::data().props[61].name = "枭雄令";

  const HaloText fixed = haloText({1, 1, "四大枭雄", HaloEntry::Type::fixed}, "四大枭雄");
  EXPECT_EQ(fixed.effect, "武力、政治属性增加30%（满级效果）") << "the rows of the last level";
  EXPECT_EQ(fixed.condition, "升级条件：招募【四大枭雄】门客");
  EXPECT_EQ(haloText({4, 4, "香草美人", HaloEntry::Type::fixed}, "四大枭雄").condition, std::nullopt);
  const HaloText upgraded = haloText({2, 10, "神机妙算", HaloEntry::Type::upgraded}, "四大枭雄");
  EXPECT_EQ(upgraded.effect, "智力属性增加10%（满级效果）");
  EXPECT_EQ(upgraded.condition, "升级条件：消耗【枭雄令】") << "the first level's cost";

  // The leader gets a fixed halo through haloNoUpdate and an upgraded one, halo 2 at level 1,
  // through its list; the fixed one comes first.
  Servant leader = Servant::of(35);
  leader.haloNoUpdate = 1;
  leader.halos = {{2, 1}};
  const std::vector<HaloEntry> halos = haloList(leader);
  ASSERT_EQ(halos.size(), 2U);
  EXPECT_EQ(halos[0].iconID, 1);
  EXPECT_EQ(halos[1].name, "神机妙算");
  EXPECT_EQ(halos[1].type, HaloEntry::Type::upgraded);
}

}  // namespace
}  // namespace recruit
