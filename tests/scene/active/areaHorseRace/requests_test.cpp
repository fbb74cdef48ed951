/*
 * Sends the race's requests against scripted answers and checks what the view model keeps from
 * each: team, applications, rank, score, props and announced topics. A test sets the reply for a
 * code with answer(), calls the request, then lets settle() or a wait run the clock on; only after
 * that can the answer's effects be asserted. The model and the call counter belong to the fixture,
 * so state and counts carry over from step to step within a test. Gold and props live in
 * userModel, which is why they are compared with figures read beforehand.
 */
#include "data/runtimeData.hpp"
#include "model/userModel.hpp"
#include "scene/active/areaHorseRace/areaHorseRaceViewModel.hpp"
#include "support/gameTest.hpp"
#include "util/mathlib.hpp"

namespace areaHorseRace {
namespace {

class HorseRequests : public GameTest {
 protected:
  HorseRequests() { walk("login"); }

  void answer(const std::string& code, const std::string& json) { walk("reply " + code + " " + json); }
  // Gives the scripted answer time to arrive and the request's callback time to run, so it stands
  // between each request and its assertions.
  void settle() { walk("wait 50"); }
  // The player is 100001 of server 1; another 100001 plays on server 7.
  std::string team() const {
    // The first row names the captain by id in its third place and by server in its fifth, so only
    // 同号 matches both. Its last figure, -1, is the rank of a team without one. The members' scores
    // add up to the team's total: 100 + 120 + 80 = 300.
    return R"([["疾风", 300, 100001, 1700000000, 7, -1],
               [[5, "甲", 100, 1, 1, {}], [100001, "同号", 120, 2, 7, {}], [100001, "自己", 80, 0, 1, {}]]])";
  }

  std::shared_ptr<AreaHorseRaceViewModel> model = std::make_shared<AreaHorseRaceViewModel>();
  // A running total for the whole test, never reset: an expectation of 3 means the third call
  // since the start, not three calls by the last request.
  int calls = 0;
  Callback counted = [this] { ++calls; };
};

TEST_F(HorseRequests, MembersAreKnownByServerAndId) {
  model->mapSettings(
      Value::fromJson(concat(R"({"info": [0, 5, 200, 3, 1, 60, 30, 48, 0], "teamInfo": )", team(), "}")));
  ASSERT_EQ(model->tTroopsTeam.size(), 3u);
  // The captain is moved to the front although he was sent second, and the others keep the order
  // they were sent in.
  EXPECT_EQ(model->tTroopsTeam[0].name, "同号") << "the captain of server 7 first";
  EXPECT_EQ(model->tTroopsTeam[1].name, "甲");
  EXPECT_FALSE(model->isCaptain()) << "the same id on another server";
  ASSERT_NE(model->ownMember(), nullptr);
  EXPECT_EQ(model->ownMember()->name, "自己");
  // Three races less the none run today.
  EXPECT_EQ(model->returnNowNum(model->ownMember()->racesToday), 3);
  // Three less the smallest int lies past the largest int, so the result has to stop at the bound
  // instead of wrapping round.
  EXPECT_EQ(model->returnNowNum(std::numeric_limits<int>::min()), std::numeric_limits<int>::max())
      << "a damaged count of races run";

  // The answer brings no team, so the model itself has to take the member out, matching server as
  // well as id: matching the id alone would remove the player too.
  answer("210010_GC", "{}");
  model->reqKickTeam({100001, 7}, counted);
  settle();
  ASSERT_EQ(model->tTroopsTeam.size(), 2u);
  EXPECT_EQ(model->tTroopsTeam[1].name, "自己") << "only the member of server 7 went";
}

