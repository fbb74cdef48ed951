/*
 * Drives the view model's requests through the game test harness and checks what is sent, what the
 * answer changes and what the callbacks get. The tests enter a theme first, because the later
 * requests work on the theme that reqEnter chose. Where a test needs a certain answer, it gives
 * walk a reply line before it makes the request, then waits so that the callback has run before
 * the checks. Army counts are compared with those read after entry, so the checks don't depend on
 * the numbers the entry answer brings.
 */
#include "data/runtimeData.hpp"
#include "gamelib/player/redPoint.hpp"
#include "model/userModel.hpp"
#include "scene/active/raiseArmy/model/raiseArmyViewModel.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

namespace raiseArmy {
namespace {

// GoogleTest builds a new fixture for each TEST_F, so the login in the constructor runs before
// every test body.
class RaiseArmyRequests : public GameTest {
 protected:
  RaiseArmyRequests() { walk("login"); }

  // As scene switching and then the scene do.
  std::shared_ptr<RaiseArmyViewModel> enter(int tab) {
    const auto model = std::make_shared<RaiseArmyViewModel>();
    bool isEntered = false;
    // The callback writes to a local by reference, so it has to run before this method returns.
    // The wait gives it that time, and the check after it reports an entry that never called back.
    model->reqEnter({.values = Value{{"gotoTab", tab}}}, [&isEntered](const Value&) { isEntered = true; });
    walk("wait 50");
    EXPECT_TRUE(isEntered);
    return model;
  }

