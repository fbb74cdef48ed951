/*
 * Runs the tournament's rules over a made-up timetable, without opening a panel. The fixture
 * builds a Config and an ActivityTime from today's midnight; raceInfoAt turns them, a moment and
 * the set of computed rounds into the current phase, round and countdown, and getIsDie builds on
 * that result. Further tests cover the match list, saved searches, dispatch counts, rule texts and
 * replay outcomes, and feed damaged lists in to show where values are held. Expected times are
 * derived from race(), S and C, so a change to the timetable moves them along.
 */
#include "scene/active/heroPK/model/heroPKViewModel.hpp"
#include "scene/active/heroPK/model/ruleText.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

namespace heroPK {
namespace {

constexpr int64_t day = 86400, S = 10 * 60, C = 5 * 60;

// Three qualifier races on day 2 and five final races on day 4; counting 10 minutes, pre-fight 5.
class HeroRules : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Times hang on the midnight of the current day, so the expectations hold on whatever day the
    // test runs.
    iStart = timelib::getZeroTime(timelib::getCurTime());
    // aEnd is the end of the last race's counting; computeTime adds another ten minutes of
    // settlement, and claiming stays open until iEnd, six days after the start.
    time = {.smallType = activeType,
            .iStart = iStart,
            .aStart = iStart,
            .aEnd = race(8) + S,
            .computeTime = S,
            .iEnd = iStart + 6 * day};
    Value rounds = Value::list();
    // An entry holds the round, its start and its kind, 1 for a qualifier and 2 for a final race.
    for (int round = 1; round <= 8; ++round)
      rounds.push(Value::list({round, race(round), round <= 3 ? 1 : 2}));
    // The base list is read by position, counted from one: third and fourth are the pre-fight and
    // counting minutes, fifth and sixth the prices for enlisting and worship, seventh the
    // restores, tenth the dispatches and eleventh the slots.
    config = Config::from({{"rounds", rounds},
                           {"base", Value::list({100, 10, 5, 10, 500, 200, 2, 1501, 0, 3, 5})},
                           {"jjreward", Value::fromJson("[[1, 3, []], [4, 64, []]]")},
                           {"jsreward", Value::fromJson("[[1, 32, []]]")}});
  }
  // Races start an hour apart, counted from one hour after midnight: round 2 at two o'clock on day
  // 2, round 5 at two o'clock on day 4.
  int64_t race(int round) const {
    return round <= 3 ? iStart + day + round * 3600 : iStart + 3 * day + (round - 3) * 3600;
  }
  // calcus holds the rounds whose results are computed; it can end a race before its counting time
  // is up.
  RaceInfo at(int64_t now, std::set<int> calcus = {}) const { return raceInfoAt(config, time, calcus, now); }

  int64_t iStart = 0;
  ActivityTime time;
  Config config;
};

TEST_F(HeroRules, RaceLabelsFieldSizesAndTheRestDay) {
  EXPECT_EQ(config.auditionNum, 3);
  EXPECT_EQ(config.finalRound, 5);
  // Qualifiers have no field size. The finals halve from 32 in round 4 to 2 in round 8, so the
  // size follows from the distance to the last round.
  const std::vector<int64_t> sizes{0, 0, 0, 32, 16, 8, 4, 2};
  for (int round = 1; round <= 8; ++round)
    EXPECT_EQ(config.timeTips.at(round).fieldSize, sizes[round - 1]) << round;
  EXPECT_EQ(config.timeTips.at(1).label, "第一场 " + timelib::formatMDHMTime(race(1)));
  EXPECT_EQ(config.timeTips.at(3).label, "第三场 " + timelib::formatMDHMTime(race(3)));
  EXPECT_EQ(config.timeTips.at(4).label, "三十二强赛 " + timelib::formatMDHMTime(race(4)));
  EXPECT_EQ(config.timeTips.at(7).label, "四强赛 " + timelib::formatMDHMTime(race(7)));
  EXPECT_EQ(config.timeTips.at(8).label, "决赛 " + timelib::formatMDHMTime(race(8)));
  ASSERT_TRUE(config.restDay);
  // The rest day fills the gap between the last qualifier's counting and the first final's
  // pre-fight time.
  EXPECT_EQ(config.restDay->start, race(3) + S);
  EXPECT_EQ(config.restDay->end, race(4) - C);
  EXPECT_EQ(config.restDay->label,
            timelib::formatMDHMTime(race(3) + S) + " - " + timelib::formatMDHMTime(race(4) - C));
}