TEST_F(HorseRequests, RefusalsChangeNothingButStillDropTheirRow) {
  const int64_t gold = userModel::data().gold;
  // A refused answer can still carry figures. The 0 in info must not reach the player's gold, and
  // the callback must not run, even after the message is closed.
  answer("210001_GC", R"({"stat": -7, "msg": "队伍名已被占用", "info": [0]})");
  model->reqCreateTeam("追风", true, counted);
  settle();
  walk("tap \"确定\"");
  EXPECT_FALSE(model->hasTeam());
  EXPECT_EQ(userModel::data().gold, gold);
  EXPECT_EQ(calls, 0);

  // Both applicants have the id 9 and differ only in their server, so dropping by id alone would
  // empty the list.
  model->teamApplyData = {{{9, 3}, "乙"}, {{9, 4}, "丙"}};
  answer("210007_GC", R"({"stat": -7, "msg": "该玩家已有队伍"})");
  model->reqN({9, 3}, counted);
  settle();
  ASSERT_EQ(model->teamApplyData.size(), 1u) << "gone as the answer comes";
  EXPECT_EQ(model->teamApplyData[0].name, "丙");
  // A refused rejection calls back twice: once as the answer arrives, with the row already gone,
  // and once more when the message is closed.
  EXPECT_EQ(calls, 1);
  walk("expect text \"该玩家已有队伍\"");
  walk("expect no text \"拒绝成功！\"");
  walk("tap \"确定\"");
  EXPECT_EQ(model->teamApplyData.size(), 1u);
  EXPECT_EQ(calls, 2) << "and the rows are rebuilt again on OK";

  // Without an info list only the team is mapped, which is all that the kick below needs.
  model->mapSettings(Value::fromJson(concat(R"({"teamInfo": )", team(), "}")));
  answer("210010_GC", R"({"stat": -7, "msg": "该成员已离开队伍"})");
  model->reqKickTeam({100001, 7}, counted);
  settle();
  EXPECT_EQ(model->tTroopsTeam.size(), 2u) << "a kick takes the member off before its message";
  // Unlike the refused rejection above, a refused kick calls back once, on arrival; closing its
  // message leaves the count at 3.
  EXPECT_EQ(calls, 3);
  walk("expect text \"该成员已离开队伍\"\ntap \"确定\"");
  EXPECT_EQ(calls, 3);
}

TEST_F(HorseRequests, LeavingLeavesNoTeam) {
  model->mapSettings(
      Value::fromJson(concat(R"({"info": [0, 5, 200, 3, 1, 60, 30, 48, 0], "teamInfo": )", team(), "}")));
  // The answer holds nothing to map, so the team, the captaincy and the own member must all be
  // cleared by the model on its own.
  answer("210011_GC", "{}");
  model->reqQuitTeam(counted);
  settle();
  EXPECT_FALSE(model->hasTeam());
  EXPECT_FALSE(model->isCaptain());
  EXPECT_EQ(model->ownMember(), nullptr);
  // Empty lists stand where the team's row and its members would be; reading them must not make a
  // nameless team.
  model->mapSettings(Value::fromJson(R"({"info": [], "teamInfo": [[], []]})"));
  EXPECT_FALSE(model->hasTeam()) << "an empty row is no team";
}

// The forming window comes in hours and keeps their fraction: half of one forms teams for thirty minutes.
TEST_F(HorseRequests, TheFormingWindowKeepsItsFractionOfAnHour) {
  // The hours are turned into seconds and cut to whole ones: 0.5 × 3600 = 1800, while 0.0001 ×
  // 3600 = 0.36 gives 0. 1e308 hours fit no int64, so that span is held at the largest value.
  const std::pair<const char*, int64_t> cases[] = {{"0.5", 1800},
                                                   {"48", 172800},
                                                   {"0.25", 900},
                                                   {"0.0001", 0},
                                                   {"1e308", std::numeric_limits<int64_t>::max()}};
  for (const auto& [hours, formedAfter] : cases) {
    model->mapSettings(Value::fromJson(concat("{\"info\": [0, 5, 200, 3, 1, 60, 30, ", hours, ", 0]}")));
    const int64_t aStart = model->activeTimeConfig.aStart;
    // With a start of 0 the largest span could be added without overflow, and the last case would
    // prove nothing.
    ASSERT_GT(aStart, 0);
    // A plain sum of aStart and the largest int64 would overflow, so the expected value is built
    // with mathlib::added.
    EXPECT_EQ(model->formedAt(), mathlib::added(aStart, formedAfter)) << hours;
  }
}

TEST_F(HorseRequests, AnUnrankedTeamShowsNoRankRatherThanTheServersMinusOne) {
  model->mapSettings(
      Value::fromJson(concat(R"({"info": [0, 5, 200, 3, 1, 60, 30, 48, 0], "teamInfo": )", team(), "}")));
  // The caller supplies the text for a missing rank; the model keeps only whether there is one.
  EXPECT_EQ(model->teamRank.text("暂无排名"), "暂无排名");
  const std::pair<const char*, std::string> cases[] = {{"-1", "暂无排名"}, {"0", "暂无排名"}, {"4", "4"}};
  for (const auto& [sent, shown] : cases) {
    // The rank is the first figure of the award list's answer. The same model serves all the
    // cases, so each answer has to replace the rank left by the one before.
    answer("210017_GC", concat(R"({"info": [)", sent, ", 0]}"));
    model->reqEnterAwardList(counted);
    settle();
    EXPECT_EQ(model->teamRank.text("暂无排名"), shown) << sent;
  }
}