  int64_t count(const RaiseArmyViewModel& model, int id) { return model.tArmy.at(id).count; }
};

// Without a tab and with four themes open, reqEnter calls back at once and sends nothing, which is
// why no wait stands before the first check. With tab 3 it asks for theme 242; tab 1, used by the
// other tests, stands for theme 240.
TEST_F(RaiseArmyRequests, AThemeIsEnteredByItsTabAndSeveralOpenThemesGiveTheList) {
  bool isEntered = false;
  const auto chooser = std::make_shared<RaiseArmyViewModel>();
  walk("sent");
  chooser->reqEnter({}, [&isEntered](const Value&) { isEntered = true; });
  EXPECT_TRUE(isEntered);
  EXPECT_TRUE(chooser->opensOnList());
  EXPECT_EQ(chooser->tActiveConfig.size(), 4u) << "every open theme, listed";
  walk("expect not sent 200000_GC");

  const auto model = enter(3);
  walk("expect sent 200000_GC {\"areaID\": 242, \"canJoin\": 1}");
  EXPECT_EQ(model->iActiveType, 242);
  EXPECT_EQ(model->sActiveName, "资质");
  EXPECT_TRUE(model->isParticipant());
  EXPECT_EQ(model->tArmy.size(), 7u);
  // The window is halved in whole numbers: 51 / 2 gives 25.
  EXPECT_EQ(model->attackRank, 25) << "half of the window of 51";
  EXPECT_EQ(model->iTuiJianCD, 60000);
  EXPECT_TRUE(model->areaRank.isNumber()) << "the own server ranks";
}

// mapInit merges the army and does not replace it: the answer names only general 1, so general 2
// must keep the count read before. The window of 20 gives an attackRank of 10. Both servers have a
// power of 500, so the lower order key 1 puts 9002 ahead of 9001.
TEST_F(RaiseArmyRequests, EntryMappingKeepsWhatTheAnswerDoesNotName) {
  const auto model = enter(1);
  const int64_t horses = count(*model, 2);
  model->mapInit(Value::fromJson(R"({"info": [5, 6, 0, [[1, 99]], 1, 700, 0, 0, 20, 30],
      "myRank": ["10000+", 0], "areaRank": [[9001, 500, 2], [9002, 500, 1]], "rank": []})"));
  EXPECT_EQ(count(*model, 1), 99);
  EXPECT_EQ(count(*model, 2), horses) << "a general the answer leaves out keeps its count";
  EXPECT_EQ(model->attackRank, 10);
  EXPECT_EQ(model->iCondition, 700);
  EXPECT_EQ(model->tRankArea[0].area, 9002);
  EXPECT_FALSE(model->ownRank.isNumber());
}

// The reply is set after enter, so it answers the reload and not the entry. The listeners are
// added after entry too, which leaves the reload as the one source of the counted calls.
TEST_F(RaiseArmyRequests, AReloadMapsTheEntryAnswerAgainAndTellsOnlyTheHub) {
  const auto model = enter(1);
  int hub = 0, targets = 0;
  model->onChange(stage(), Topic::hub, [&hub] { ++hub; });
  model->onChange(stage(), Topic::targets, [&targets] { ++targets; });
  walk(R"(reply 200000_GC {"info": [5, 640, 0, [], 1, 700, 0, 90, 20, 30], "myRank": [7, 1200], )"
       R"("areaRank": [], "rank": []})");
  bool isDone = false;
  model->reqReload([&isDone] { isDone = true; });
  walk("wait 50");
  EXPECT_TRUE(isDone);
  EXPECT_EQ(hub, 1);
  EXPECT_EQ(targets, 0);
  EXPECT_EQ(model->iCurRates, 640);
  // takeOverRates hands out the 90 from the answer and resets it, so a second call gives 0. A
  // caller that needs the number twice has to keep it.
  EXPECT_EQ(model->takeOverRates(), 90);
  EXPECT_EQ(model->takeOverRates(), 0) << "the converted growth is told once";
}

// takeFirstDetails both answers and remembers: the first call for a theme gives true and marks it
// as shown. The marks are kept per theme, so 241 is still true after 240 was taken, and
// forgetDetailsShown clears them.
TEST_F(RaiseArmyRequests, TheDetailsOpenByThemselvesOncePerThemeUntilTheListIsLeftFor) {
  const auto model = enter(1);
  EXPECT_TRUE(model->takeFirstDetails(240));
  EXPECT_FALSE(model->takeFirstDetails(240));
  EXPECT_TRUE(model->takeFirstDetails(241)) << "another theme";
  model->forgetDetailsShown();
  EXPECT_TRUE(model->takeFirstDetails(240));
}

TEST_F(RaiseArmyRequests, AFiftyFoldRecruitAddsEveryPieceAndStartsItsCoolDown) {
  const auto model = enter(1);
  const int64_t soldiers = count(*model, 1), marshals = count(*model, 6), power = model->iMyArmyPower;
  // The answer holds pairs of general and count, then the new growth. 3 of general 6 and 47 of
  // general 1 make the 50 pieces, and the power rises by 3 * 500 + 47 * 10 = 1970.
  walk(R"(reply 200003_GC {"info": [[[6, 3], [1, 47]], 120]})");
  std::vector<GeneralCount> pieces;
  model->reqRecruit(true, [&pieces](const std::vector<GeneralCount>& got) { pieces = got; });
  walk("wait 50\nexpect sent 200003_GC {\"isOneKey\": 1}");
  EXPECT_EQ(count(*model, 1), soldiers + 47);
  EXPECT_EQ(count(*model, 6), marshals + 3);
  EXPECT_EQ(model->iMyArmyPower, power + 3 * 500 + 47 * 10);
  // The growth is set to the answer's number, not added to the old one.
  EXPECT_EQ(model->iCurRates, 120);
  EXPECT_EQ(model->iNextRecruitTime, timelib::getCurTime() + model->iMultiRecruitCD);
  // ASSERT stops the test here on a wrong size, as pieces[0] below would read past the end of an
  // empty list.
  ASSERT_EQ(pieces.size(), 50u);
  EXPECT_EQ(pieces[0], (GeneralCount{6, 1}));
}

// The fightStat of the answer decides whether the attack took place. With 2 nothing is spent and
// no cool-down starts, yet the rank length is still taken over. With 1 the shots are paid for and
// the generals hit join the own army.
TEST_F(RaiseArmyRequests, OnlyAMadeAttackSpendsAndCoolsDown) {
  const auto model = enter(1);
  const PlayerKey target{240003, 4};
  const int64_t cannons = count(*model, 7), specials = userModel::propNumber(specialPaoPropID);
  walk(R"(reply 200007_GC {"info": [], "enemyArmy": [[1, 4]], "enemyRank": [40], "myRank": [12], )"
       R"("rankLength": [61], "fightStat": [2]})");
  AttackResult result;
  model->reqAttack({target, Reach::outside}, [&result](const AttackResult& got) { result = got; });
  // The reach given to reqAttack is sent as canFight: outside gives 0 here, within gives 1 below.
  walk("wait 50\nexpect sent 200007_GC {\"canFight\": 0, \"fightType\": 0, \"isOneKey\": 0}");
  EXPECT_EQ(result.fightStat, 2);
  EXPECT_EQ(count(*model, 7), cannons);
  EXPECT_EQ(model->iNextPaoTime, 0);
  // The answer names one enemy general, but the result is filled up to all seven.
  EXPECT_EQ(result.enemyArmy.size(), 7u);
  EXPECT_EQ(model->iRankLength, 61);

  // Three shots: a hit on general 6, a miss, and a hit on general 2. The miss costs ammunition as
  // well, so three special cannons go while only two generals are gained.
  walk(R"(reply 200007_GC {"info": [[1, 6], [0, 0], [1, 2]], "enemyArmy": [], "enemyRank": [41], )"
       R"("myRank": [12], "rankLength": [61], "fightStat": [1]})");
  const int64_t marshals = count(*model, 6), horses = count(*model, 2);
  model->reqAttack({target, Reach::within, false, true}, [](const AttackResult&) {});
  walk("wait 50\nexpect sent 200007_GC {\"fightType\": 1, \"canFight\": 1}");
  EXPECT_EQ(userModel::propNumber(specialPaoPropID), specials - 3);
  EXPECT_EQ(count(*model, 7), cannons) << "the special cannon spares the cannons";
  EXPECT_EQ(count(*model, 6), marshals + 1);
  EXPECT_EQ(count(*model, 2), horses + 1);
  EXPECT_EQ(model->iNextPaoTime, timelib::getCurTime() + model->iOneRecruitCD);
}

// Text that isn't a whole number above zero is refused, and so is the player's own number on the
// own server. Both are stopped before sending, which the check for 200005_GC proves after all four
// refusals.
TEST_F(RaiseArmyRequests, AQueryRefusesWhatCannotBeAnotherPlayersNumber) {
  const auto model = enter(1);
  walk("sent");
  const int64_t own = runtimeData::data().areaType;
  for (const std::string number : {"12a", "0", "2.5"}) {
    model->reqQuary(7, number, [](const QueryInfo&) {});
    walk("wait 50\nexpect text \"请输入正确的玩家编号\"\nwait 1500");
  }
  model->reqQuary(own, std::to_string(userModel::data().userID), [](const QueryInfo&) {});
  walk("wait 50\nexpect text \"无法查询自己\"\nwait 1500\nexpect not sent 200005_GC");
  QueryInfo found;
  model->reqQuary(4, "240003", [&found](const QueryInfo& got) { found = got; });
  walk("wait 50\nexpect sent 200005_GC {\"targetAreaType\": 4, \"targetUserID\": 240003}");
  EXPECT_FALSE(found.name.empty());
}

// The server's order of the first two awards is the reverse of tAwardState: its server award comes
// first and lands at index 1, while the personal award is index 0 here and reward type 2 in the
// claim.
TEST_F(RaiseArmyRequests, ClaimsNumberTheFirstTwoAwardsCrosswiseAndLowerTheDotWhenDone) {
  const auto model = enter(1);
  walk(R"(reply 200200 {"rankInfo": [[241, [1, 1, 1]]]})");
  model->reqEnterRankDetail([] {});
  walk("wait 50");
  EXPECT_EQ(model->tAwardState, (std::array<bool, 3>{})) << "another theme's row";
  // The flag comes as the text "1" this time and must count like the number.
  walk(R"(reply 200200 {"rankInfo": [[240, ["1", 0, 0]]]})");
  model->reqEnterRankDetail([] {});
  walk("wait 50");
  EXPECT_EQ(model->tAwardState, (std::array<bool, 3>{false, true, false}))
      << "the server's state comes first";

  gUI::getRedDate({.sName = "raiseArmy_240", .tTimeData = model->tCurActiveConfig}).setFlag(true);
  // With no join awards configured and the server award already claimed, the personal award is the
  // last one open. Claiming it must therefore lower the dot raised above.
  model->tJoinConfig.clear();
  walk(R"(reply 200010_GC {"info": [[1, 4, 0, 10]]})");
  model->reqRankAward(AwardKind::personal, [](const Awards&) {});
  walk("wait 50\nexpect sent 200010_GC {\"rewardType\": 2}");
  EXPECT_TRUE(model->tAwardState[0]);
  EXPECT_FALSE(RedPoint("raiseArmy_240").isRaised()) << "nothing is left to claim";
}

TEST_F(RaiseArmyRequests, EachClaimSendsItsOwnRewardTypeAndMarksItsOwnState) {
  const auto model = enter(1);
  const std::pair<AwardKind, int> claims[] = {
      {AwardKind::area, 1}, {AwardKind::personal, 2}, {AwardKind::join, 3}};
  for (const auto& [kind, rewardType] : claims) {
    // Cleared on each turn, so that the comparison shows the mark of this claim alone.
    model->tAwardState = {};
    walk(R"(reply 200010_GC {"info": [[1, 4, 0, 10]]})");
    model->reqRankAward(kind, [](const Awards&) {});
    walk(concat("wait 50\nexpect sent 200010_GC {\"rewardType\": ", rewardType, "}"));
    std::array<bool, 3> claimed{};
    // AwardKind counts from 1 in the order of tAwardState, so personal gives index 0 and area
    // index 1, although their reward types are 2 and 1.
    claimed[size_t(kind) - 1] = true;
    EXPECT_EQ(model->tAwardState, claimed) << rewardType;
  }
}

// The rank detail needs two answers, 200009_GC and 200200. Each turn refuses one of them, and
// either refusal must call the failure callback, never the success one, and leave the award states
// alone.
TEST_F(RaiseArmyRequests, ARefusedRankDetailChangesNothingAndLiftsTheCoverEitherWay) {
  const auto model = enter(1);
  int done = 0, failed = 0;
  for (const char* code : {"200009_GC", "200200"}) {
    walk(concat("reply ", code, R"( {"stat": 0, "msg": "排行榜结算中"})"));
    model->reqEnterRankDetail([&done] { ++done; }, [&failed] { ++failed; });
    walk("wait 100\nexpect text \"排行榜结算中\"\ntap \"确定\"\nwait 100");
  }
  EXPECT_EQ(done, 0);
  EXPECT_EQ(failed, 2);
  EXPECT_EQ(model->tAwardState, (std::array<bool, 3>{}));
}

TEST_F(RaiseArmyRequests, OneServersPlayersAreAskedForWithThatServer) {
  const auto model = enter(1);
  std::vector<PersonalRankRow> rows;
  model->reqEnterAreaRankDetail(5, [&rows](const std::vector<PersonalRankRow>& got) { rows = got; });
  walk("wait 50\nexpect sent 200012_GC {\"areaType\": 5, \"areaID\": 240}");
  // An empty list would pass both checks below without testing anything, so it ends the test here.
  ASSERT_FALSE(rows.empty());
  for (const PersonalRankRow& row : rows) EXPECT_EQ(row.key.area, 5);
  EXPECT_TRUE(std::ranges::is_sorted(rows, std::greater{}, &PersonalRankRow::power));
}

}  // namespace
}  // namespace raiseArmy
