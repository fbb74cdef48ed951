/*
 * Tests the trial's rules as plain functions over values: evaluation bands, award tiers, regrowing
 * charges, the split of an answer's awards, the rank strip and the opening hours. Most cases build
 * a configuration from short JSON and compare results on both sides of a limit, or with damaged
 * numbers at the ends of the 64-bit range. Only the window tests log in first, since they count
 * from the game's own midnight. Times are passed in as arguments, so no test has to move the
 * clock.
 */
#include "scene/active/trial/case.hpp"
#include "scene/active/trial/config.hpp"
#include "scene/active/trial/standing.hpp"
#include "scene/active/trial/trialViewModel.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

namespace trial {
namespace {

Value json(const char* text) { return Value::fromJson(text); }

TEST(TrialRules, TheEvaluationIsTheHighestBandReached) {
  // The bands ascend, and a band is reached at its own number: 99 is still A, 100 is B. Below the
  // first band the first one counts, as -5 shows.
  const std::vector<Band> bands = {{0, "A"}, {100, "B"}, {500, "C"}};
  const std::pair<int64_t, const char*> cases[] = {
      {99, "A"}, {100, "B"}, {10000, "C"}, {-5, "A"}, {499, "B"}};
  for (const auto& [reputation, label] : cases)
    EXPECT_EQ(evaluationOf(bands, reputation), label) << reputation;
  EXPECT_EQ(evaluationOf({{50, "X"}, {80, "Y"}}, 10), "X") << "below every band: the first";
  // Without bands there is no first one to fall back on, so the text is empty.
  EXPECT_EQ(evaluationOf({}, 10), "");
}

TEST(TrialRules, TheConfigurationSortsTheGradesAndKeepsItsPositions) {
  const Config config = Config::from(json(R"({"verNo": 3,
    "reward": [[1, 1, [[2, 1, 0, 5]]], [2, 100, []]],
    "personReward": [[150, 0, []], [50, 0, [[2, 3, 0, 1]]], [100, 0, []]],
    "config": [7200, 6], "comment": [[0, "初出茅庐"]], "npc": [[3, "王员外"]]})"));
  ASSERT_EQ(config.personReward.size(), 3U);
  // The grade of 50 was second in the JSON. Its single award is checked as well, to show that the
  // sort moves whole rows and not just the grades.
  EXPECT_EQ(config.personReward[0].grade, 50);
  EXPECT_EQ(config.personReward[0].awards.size(), 1U);
  EXPECT_EQ(config.personReward[2].grade, 150);
  // The last rewarded place is the end of the last tier: 100 from [2, 100].
  EXPECT_EQ(config.lastRewardedPlace(), 100);
  EXPECT_EQ(config.secondsPerCharge, 7200);
  EXPECT_EQ(config.chargeCap, 6);
  EXPECT_EQ(config.npc.at(0).name, "王员外");
}

TEST(TrialRules, TheRankAwardNeedsAParticipantANumberAndTheLastTier) {
  // The tiers cover places 1 to 3 and 4 to 50, so 50 may claim and 51 may not.
  const Config config = Config::from(json(R"({"reward": [[1, 3, []], [4, 50, []]]})"));
  struct Case {
    bool participant, claimed;
    Value rank;
    bool may;
  };
  const Case cases[] = {{true, false, 50, true}, {true, false, 51, false}, {true, false, "未上榜", false},
                        {true, true, 1, false},  {false, false, 1, false}, {true, false, 1, true}};
  for (const Case& each : cases)
    EXPECT_EQ(mayClaimRank(each.participant, each.claimed, Rank::from(each.rank), config), each.may)
        << each.rank.toJson() << each.participant << each.claimed;
}

TEST(TrialRules, EvaluationAwardsByGrade) {
  const Config config = Config::from(json(R"({"personReward": [[50, 0, []], [100, 0, []], [150, 0, []]]})"));
  // The result is a position counted from 1, not a grade. With 50 claimed it is 2, the row of 100;
  // with nothing left to claim it falls back to 1.
  EXPECT_EQ(firstUnclaimedTier(config, {100}), 1) << "row 50 is still open";
  EXPECT_EQ(firstUnclaimedTier(config, {50}), 2);
  EXPECT_EQ(firstUnclaimedTier(config, {}), 1);
  EXPECT_EQ(firstUnclaimedTier(config, {50, 100, 150}), 1);
  // Grade 50 is claimed, so the next is 100: reputation 100 reaches it and 99 does not. A player
  // who takes no part has nothing to claim at any reputation.
  EXPECT_TRUE(hasGradeToClaim(true, config, 100, {50}));
  EXPECT_FALSE(hasGradeToClaim(true, config, 99, {50}));
  EXPECT_FALSE(hasGradeToClaim(false, config, 1000, {}));
}

TEST(TrialRules, ChargesAreFullOnceTheRegrownOnesReachTheCap) {
  const Config config = Config::from(json(R"({"config": [10800, 5]})"));
  // Three charges and two full spans of 10800 seconds make the cap of 5. One second less gives
  // only one span, so 4.
  EXPECT_TRUE(chargesAreFull(3, 1000, config, 1000 + 2 * 10800));
  EXPECT_FALSE(chargesAreFull(3, 1000, config, 1000 + 2 * 10800 - 1));
  // A count already at the cap is full without any time passing.
  EXPECT_TRUE(chargesAreFull(5, 1000, config, 1000));
  EXPECT_FALSE(chargesAreFull(4, 1000, config, 999)) << "a change in the future regrows nothing";
  // A damaged charge time or count holds the span and the sum at the ends of the range.
  EXPECT_TRUE(chargesAreFull(3, std::numeric_limits<int64_t>::min(), config, 1000));
  EXPECT_TRUE(chargesAreFull(std::numeric_limits<int64_t>::max(), 1000, config, 1000 + 10800));
  // Here the last change lies far in the future, so the span is held at the lowest value and still
  // regrows nothing.
  EXPECT_FALSE(chargesAreFull(3, std::numeric_limits<int64_t>::max(), config, -1000));
}

TEST(TrialRules, AnAnswersChargesStayOffThePlayerRecord) {
  // Charges are kind 1 with id 53 or 50, here 2 + 1 = 3. The entry [2, 50] has the same id but
  // kind 2, so it stays with the others. The reputation entries, [1, 47] and kind 14, appear in
  // neither part.
  const AnswerAwards split =
      splitAnswerAwards(Award::listFrom(json("[[1, 53, 0, 2], [2, 50, 0, 1], [1, 47, 0, 30], [14, 1, 0, 5], "
                                             "[1, 50, 0, 1], [1, 2, 0, 900]]")));
  EXPECT_EQ(split.charges, 3);
  EXPECT_EQ(split.others, Award::listFrom(json("[[2, 50, 0, 1], [1, 2, 0, 900]]")));
  // Damaged amounts add up held at the end of the range.
  EXPECT_EQ(
      splitAnswerAwards(Award::listFrom(json("[[1, 53, 0, 9223372036854775807], [1, 50, 0, 1]]"))).charges,
      std::numeric_limits<int64_t>::max());
}

TEST(TrialRules, ACaseReadsItsLinesAndTagsItsAnswers) {
  const Case read = Case::from(json(R"({
    "text": [[2, [-1, 2, 0], "本官在此。"], [2, [0, 9], "堂下鸦雀无声。"]],
    "answer": [[11, ["<text color = 'ffd700'>重审</text>", [[1, 47, 0, 10]]]], [12, ["放人", [[1, 53, 0, 1]]]],
               [13, ["罚银", [[2, 1, 0, 1]]]], [14, ["退堂", []]]]})"));
  ASSERT_EQ(read.lines.size(), 2U);
  // The inner list starts with the speaker, -1 for the player, and then the place: 2 is the right
  // side, and the 9 of the second line is held to it.
  EXPECT_EQ(read.lines[0].speaker, playerSpeaker);
  EXPECT_EQ(read.lines[0].place, Place::right);
  EXPECT_EQ(read.lines[1].place, Place::right) << "an unknown place is clamped";
  EXPECT_EQ(read.lines[1].text, "堂下鸦雀无声。");
  std::vector<std::string> tags;
  // The tag follows the answer's awards: id 47 gives reputation, id 53 a charge, kind 2 a prop,
  // and an empty list no tag.
  for (const Answer& answer : read.answers) tags.push_back(answerTag(answer));
  EXPECT_EQ(tags, (std::vector<std::string>{"民望", "次数", "道具", ""}));
  EXPECT_EQ(read.answers[0].id, 11);
}

TEST(TrialRules, TheOwnRowJoinsTheStripInReputationOrder) {
  const auto names = [](const std::vector<RankRow>& rows) {
    std::string joined;
    for (const RankRow& row : rows) joined += row.name;
    return joined;
  };
  // A row holds the player's id with the server, the name and the reputation. Both parts of the
  // key have to match before a row counts as one's own.
  const std::vector<RankRow> rows = {{{1, 2}, "甲", 90}, {{7, 3}, "乙", 50}, {{7, 2}, "丙", 50}};
  // Id 7 on server 3 is another player than the own id 7 on server 2.
  EXPECT_EQ(names(withOwnRow(rows, {{7, 2}, "丙", 95}, true)), "丙甲乙");
  EXPECT_EQ(names(withOwnRow(rows, {{8, 2}, "丁", 50}, true)), "甲乙丙丁") << "equal rows keep their order";
  EXPECT_EQ(names(withOwnRow(rows, {{8, 2}, "丁", 60}, false)), "甲乙丙");
  // An empty strip stays empty: the own row joins other rows but does not start a list.
  EXPECT_TRUE(withOwnRow({}, {{8, 2}, "丁", 60}, true).empty());
}

class TrialWindow : public GameTest {
 protected:
  TrialWindow() { walk("login"); }
};

TEST_F(TrialWindow, TheDailyWindowIsHalfOpenAndPlayIncludesItsEnd) {
  const int64_t midnight = timelib::getZeroTime();
  // The event runs from a day before midnight to a day after, so in the first four rows only the
  // hours decide. The last row lies one second before the start.
  ActivityTime time{.aStart = midnight - 86400, .aEnd = midnight + 86400, .pStart = 8, .pEnd = 22};
  struct Case {
    int64_t at;
    bool isOpen;
    Closed reason;
  };
  // The opening hour belongs to the window and the closing hour does not: 8:00:00 is open,
  // 21:59:59 is open, 22:00:00 is closed.
  const Case cases[] = {{midnight + 8 * 3600, true, Closed::none},
                        {midnight + 8 * 3600 - 1, false, Closed::beforeHours},
                        {midnight + 22 * 3600 - 1, true, Closed::none},
                        {midnight + 22 * 3600, false, Closed::afterHours},
                        {midnight - 86401, false, Closed::notStarted}};
  for (const Case& each : cases) {
    const Window window = dailyWindow(time, each.at);
    EXPECT_EQ(window.isOpen, each.isOpen) << each.at - midnight;
    EXPECT_EQ(window.reason, each.reason) << each.at - midnight;
  }
  // The end is moved to ten o'clock, inside the daily hours, so that the event's end is what
  // closes the window.
  time.aEnd = midnight + 10 * 3600;
  EXPECT_TRUE(dailyWindow(time, time.aEnd).isOpen) << "at aEnd itself it still runs";
  EXPECT_EQ(dailyWindow(time, time.aEnd + 1).reason, Closed::ended);
}

TEST_F(TrialWindow, PlayBeginsAtItsStartAndTheScreenGivesWayAfterTheLastSecondOfClaiming) {
  // Nine o'clock, and the few minutes used around it, lie within the hours from 8 to 22, so the
  // hours do not affect any row.
  const int64_t nine = timelib::getZeroTime() + 9 * 3600;
  // A settlement that outlasts claiming ends nothing later.
  const ActivityTime time{.iStart = nine - 100,
                          .aStart = nine,
                          .aEnd = nine + 100,
                          .computeTime = 500,
                          .iEnd = nine + 300,
                          .pStart = 8,
                          .pEnd = 22};
  struct Case {
    int64_t at;
    Closed reason;
    bool hasEnded;
  };
  // The two answers part after aEnd: play has ended from the next second on, while claims stay
  // open through iEnd.
  const Case cases[] = {
      {time.iStart - 1, Closed::notStarted, false}, {time.aStart - 1, Closed::notStarted, false},
      {time.aStart, Closed::none, false},           {time.aEnd, Closed::none, false},
      {time.aEnd + 1, Closed::ended, false},        {time.iEnd, Closed::ended, false},
      {time.iEnd + 1, Closed::ended, true}};
  for (const Case& each : cases) {
    EXPECT_EQ(dailyWindow(time, each.at).reason, each.reason) << each.at - nine;
    EXPECT_EQ(claimsHaveEnded(time, each.at), each.hasEnded) << each.at - nine;
  }
}

}  // namespace
}  // namespace trial
