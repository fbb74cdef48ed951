/*
 * Checks how RaiseArmyViewModel takes in a theme's tables and what it answers from them: missions,
 * stop windows, award states, army power, packs on sale and recent queries. The fixture logs in
 * and calls initBaseConfig for theme 240; a test that changes a table, the clock or the theme
 * calls it again before it looks at the model.
 */
#include "data/serverData.hpp"
#include "model/userModel.hpp"
#include "scene/active/raiseArmy/model/raiseArmyViewModel.hpp"
#include "scene/active/raiseArmy/rules/attackRules.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

namespace raiseArmy {
namespace {

class RaiseArmyModel : public GameTest {
 protected:
  RaiseArmyModel() {
    walk("login");
    model->initBaseConfig(240);
  }

  // Two tiers without awards, ranks 1 to 3 and 4 to last, so last decides where claiming stops.
  static AwardTiers tiersTo(int last) { return {{1, 3, {}}, {4, last, {}}}; }

  // Built before the constructor's body runs, and so before the login; initBaseConfig fills it
  // afterwards.
  const std::shared_ptr<RaiseArmyViewModel> model = std::make_shared<RaiseArmyViewModel>();
};

TEST_F(RaiseArmyModel, TheThemeSetUpReadsItsAreaTables) {
  EXPECT_EQ(model->iAreaID, 240);
  EXPECT_EQ(model->iJoinPropID, 4101);
  EXPECT_EQ(model->tJoinArea.size(), 12u);
  EXPECT_EQ(model->tArmy.at(6).name, "帅");
  EXPECT_EQ(model->tArmy.at(6).power, 500);
  EXPECT_EQ(model->iRecruitCost, 100);
  EXPECT_EQ(model->iMultiRecruitCD, 10);
  EXPECT_EQ(model->getEndMission(10, 1).front().needed, 30000 + 6000)
      << "stage 2 starts from stage 1's growth";
  EXPECT_EQ(model->getEndMission(5000, 0, true).size(), 1u) << "the last stage has no last mission";
  ASSERT_EQ(model->tShopGiftConfig.size(), 4u);
  EXPECT_EQ(model->tShopGiftConfig.front().giftID, 24001);
}

// The stop windows are minutes before the end, a fraction of one too.
TEST_F(RaiseArmyModel, TheStopMinutesKeepTheirFraction) {
  serverData::setTable("raiseArmyBaseConfig", Value::fromJson(R"([0.5, 5, 10, 100, "1.5"])"));
  model->initBaseConfig(240);
  EXPECT_EQ(model->iStopMultiRecruitTime, 0.5);
  EXPECT_EQ(model->iOneKeyPaoStopTime, 1.5);
  const ActivityTime end{.aEnd = 10000};
  // Half a minute is 30 seconds, and the window includes its first second: 30 before the end is
  // inside, 31 is outside. The text "1.5" gives 90 in the same way.
  EXPECT_TRUE(isInStopWindow(end, 10000 - 30, model->iStopMultiRecruitTime));
  EXPECT_FALSE(isInStopWindow(end, 10000 - 31, model->iStopMultiRecruitTime));
  EXPECT_TRUE(isInStopWindow(end, 10000 - 90, model->iOneKeyPaoStopTime));
  EXPECT_FALSE(isInStopWindow(end, 10000 - 91, model->iOneKeyPaoStopTime));
  // The recruit cool-downs are seconds, held within the activity's times.
  serverData::setTable("raiseArmyBaseConfig", Value::fromJson("[30, -5, 1e308, 100, 30]"));
  model->initBaseConfig(240);
  // The -5 is raised to 0 and 1e308 is cut to latestSecond.
  EXPECT_EQ(model->iOneRecruitCD, 0);
  EXPECT_EQ(model->iMultiRecruitCD, ActivityTime::latestSecond);
}

TEST_F(RaiseArmyModel, AnotherThemeInTheSameVisitStartsWithoutTheEarlierClaimsAndRanks) {
  model->tAwardState = {true, true, true};
  model->areaRank = Rank(2);
  model->mvp = {3, 9, "某"};
  model->initBaseConfig(243);
  EXPECT_EQ(model->tAwardState, (std::array<bool, 3>{}));
  EXPECT_EQ(model->areaRank.text(), "100+");
  EXPECT_EQ(model->mvp.userID, 0);
  EXPECT_EQ(model->sActiveName, "魅力");
  EXPECT_EQ(model->ruleExtract().size(), 12u);
}

TEST_F(RaiseArmyModel, AnotherThemeKeepsNoneOfTheEarlierAreasLadderOrJoinAwards) {
  // The join awards must be there first, or the test would pass with nothing to clear.
  ASSERT_FALSE(model->tJoinConfig.empty());
  serverData::setTable("multiJoinRankAward", Value());
  serverData::setTable("raiseArmyMissionConfig", Value());
  model->initBaseConfig(241);
  EXPECT_TRUE(model->tJoinConfig.empty());
  EXPECT_TRUE(model->getEndMission(1, 0, true).empty());
}

TEST_F(RaiseArmyModel, ThemesOpenByTab) {
  for (int tab = 1; tab <= 4; ++tab) EXPECT_TRUE(model->getIsOpen(tab)) << tab;
  EXPECT_TRUE(model->getIsOpen());
  EXPECT_FALSE(model->getIsOpen(5));
  walk("phase over raiseArmy");
  EXPECT_FALSE(model->getIsOpen(2));
}

TEST_F(RaiseArmyModel, AnAwardIsClaimableOnlyWithinItsLastTier) {
  model->multiPerRankAward = tiersTo(100);
  model->multiAreaRankAward = tiersTo(12);
  model->tJoinConfig = tiersTo(12);
  struct Case {
    const char *own, *area;
    std::array<int, 3> claimable;  // personal, server, join
  };
  // 1 means claimable, 2 not. A rank equal to the last tier's end is still inside: 100 and 12
  // pass, 101 and 13 do not. In the last row the server ranks first, yet an own rank of 10000+
  // rules out the join award along with the personal one.
  for (const auto& [own, area, claimable] : std::vector<Case>{
           {"100", "12", {1, 1, 1}}, {"101", "13", {2, 2, 2}}, {"\"10000+\"", "1", {2, 1, 2}}}) {
    model->ownRank = Rank::from(Value::fromJson(own));
    model->areaRank = Rank::from(Value::fromJson(area));
    for (int kind = 1; kind <= 3; ++kind) {
      EXPECT_EQ(model->checkInRankByRankType(0, kind), claimable[kind - 1])
          << own << " " << area << " " << kind;
    }
  }
  model->ownRank = Rank(1);
  // Index 1 belongs to kind 2. The server's rank is still 1 from the last row, so the claim alone
  // turns the result to 2.
  model->tAwardState[1] = true;
  EXPECT_EQ(model->rankState(0, 2), 0);
  EXPECT_EQ(model->checkInRankByRankType(0, 2), 2) << "claimed";
  model->tJoinConfig.clear();
  EXPECT_EQ(model->checkInRankByRankType(0, 3), 2) << "no join tiers";
}

TEST_F(RaiseArmyModel, GeneralsFromAPackAddTheirArmyPower) {
  const int64_t cannons = model->tArmy.at(7).count;
  model->iMyArmyPower = 40;
  // Five of unit 7 raise its count and add no power; two of unit 6 add 2 × 500, which makes 1040.
  // Gold and the unknown unit 99 leave the power alone, and getArmyPower skips 99 as well.
  model->addAward({{Award::Kind::armyProp, 7, 240, 5},
                   {Award::Kind::armyProp, 6, 240, 2},
                   Award::gold(9),
                   {Award::Kind::armyProp, 99, 240, 1}});
  EXPECT_EQ(model->tArmy.at(7).count, cannons + 5);
  EXPECT_EQ(model->iMyArmyPower, 40 + 2 * 500);
  EXPECT_EQ(model->getArmyPower({{1, 3}, {6, 1}, {99, 4}}), 3 * 10 + 500);
}

TEST_F(RaiseArmyModel, APackIsOnSaleOnlyStrictlyInsideItsDates) {
  const int64_t start = model->tShopGiftConfig.front().startTime;
  // Moves the clock to the exact start of the first pack. What is on sale is settled in
  // initBaseConfig, so the list follows the clock only after the next call.
  walk(concat("clock +", start - timelib::getCurTime()));
  ASSERT_EQ(timelib::getCurTime(), start);
  model->initBaseConfig(240);
  EXPECT_TRUE(model->tShopGiftConfig.empty()) << "a pack whose start is now";
}

TEST_F(RaiseArmyModel, RecentQueriesAreKeptForThePlayerAndTheme) {
  model->saveStorageDataNumber("240003", "某", 4);
  model->saveStorageDataNumber("240005", "某某", 6);
  ASSERT_EQ(model->getSaveData().size(), 2u);
  // The newest query comes first. Theme 241 keeps its own list, still empty here.
  EXPECT_EQ(model->getSaveData().front().number, "240005");
  model->initBaseConfig(241);
  EXPECT_TRUE(model->getSaveData().empty());
}

}  // namespace
}  // namespace raiseArmy