TEST_F(HeroRules, SpansOfTheBaseListBeyondTheRangeLastForeverAndBelowNothingAreNone) {
  // Two rounds are enough here: one qualifier and one final with the rest day between them.
  Value rounds = Value::list({Value::list({1, race(1), 1}), Value::list({2, race(4), 2})});
  const Config absurd =
      Config::from({{"rounds", rounds},
                    {"base", Value::list({100, 10, INT64_MAX, -INT64_MAX, 500, 200, 2, 1501, 0, 3, 5})}});
  EXPECT_EQ(absurd.base.preFightSeconds(), int64_t{1} << 36) << "as long as the activity's times hold";
  EXPECT_EQ(absurd.base.countingSeconds(), 0);
  ASSERT_TRUE(absurd.restDay);
  // With the counting time held at 0, the rest day begins at the very start of the qualifier.
  EXPECT_EQ(absurd.restDay->start, race(1));
  EXPECT_EQ(absurd.restDay->end, race(4) - (int64_t{1} << 36));
  // A slot is drawn for each servant of a match: a damaged count is held to what a row can show.
  const auto slotsOf = [](double count) { return Base{{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, count}}.slots(); };
  EXPECT_EQ(slotsOf(5), 5);
  // This is 2^32 + 5: cut to 32 bits it would pass for a plausible 5, so the limit has to be
  // applied before any narrowing.
  EXPECT_EQ(slotsOf(4'294'967'301), Base::mostSlots);
  EXPECT_EQ(slotsOf(-3), 0);
}

// C and S are base[3] and base[4] minutes: half a minute of count-down is 30 seconds.
TEST_F(HeroRules, TheMinutesOfTheBaseListKeepTheirFraction) {
  Value rounds = Value::list({Value::list({1, race(1), 1}), Value::list({2, race(4), 2})});
  // The prices come as a fraction and as text on purpose, to show that both forms are read.
  const auto baseOf = [&rounds](Value pre, Value counting) {
    return Config::from({{"rounds", rounds},
                         {"base", Value::list({100, 10, pre, counting, 500.7, "200", 2, 1501, 0, 3, 5})}});
  };
  // Minutes are multiplied by 60 before rounding: 0.5 gives 30 seconds and the text 1.5 gives 90.
  // Rounding first would lose the half minutes.
  const Config read = baseOf(0.5, "1.5");
  EXPECT_EQ(read.base.preFightSeconds(), 30);
  EXPECT_EQ(read.base.countingSeconds(), 90);
  ASSERT_TRUE(read.restDay);
  EXPECT_EQ(read.restDay->start, race(1) + 90);
  EXPECT_EQ(read.restDay->end, race(4) - 30);
  EXPECT_EQ(read.base.enlistPrice(), 500) << "whole numbers of the list round down as before";
  EXPECT_EQ(read.base.worshipPrice(), 200);
  // Spans are held between 0 and 2^36 seconds. Even 2^31 minutes, about 1.29 × 10^11 seconds, is
  // beyond that upper bound of about 6.9 × 10^10.
  const struct {
    Value minutes;
    int64_t seconds;
  } edges[] = {{1e308, int64_t{1} << 36},
               {-1e308, 0},
               {Value::fromJson("9223372036854775807"), int64_t{1} << 36},
               {-0.5, 0},
               {0.25, 15},
               {Value::fromJson("2147483648"), int64_t{1} << 36}};
  for (const auto& edge : edges) EXPECT_EQ(baseOf(edge.minutes, 1).base.preFightSeconds(), edge.seconds);
}

TEST_F(HeroRules, PhasesFollowTheRaceTable) {
  const RaceInfo first = at(iStart + 60);
  EXPECT_EQ(first.raceState, Phase::preparation);
  EXPECT_EQ(first.downTime, iStart + day) << "the preparation day counts to its midnight";
  EXPECT_EQ(first.mainTopText, "本轮将决出前32名枭雄晋级下一轮决赛");
  EXPECT_EQ(first.nowPromotionRank, 10000);

  // One second before its start, race 2 is already the current round, and the countdown runs to
  // that start.
  const RaceInfo waiting = at(race(2) - 1);
  EXPECT_EQ(waiting.raceState, Phase::qualifier);
  EXPECT_EQ(waiting.nowRound, 2);
  EXPECT_EQ(waiting.state, RaceState::waiting);
  EXPECT_EQ(waiting.downTime, race(2));

  // From the start on, the countdown runs to the end of counting, ten minutes later.
  const RaceInfo counting = at(race(2) + 1);
  EXPECT_EQ(counting.state, RaceState::counting);
  EXPECT_EQ(counting.downTime, race(2) + S);
  EXPECT_EQ(at(race(2) + 1, {2}).nowRound, 3) << "a computed race ends at its bare time";

  EXPECT_EQ(at(race(3) + 1, {3}).raceState, Phase::rest) << "a computed last qualifier ends the qualifier";
  EXPECT_EQ(at(race(3) + 1).raceState, Phase::qualifier);
  EXPECT_EQ(at(race(4) + 1, {3, 4}).raceState, Phase::rest) << "the rest day lasts until F1 + S";

  // Round 5 is next, with a field of 16; the text names the half that goes on, 8, while
  // nowPromotionRank keeps the whole field.
  const RaceInfo knockout = at(race(5) - 1, {3, 4});
  EXPECT_EQ(knockout.raceState, Phase::final);
  EXPECT_EQ(knockout.mainTopText, "本轮将决出前8名枭雄晋级下一轮决赛");
  EXPECT_EQ(knockout.nowPromotionRank, 16);
  const RaceInfo last = at(race(8) - 1, {3, 4, 5, 6, 7});
  EXPECT_EQ(last.mainTopText, "本轮将选出冠军");
  EXPECT_EQ(last.nowPromotionRank, 2);

  // The current round moves one past the last race, 8 + 1 = 9, and the countdown now runs to the
  // end of claiming.
  const RaceInfo settled = at(race(8) + 1, {3, 8});
  EXPECT_EQ(settled.raceState, Phase::settlement) << "every race ended: the walk decides";
  EXPECT_EQ(settled.nowPromotionRank, 1);
  EXPECT_EQ(settled.nowRound, 9);
  EXPECT_EQ(settled.downTime, time.iEnd);
  // S equals computeTime here, so this is the result time; the phase is over although iEnd is
  // still to come.
  EXPECT_EQ(at(time.aEnd + S).raceState, Phase::over);
}

// Once the races are done, the settlement lasts until the activity's result time, and from it all is over.
TEST_F(HeroRules, TheSettlementEndsAtTheResultTime) {
  // The boundary belongs to the later phase: at the result time itself the settlement has already
  // ended.
  const int64_t result = time.aEnd + time.computeTime;
  for (const auto& [now, phase] : {std::pair{result - 1, Phase::settlement},
                                   {result, Phase::over},
                                   {time.iEnd - 1, Phase::over},
                                   {time.iEnd, Phase::over}}) {
    EXPECT_EQ(at(now, {3, 8}).raceState, phase) << now - result;
  }
}

// The end is told from the end of claiming on, also where the settlement outlasts it.
TEST_F(HeroRules, TheEndIsToldFromTheEndOfClaiming) {
  ActivityTime outlasting = time;
  // aEnd lies a little over three days after the start, so seven more days carry the settlement
  // well past iEnd on the sixth. This separates the two ends, which the normal timetable cannot
  // do.
  outlasting.computeTime = 7 * day;
  for (const auto& [run, now, isEnded] : {std::tuple{time, time.iEnd - 1, false},
                                          {time, time.iEnd, true},
                                          {outlasting, time.iEnd - 1, false},
                                          {outlasting, time.iEnd, true}}) {
    EXPECT_EQ(hasEnded(run, now), isEnded) << run.computeTime << " " << now - time.iEnd;
  }
  // The tournament's own phase keeps the settlement to its end all the same.
  const int64_t settled = outlasting.settledAt();
  for (const auto& [now, phase] : {std::pair{time.iEnd - 1, Phase::settlement},
                                   {time.iEnd, Phase::settlement},
                                   {time.iEnd + 1, Phase::settlement},
                                   {settled - 1, Phase::settlement},
                                   {settled, Phase::over},
                                   {settled + 1, Phase::over}}) {
    EXPECT_EQ(raceInfoAt(config, outlasting, {3, 8}, now).raceState, phase) << now - time.iEnd;
  }
}

TEST_F(HeroRules, FallsAndWhoSeesThem) {
  // Rounds 3 and 4 are computed and 16 players remain, so rank 12 is still in, rank 20 fell in
  // round 4 and rank 40 never left the qualifier.
  const RaceInfo knockout = at(race(5) - 1, {3, 4});
  const auto fall = [&](int rank, bool isPlayer, bool isSettled, std::set<int> calcus) {
    return getIsDie(config, knockout, calcus, {rank, isPlayer, isSettled});
  };
  EXPECT_FALSE(fall(12, false, true, {3, 4}).isDie);
  const Fall of32 = fall(20, false, true, {3, 4});
  EXPECT_TRUE(of32.isDie);
  EXPECT_EQ(of32.strRace, "32强决赛");
  EXPECT_EQ(of32.round, 4);
  EXPECT_EQ(fall(40, false, false, {}).strRace, "晋级赛") << "a non-entrant sees it at once";
  EXPECT_FALSE(fall(40, true, false, {3, 4}).isDie) << "an entrant waits for the settled list";
  EXPECT_TRUE(fall(40, true, true, {3, 4}).isDie);
  EXPECT_FALSE(fall(20, true, true, {3}).isDie) << "nor before round 4 is computed";
  // Rank 0 is no place in the ranking and counts as fallen, not as better than first.
  EXPECT_TRUE(fall(0, false, false, {}).isDie);
  EXPECT_FALSE(getIsDie(config, at(race(2)), {}, {40, false, true}).isDie) << "nobody falls in the qualifier";
}

TEST_F(HeroRules, MatchesArePaddedOrderedAndSplitByTheRestDay) {
  // The rounds come out of order on purpose, user 7 changes sides, and round 2 carries the result
  // 9, which names no winner.
  const Value fight = Value::fromJson(
      R"([[3, 30, [1, 7, "甲"], [2, 8, "乙"], 2], [1, 10, [1, 7, "甲"], [3, 9, "丙"], 1],
          [2, 20, [4, 5, "丁"], [1, 7, "甲"], 9]])");
  const std::vector<MatchRow> rows = orderMatches(fight.rows<MatchRow>(), config);
  // The three matches given, five padded final rounds and one row for the rest day make nine.
  ASSERT_EQ(rows.size(), 9u);
  // The rest day is the row with round -1, placed between the last qualifier and the first final.
  const std::vector<int> rounds{1, 2, 3, -1, 4, 5, 6, 7, 8};
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].roundID, rounds[i]) << i;
  EXPECT_FALSE(rows[4].one.isMatched);
  EXPECT_EQ(rows[4].result, MatchResult::open);

  std::set<int> decided;
  const PlayerKey own{1, 7};
  // User 7 won round 1 from side one. The walk also notes the decided rounds, and round 2 is among
  // them although neither side won it.
  EXPECT_EQ(firstUnclaimedWin(rows, own, {}, &decided), 1);
  EXPECT_EQ(firstUnclaimedWin(rows, own, {1}, nullptr), 0) << "round 3 was won by side two";
  // The same row of round 3 is a win when read for user 8, who holds side two.
  EXPECT_EQ(firstUnclaimedWin(rows, {2, 8}, {}, nullptr), 3);
  EXPECT_EQ(decided, (std::set<int>{1, 2, 3}));
}