TEST_F(HorseRequests, TheOutcomeGoesPlainAndARefusedOneKeepsTheTeam) {
  model->mapSettings(
      Value::fromJson(concat(R"({"info": [0, 5, 200, 3, 1, 60, 30, 48, 0], "teamInfo": )", team(), "}")));
  // Pairs of a prop and the number used, then the list of successes.
  const RaceOutcome outcome{{{{488, 1}, {489, 0}, {490, 2}, {491, 0}}}, {2, 1, 2}};
  int status = 0;
  // The refusal brings a score of 999, which must not be stored: the top score stays 0 and the
  // team's total stays at the 300 mapped above.
  answer("210013_GC", R"({"stat": -7, "msg": "活动已结束", "info": [999, 5]})");
  model->reqGradeSubmit(outcome, [&](int got, const std::string&) { status = got; }, {});
  settle();
  // Props used zero times are sent as well, in the outcome's order, and both lists go out as
  // ordinary JSON arrays.
  walk(
      R"(expect sent 210013_GC {"propDic": [[488, 1], [489, 0], [490, 2], [491, 0]], "successList": [2, 1, 2]})");
  EXPECT_EQ(status, -7);
  EXPECT_EQ(model->topTitleScore, 0);
  EXPECT_EQ(model->tTroops.total, 300);
}

TEST_F(HorseRequests, AnAcceptedResultSpendsThePropsUsedWhetherOrNotItsScreenIsThere) {
  // Three of each are enough to pay for the one 488 and the two 490 that the outcome uses.
  walk("grant [[2, 488, 0, 3], [2, 490, 0, 3]]");
  const int64_t held488 = userModel::propNumber(488), held490 = userModel::propNumber(490);
  const RaceOutcome outcome{{{{488, 1}, {489, 0}, {490, 2}, {491, 0}}}, {2, 1, 2}};
  answer("210013_GC", R"({"stat": -7, "msg": "活动已结束"})");
  model->reqGradeSubmit(outcome, [](int, const std::string&) {}, {});
  settle();
  EXPECT_EQ(userModel::propNumber(488), held488) << "a refused result keeps them";
  answer("210013_GC", R"({"info": [620, 99]})");
  // No race screen is opened in this test, so the props can only be spent by the model when the
  // answer is accepted.
  model->reqGradeSubmit(outcome, [](int, const std::string&) {}, {});
  settle();
  EXPECT_EQ(model->topTitleScore, 620);
  EXPECT_EQ(userModel::propNumber(488), held488 - 1);
  EXPECT_EQ(userModel::propNumber(490), held490 - 2);
}

TEST_F(HorseRequests, AnOpeningThatBringsTheThreeAnswersMapsThemAsTheEntryDoes) {
  // The three answers come in one list, in a fixed order: the event's row with its claimed flag
  // and prop, the settings with the team, then the reward tiers. The last figure of info is 1 here
  // and 0 in the other tests, which is what sets hasApplications.
  model->mapEntered(
      Value::fromJson(concat(R"([{"rankInfo": [[417, [1], 490]]},
      {"info": [0, 5, 200, 3, 1, 60, 30, 48, 1], "teamInfo": )",
                             team(), R"(}, {"rewardInfo": [[4, 10, 2, []], [1, 3, 1, []]]}])")));
  EXPECT_TRUE(model->isClaimed);
  EXPECT_EQ(model->propId, 490);
  EXPECT_EQ(model->settings.maxMember, 5);
  EXPECT_TRUE(model->hasApplications);
  EXPECT_EQ(model->tTroopsTeam.size(), 3u);
  ASSERT_EQ(model->tierRows.size(), 2u);
  // The tier from 4 to 10 was sent before the one from 1 to 3.
  EXPECT_EQ(model->tierRows[0].first, 1) << "sorted";
}