TEST_F(HeroRules, SavedSearchesMoveToTheFrontAndKeepTen) {
  std::vector<SavedSearch> searches;
  // The newest goes to the front, so the list now runs from user 10 down to user 1.
  for (int id = 1; id <= 10; ++id) pushSearch(searches, {1, id, "甲"});
  // Repeating a search moves its entry instead of adding one, so nothing is pushed out.
  pushSearch(searches, {1, 4, "甲"});
  EXPECT_EQ(searches.size(), 10u);
  EXPECT_EQ(searches.front().userID, 4);
  // User 1 of another server is a different player: both numbers make up the identity, and the
  // eleventh entry pushes out the last.
  pushSearch(searches, {2, 1, "乙"});
  EXPECT_EQ(searches.size(), 10u);
  EXPECT_EQ(searches.back().userID, 2) << "the oldest, user 1 of server 1, is gone";
  EXPECT_EQ(searches.front().areaType, 2);
}

TEST_F(HeroRules, DispatchCountsRevertButRestoresStay) {
  DispatchBook book;
  const Base& base = config.base;  // 3 dispatches, 2 restores
  // Servant 5 starts with 3 dispatches used out of a limit of 3. Servant 12 has no entry and falls
  // back to the base count.
  book.reset({{5, {3, 3}}});
  EXPECT_EQ(book.getHaveSend(5, base).remaining, 0);
  EXPECT_FALSE(book.getHaveSend(5, base).isExhausted) << "a restore is left";
  EXPECT_EQ(book.getHaveSend(12, base).remaining, 3);
  book.setHaveSend(12, DispatchBook::Op::dispatch, base);
  book.setHaveSend(5, DispatchBook::Op::restore, base);
  book.setHaveSend(5, DispatchBook::Op::dispatch, base);
  // The restore had raised servant 5 to a limit of 4 and the dispatch had used the fourth.
  // Reverting takes back the dispatch alone: 4 - 3 = 1.
  book.revert();
  EXPECT_EQ(book.getHaveSend(12, base).remaining, 3);
  EXPECT_EQ(book.getHaveSend(5, base).remaining, 1) << "the restore survives the close";
  // The second restore raises the limit to 5 and two dispatches use it up. With both restores
  // spent, the servant is exhausted.
  book.setHaveSend(5, DispatchBook::Op::restore, base);
  book.setHaveSend(5, DispatchBook::Op::dispatch, base);
  book.setHaveSend(5, DispatchBook::Op::dispatch, base);
  EXPECT_TRUE(book.getHaveSend(5, base).isExhausted) << "limit 5 = 3 + 2";
}