// The team area is built again on exactly the answers after which it was before: not on an applicant
// admitted while the list is open, nor on a result while the race layer still stands.
TEST_F(HorseRequests, TeamChangesAreAnnouncedWhereTheTeamAreaRedraws) {
  const Node owner = newGroup(stage());
  int teamHeard = 0, holdings = 0;
  model->onChange(owner, Topic::team, [&] { ++teamHeard; });
  model->onChange(owner, Topic::holdings, [&] { ++holdings; });
  // Runs one request and returns how many team announcements it alone caused, by comparing the
  // count before and after.
  const auto heard = [&](const std::string& code, const std::string& json, const Fn<void()>& send) {
    const int before = teamHeard;
    // A script holds one command on each line, and team() contains a line break that would cut the
    // reply in two.
    std::string oneLine = json;
    std::erase(oneLine, '\n');
    // An empty code stands for a step that needs no answer, such as finishActivity.
    if (!code.empty()) answer(code, oneLine);
    send();
    settle();
    return teamHeard - before;
  };
  EXPECT_EQ(heard("210001_GC", R"({"info": [100]})", [&] { model->reqCreateTeam("追风", true, counted); }),
            1);
  // Reading the flag also clears it, so the second read in a row is false.
  EXPECT_TRUE(model->takeJustCreated());
  EXPECT_FALSE(model->takeJustCreated()) << "once";
  EXPECT_EQ(heard("210009_GC", "{}", [&] { model->reqDismissTeam(counted); }), 1);
  EXPECT_EQ(heard("210003_GC", R"({"teamInfo": []})", [&] { model->reqTeamApplytwo({9, 3}, "", counted); }),
            0)
      << "applied, not admitted";
  const std::string joined = concat(R"({"teamInfo": )", team(), "}");
  EXPECT_EQ(heard("210003_GC", joined, [&] { model->reqTeamApplytwo({100001, 7}, "", counted); }), 1);
  // This answer brings a whole team too, yet it must stay silent: what counts is the request, not
  // whether teamInfo is present.
  EXPECT_EQ(heard("210006_GC", joined, [&] { model->reqY({{9, 3}, "乙"}, counted); }), 0);
  EXPECT_EQ(heard("210010_GC", "{}", [&] { model->reqKickTeam({5, 1}, counted); }), 1);
  EXPECT_EQ(heard("210013_GC", concat(R"({"info": [620, 99], "teamInfo": )", team(), "}"),
                  [&] { model->reqGradeSubmit({}, [](int, const std::string&) {}, {}); }),
            0);
  EXPECT_EQ(heard("210011_GC", "{}", [&] { model->reqQuitTeam(counted); }), 1);
  EXPECT_EQ(heard("210004_GC", joined, [&] { model->reqRandomApply(counted); }), 1);
  EXPECT_FALSE(model->isActivityFinish);
  EXPECT_EQ(heard("", "", [&] { model->finishActivity(); }), 1);
  EXPECT_TRUE(model->isActivityFinish);
  // None of the team's steps above may announce the holdings; the purchase below is the first to
  // do so.
  EXPECT_EQ(holdings, 0);
  answer("210015_GC", R"({"info": [50, [[2, 488, 0, 1]]]})");
  model->reqBuy({.id = 1, .price = Award::gold(10)}, 10, counted);
  settle();
  EXPECT_EQ(holdings, 1);
}

// A team found is kept ten seconds; a look-up that found none is asked again at once.
TEST_F(HorseRequests, OnlyAFoundTeamIsKeptForTheNextLookup) {
  answer("210002_GC", R"({"teamInfo": []})");
  model->reqCaptain({52002, 1}, counted);
  // The later wait stays well under the ten seconds for which a found team is kept, so a miss kept
  // by mistake would still be held at the next look-up and show up there.
  walk(R"(wait 100
          expect sent 210002_GC {"teamLeader": 52002, "teamLeaderAreaType": 1}
          expect text "队伍不存在"
          wait 1500)");
  EXPECT_EQ(calls, 0);

  // The last figure is the captain's server, 2, though server 1 was asked for; the card takes the
  // answer's.
  answer("210002_GC", R"({"teamInfo": ["疾风", 3, "甲", 0, 900, 2]})");
  model->reqCaptain({52002, 1}, counted);
  walk("wait 100\nexpect sent 210002_GC");
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(model->lookedUpCard.name, "疾风");
  EXPECT_EQ(model->lookedUpCard.captain, (team::PlayerKey{52002, 2})) << "on the server the answer names";

  // The kept team is found under the key that was asked for, server 1, not under the card's
  // captain on server 2. The callback still runs although nothing is sent.
  model->reqCaptain({52002, 1}, counted);
  walk("wait 100\nexpect not sent 210002_GC");
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace areaHorseRace