// Restores and dispatches of a damaged base list at the top of the range: their sum holds there.
TEST_F(HeroRules, DispatchCountsOfADamagedBaseListHoldAtTheTop) {
  const Base top{{0, 0, 0, 0, 0, 0, 1e308, 0, 0, 9223372036854775807.0, 5}};
  DispatchBook book;
  book.reset({{5, {0, 0}}});
  // A stored entry with a limit of 0 is taken as it stands and not replaced by the base count.
  EXPECT_EQ(book.getHaveSend(5, top).remaining, 0);
  EXPECT_FALSE(book.getHaveSend(5, top).isExhausted) << "restores are left";
  book.setHaveSend(7, DispatchBook::Op::restore, top);
  EXPECT_EQ(book.getHaveSend(7, top).remaining, top.dispatches()) << "one more than the top holds there";
  EXPECT_EQ(book.getHaveSend(9, top).remaining, top.dispatches());
}

TEST_F(HeroRules, RulesNameFreeEntryAndRestoresOnlyWhenThere) {
  const RuleTexts rules = ruleRows(config);
  EXPECT_EQ(rules[1].text,
            "1."
            "活动图标开启时本区势力排名前100名的玩家方可报名参赛（势力排名前10名玩家自动免费报名），活动将先"
            "以晋级赛选出"
            "胜场数前32名的玩家晋级参与决赛，决赛根据淘汰轮次决出冠军后活动结束，玩家领取相应排名奖励");
  EXPECT_EQ(
      rules[2].text,
      "2.活动以派遣门客衙门战斗方式，活动期间（包括晋级赛和决赛）内每名门客有3次派遣次数和2次道具恢复次数");
  // Free entries and restores are set to 0 here, and the clauses naming them have to vanish from
  // the texts.
  config.base.values = {100, 0, 5, 10, 500, 200, 0, 1501, 0, 3, 5};
  const RuleTexts plain = ruleRows(config);
  EXPECT_EQ(plain[2].text,
            "2.活动以派遣门客衙门战斗方式，活动期间（包括晋级赛和决赛）内每名门客有3次派遣次数");
  EXPECT_EQ(plain[1].text.find("自动免费"), std::string::npos);
  EXPECT_EQ(description(config).find("特邀"), std::string::npos);
}

TEST_F(HeroRules, AMatchWithoutServantsChangesOnlyWhenBothSentNone) {
  struct Case {
    int code;
    bool oneEmpty, twoEmpty;
    RaceType type;
    int shown;
  };
  // When both sides sent none, code 1 shows as 4 in a qualifier but as 5 in a final, where 2 shows
  // as 4; code 3 stays. With one side empty the code passes through unchanged.
  for (const Case& c : {Case{1, true, true, RaceType::qualifier, 4},
                        {3, true, true, RaceType::qualifier, 3},
                        {1, true, true, RaceType::final, 5},
                        {2, true, true, RaceType::final, 4},
                        {3, true, true, RaceType::final, 3},
                        {2, true, false, RaceType::qualifier, 2},
                        {1, false, true, RaceType::final, 1},
                        {1, false, false, RaceType::qualifier, 1}})
    EXPECT_EQ(replayOutcome(c.code, c.oneEmpty, c.twoEmpty, c.type), c.shown)
        << c.code << c.oneEmpty << c.twoEmpty;
}

}  // namespace
}  // namespace heroPK
