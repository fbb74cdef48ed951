/*
 * Tests the contest's model against hand-written answers, for both releases. The fixture adds a
 * contest run around the present moment, stores empty elimination lists under the digests "p" and
 * "a", and gives the model its schedule. A test then queues an answer, sends the request, waits,
 * and reads the model's fields or queries. Answers that carry the stored digests leave the lists
 * alone, while other digests make a ranking request fetch them first. The tests of time limits
 * move the clock instead and ask the same model again at each edge.
 */
#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "data/storageData.hpp"
#include "model/userModel.hpp"
#include "scene/active/jueDiYaMen/model/jueDiYaMenViewModel.hpp"
#include "scene/active/jueDiYaMen/model/standing.hpp"
#include "scene/active/jueDiYaMen/rules/outLists.hpp"
#include "scene/shared/yamen/visits/visitTexts.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"
#include "util/text.hpp"

namespace jueDiYaMen {
namespace {

// A first-release model on server 1 for player 23, in a round whose line is place 2 (rule 1).
class JueDiYaMenModel : public GameTest {
 protected:
  // The model is a member and so is built before this body runs; it is therefore handed the same
  // elimination line that goes into the config table. The run lasts from three days ago to three
  // days ahead, its fights end in one day, and the settlement takes 600 seconds after that.
  JueDiYaMenModel() {
    walk("login");
    runtimeData::data().areaType = 1;
    userModel::data().userID = 23;
    now = timelib::getCurTime();
    // The table as it was before the fixture's run, from which tests build other runs.
    baseTimes = serverData::table("activeTime");
    Value times = serverData::table("activeTime");
    times.slot(9)
        .slot("activeDetail")
        .push({{"smallType", 403},
               {"iStart", now - 3 * timelib::day},
               {"aStart", now - 2 * timelib::day},
               {"aEnd", now + timelib::day},
               {"computeTime", 600},
               {"iEnd", now + 3 * timelib::day},
               {"pStart", 0},
               {"pEnd", 24}});
    serverData::setTable("activeTime", times);
    serverData::setTable("jueDiYaMenTaoTaiConfig",
                         Value::list({{{"outTime", now + timelib::hour}, {"outNum", 2}, {"outType", 1}}}));
    model->schedule = {{now + timelib::hour, 2, OutRule::belowLine}};
    model->rankData.allianceID = 77;
    // Answers with the pair "p" and "a" now count as current, so tests that use it see no fetch of
    // the lists.
    storeOutLists("p", "a", Value::list(), Value::list());
  }

  // Starts again from the table without the fixture's run, so the run with the new hours takes its
  // place instead of standing beside it.
  void setHours(int pStart, int pEnd) {
    Value times = baseTimes;
    times.slot(9)
        .slot("activeDetail")
        .push({{"smallType", 403},
               {"iStart", now - 3 * timelib::day},
               {"aStart", now - 2 * timelib::day},
               {"aEnd", now + timelib::day},
               {"computeTime", 600},
               {"iEnd", now + 3 * timelib::day},
               {"pStart", pStart},
               {"pEnd", pEnd}});
    serverData::setTable("activeTime", times);
  }
  static void storeOutLists(const char* person, const char* alliance, const Value& persons,
                            const Value& alliances) {
    // The digests and the lists are replaced together, since the pair is what tells whether the
    // lists are current.
    outLists::replace({person, alliance}, persons, alliances);
  }
  // A walk reads one command to a line, so line breaks inside the JSON become spaces to keep the
  // answer in one command.
  void answer(const std::string& code, std::string json) {
    std::ranges::replace(json, '\n', ' ');
    walk("reply " + code + " " + json);
  }
  void settle() { walk("wait 50"); }
  std::vector<RowState> states() const {
    std::vector<RowState> all;
    for (const PersonRow& row : model->tAllPerson) all.push_back(row.state);
    return all;
  }

  int64_t now = 0;
  Value baseTimes;
  std::shared_ptr<JueDiYaMenViewModel> model = std::make_shared<JueDiYaMenViewModel>(firstRelease);
  int calls = 0;
  // Shared by many requests; a count that stays the same shows that a request was not
  // acknowledged.
  Callback counted = [this] { ++calls; };
};

// Server 12's player 3 and the own server 1's player 23 both read "123" when joined as digits.
const char* const ranks = R"({"md5": ["p", "a"], "rank": [
    [1, "沈青岚", "5_3", 40, 501, "1_1_0", 0, 77],
    [12, "顾长风", "6_2", 30, 3, "0_4_0", 0, 77],
    [1, "陆明远", "4_1", 20, 23, "0_4_0", 0, 77]],
  "allianceRank": [[1, "青云盟", 0, 40, 77, 9000], [12, "远山盟", 0, 30, 77, 8000]]})";

// Player 3 of server 12 went at place 5 and player 502 of server 1 at place 4. They are listed in
// the wrong order, so the merge has to sort them by that place.
const Value eliminated = Value::list({Value::list({12, "冒名者", "3_1", -5, 3, "0_4_0", 5, 7}),
                                      Value::list({1, "林素衣", "3_1", -2, 502, "0_3_0", 4, 77})});

TEST_F(JueDiYaMenModel, TheRankingsMergeSurvivorsAndTheEliminatedAndTellServersApart) {
  storeOutLists("p", "a", eliminated, Value::list({Value::list({1, "旧盟", 3, 10, 78, 100})}));
  answer("090109_RC", ranks);
  model->reqRank(counted);
  settle();
  ASSERT_EQ(calls, 1);
  // The line at place 2 keeps the first two survivors safe and puts the third at risk; the two
  // eliminated follow.
  EXPECT_EQ(states(),
            (std::vector{RowState::safe, RowState::safe, RowState::atRisk, RowState::out, RowState::out}));
  EXPECT_EQ(model->tAllPerson[3].userID, 502) << "the eliminated by their place at elimination";
  EXPECT_EQ(model->rankData.myRank, Rank(3));
  EXPECT_EQ(model->rankData.iScore, 20);
  EXPECT_EQ(model->isFirstTaoTai, FirstLook::surviving) << "another server's player 3 is not the player";
  EXPECT_EQ(model->rankData.allianceName, "青云盟");
  EXPECT_EQ(model->rankData.allianceRank, 1);
  // Two survivors belong to alliance 77 of server 1, and the eliminated player 502 makes three in
  // all. The member of server 12's alliance 77 is not counted.
  EXPECT_EQ(model->rankData.allianceCurNum, 2);
  EXPECT_EQ(model->rankData.allianceTotalNum, 3);
  EXPECT_EQ(model->tAllAlliance.size(), 3u);

  const AllianceState own = model->getThisAllianceState({1, 77});
  EXPECT_EQ(own.state, RowState::atRisk) << "some members are out";
  EXPECT_EQ(own.listed, 3);
  EXPECT_EQ(model->getThisAllianceState({12, 7}).state, RowState::out);
  EXPECT_EQ(model->getThisAllianceState({5, 5}).state, RowState::out) << "none listed";
  EXPECT_EQ(model->getSurvival({12, 77}).size(), 1u);
  EXPECT_EQ(model->getAllianceName({12, 77}), "远山盟");
  EXPECT_EQ(model->getAllianceName({1, 99}), "暂无联盟");
  // The eliminated alliance 78 comes after the two that are still ranked, hence place 3.
  EXPECT_EQ(model->getAllianceRank({1, 78}), 3);
  EXPECT_EQ(model->getPersonRank({1, 502}), "4");
  EXPECT_EQ(model->getPersonRank({2, 502}), "未参赛");
  // This player stands in both lists, and the surviving row decides the name and the state.
  EXPECT_EQ(model->getPersonName({12, 3}), "顾长风");
  // The answer is 1 for a survivor, 0 for an eliminated player and 2 for one who is in neither
  // list: player 3 exists on server 12 but not on server 1.
  EXPECT_EQ(model->getIsTaoTai({12, 3}), 1);
  EXPECT_EQ(model->getIsTaoTai({1, 502}), 0);
  EXPECT_EQ(model->getIsTaoTai({1, 3}), 2);
  EXPECT_EQ(model->jueDiAllianceSortId.front().allianceID, 77);
  EXPECT_EQ(model->jueDiAllianceSortId.back().allianceID, 78);
}

TEST_F(JueDiYaMenModel, AnOwnEliminationIsToldOnceAndItsMarkGoesWhenThePlayerSurvivesAgain) {
  // The own row carries place 9 from its elimination. With a single survivor in the ranking it
  // becomes the second row of the merged list, so the two places differ.
  const Value ownOut = Value::list({Value::list({1, "陆明远", "4_1", 8, 23, "0_4_0", 9, 77})});
  storeOutLists("p", "a", ownOut, Value::list());
  const char* const others =
      R"({"md5": ["p", "a"], "rank": [[1, "沈青岚", "5_3", 40, 501, "1_1_0", 0, 77]]})";
  answer("090109_RC", others);
  model->reqRank(counted);
  settle();
  EXPECT_EQ(model->isFirstTaoTai, FirstLook::seenNow);
  EXPECT_EQ(model->rankData.myRank, Rank(9)) << "the place at elimination";
  EXPECT_EQ(model->getPersonRank({1, 23}), "2") << "its place in the merged list";
  // The same answer again: the first look has left a mark for the player, so this one counts as
  // seen before.
  answer("090109_RC", others);
  model->reqRank(counted);
  settle();
  EXPECT_EQ(model->isFirstTaoTai, FirstLook::seenBefore);
  // With the player out of the stored list and back in the ranking, the mark has to go, or a later
  // elimination would pass for one already told.
  storeOutLists("p", "a", Value::list(), Value::list());
  answer("090109_RC", ranks);
  model->reqRank(counted);
  settle();
  EXPECT_EQ(model->isFirstTaoTai, FirstLook::surviving);
  EXPECT_FALSE(outLists::isMarked(23));
}

TEST_F(JueDiYaMenModel, NewDigestsFetchTheListsFirstAndAFailedFetchKeepsTheOldPairWithItsLists) {
  answer("090109_RC", ranks);
  model->reqRank(counted);
  settle();
  walk("expect not sent 090112_RC");

  // The digest "p2" differs from the stored "p", so the model fetches the lists before it
  // acknowledges the ranking. One ranking request gives one call even though two answers arrive.
  answer("090109_RC", R"({"md5": ["p2", "a"], "rank": []})");
  answer(
      "090112_RC",
      R"({"md5": ["p2", "a"], "outRank": [[1, "林素衣", "3_1", -2, 502, "0_3_0", 4, 77]], "outRankA": []})");
  model->reqRank(counted);
  settle();
  walk("expect sent 090112_RC");
  EXPECT_EQ(calls, 2);
  ASSERT_EQ(model->tAllPerson.size(), 1u) << "the acknowledgement merged the fresh list";
  EXPECT_EQ(model->tAllPerson[0].userID, 502);
  EXPECT_TRUE(outLists::isCurrent({"p2", "a"}));

  answer("090109_RC", R"({"md5": ["p3", "a3"], "rank": []})");
  // This refusal answers the fetch and not the ranking. Were "p3" stored regardless, the old lists
  // would pass for current and not be fetched again.
  answer("090112_RC", R"({"stat": 0, "msg": "网络繁忙"})");
  model->reqRank(counted);
  settle();
  walk("tap \"确定\"");
  EXPECT_EQ(calls, 2) << "no acknowledgement without the lists";
  EXPECT_TRUE(outLists::isCurrent({"p2", "a"})) << "the old pair still names the old lists";
  EXPECT_EQ(outLists::persons().size(), 1u);
}

TEST_F(JueDiYaMenModel, ClaimsOpenOnlyAfterTheSettlementWithinTheTiersAndCloseOnceTaken) {
  model->isExistPlay = true;
  model->perAward = {{.min = 1, .max = 3}, {.min = 4, .max = 10}};
  model->aliAward = {{.min = 1, .max = 2}};
  model->rankData.myRank = Rank(10);
  model->rankData.allianceRank = 3;
  // The last awarded place is the upper end of the last tier, here 10.
  EXPECT_EQ(model->getAbleGetMinAward(1), 10);
  // The state is 0 while there is nothing to claim, 1 while a claim is open and 2 when the place
  // earns none.
  EXPECT_EQ(model->rankState(403, 1), 0) << "not before the settlement has ended";
  EXPECT_EQ(model->rankState(403, 2), 2) << "the alliance's place is beyond the tiers";
  // The fights end in one day and the settlement takes 600 seconds, so this is the first moment at
  // which claims open.
  timelib::setCurTime(now + timelib::day + 600);
  EXPECT_EQ(model->rankState(403, 1), 1);
  const int64_t gold = userModel::data().gold;
  answer("090113_RC", R"({"reward": [[1, 4, 0, 500]]})");
  model->reqPerAward(counted);
  settle();
  walk("expect sent 090113_RC {\"userID\": 23}");
  EXPECT_EQ(model->rankState(403, 1), 0) << "claimed, without a new entry";
  EXPECT_EQ(userModel::data().gold, gold + 500);
  // A rank given as text with a plus lies beyond the tiers, which end at 10.
  model->rankData.myRank = Rank::from("10000+");
  EXPECT_EQ(model->checkInRankByRankType(403, 1), 2);
  // The voucher is looked at before the place: even rank 1 earns nothing without it.
  model->isExistPlay = false;
  model->rankData.myRank = Rank(1);
  EXPECT_EQ(model->rankState(403, 1), 2) << "no voucher, whatever the place";
}

// Another screen, or a walk, may hand over both entry answers in place of the requests.
TEST_F(JueDiYaMenModel, AnOpeningThatBringsBothAnswersMapsThemAsTheEntryDoes) {
  // Row 403 is the contest's own and comes second on purpose, after a row of another type with
  // voucher 4104. Its leading flag of 1 marks the alliance's award as claimed.
  const char* const awards = R"({"rankInfo": [[408, [0, 0, 0], 4104], [403, [1, 0, 0], 4103]]})";
  // The first entry is the servant, the second the unread visits, the sixth the score and the
  // sixteenth the alliance.
  const char* const contest = R"({"md5": ["p", "a"], "rank": [], "allianceRank": [],
      "info": [5, 2, 3, 0, 0, 10, 1, 0, [], [], 0, 0, 0, 0, 0, 78]})";
  const auto opened = std::make_shared<JueDiYaMenViewModel>(firstRelease);
  // One model gets both answers handed over and the other requests them; the loop below expects
  // the same fields from either.
  opened->mapEntered(Value::list({Value::fromJson(awards), Value::fromJson(contest)}));
  answer("200200", awards);
  answer("090100_RC", contest);
  model->reqEnter({}, counted);
  settle();
  ASSERT_EQ(calls, 1);
  for (const auto& entered : {opened, model}) {
    EXPECT_EQ(entered->awardState.voucherProID, 4103) << "the own type's row, not the first";
    EXPECT_TRUE(entered->awardState.isAllianceClaimed);
    EXPECT_EQ(entered->data.myServantID, 5);
    EXPECT_EQ(entered->data.noReadVisitNum, 2);
    EXPECT_EQ(entered->data.yamenIntegral, 10);
    EXPECT_EQ(entered->rankData.allianceID, 78);
  }
}

// The one-key pause is in minutes, taken from the player record on entry, and keeps its fraction.
TEST_F(JueDiYaMenModel, BothReleasesTellTheOneKeyPauseInMinutesWithTheirFraction) {
  const char* const contest = R"({"md5": ["p", "a"], "rank": [], "allianceRank": [],
      "info": [5, 2, 3, 0, 0, 10, 1, 0, [], [], 0, 0, 0, 0, 0, 78]})";
  for (const auto& [minutes, line] : {std::pair{"2.5", "2.一键缉捕在每轮淘汰前2.5分钟暂停使用"},
                                      {"2", "2.一键缉捕在每轮淘汰前2分钟暂停使用"}}) {
    // The value goes in as a JSON number, so 2.5 has to keep its fraction and 2 must be told
    // without one.
    walk(concat(R"(set player {"oneKeyNeedVIP": 6, "oneKeyLimitTimeJuedi": )", minutes, "}"));
    for (const Release* release : {&firstRelease, &secondRelease}) {
      const auto entered = std::make_shared<JueDiYaMenViewModel>(*release);
      // An empty record stands in for the award answer, since the rule texts under test need just
      // the contest's part and the player record.
      entered->mapEntered(Value::list({Value::record(), Value::fromJson(contest)}));
      const RuleTexts rules = entered->ruleExtract();
      ASSERT_EQ(rules.size(), 14u);
      EXPECT_EQ(rules[9].text, "1.VIP6解锁一键缉捕功能");
      EXPECT_EQ(rules[10].text, line) << minutes;
      // The label is five full-width spaces: a continued line has a blank in place of a heading.
      EXPECT_EQ(rules[10].label, "\u3000\u3000\u3000\u3000\u3000");
    }
  }
}

// Open from iStart to iEnd, both kept; the settlement from aEnd to its last second, both kept, and the
// claims' dot only from the second after it.
TEST_F(JueDiYaMenModel, TheOpenSpanTheSettlementAndTheClaimsKeepTheirEdgeSeconds) {
  // Seconds counted from the fixture's run: the settlement covers 600 seconds from the end of the
  // fights, and the run closes two days after that end.
  const int64_t iStart = now - 3 * timelib::day, aEnd = now + timelib::day, settled = aEnd + 600,
                iEnd = now + 3 * timelib::day;
  model->isExistPlay = true;
  model->perAward = {{.min = 1, .max = 10}};
  model->rankData.myRank = Rank(1);
  // One moment with what is expected then; claim is the state that rankState gives for the
  // persons' award.
  struct Case {
    int64_t at;
    bool isOpen, isSettling;
    int claim;
  };
  // At the second "settled" the settlement still runs and the claim is already open, so the two
  // overlap for one second. After iEnd the run is closed but the claim state stays 1, so that
  // state alone does not tell whether the contest is open.
  for (const Case& c : std::initializer_list<Case>{
           {iStart - 1, false, false, 0},
           {iStart, true, false, 0},
           {aEnd - 1, true, false, 0},
           {aEnd, true, true, 0},
           {settled - 1, true, true, 0},
           {settled, true, true, 1},
           {settled + 1, true, false, 1},
           {iEnd, true, false, 1},
           {iEnd + 1, false, false, 1},
       }) {
    timelib::setCurTime(c.at);
    // The run is read anew for each moment, so no case leans on the one before.
    model->activeTimeConfig = ActivityTime::last(9, 403);
    EXPECT_EQ(model->getIsOpen(), c.isOpen) << c.at - now;
    EXPECT_EQ(isSettlingEnd(*model), c.isSettling) << c.at - now;
    EXPECT_EQ(model->rankState(403, 1), c.claim) << c.at - now;
  }
}

// Both dots from the end of the settlement; the alliance's only until the claims close, their last second
// kept.
TEST_F(JueDiYaMenModel, TheAwardDotsShowFromTheSettlementsEndAndTheAlliancesUntilTheClaimsClose) {
  const int64_t settled = now + timelib::day + 600, iEnd = now + 3 * timelib::day;
  // The details read the first run of the type: the stand-in's goes.
  Value times = baseTimes;
  // Sets the whole list instead of adding to it, which leaves this run as the first and sole one.
  times.slot(9).set("activeDetail", Value::list({Value{{"smallType", 403},
                                                       {"iStart", now - 3 * timelib::day},
                                                       {"aStart", now - 2 * timelib::day},
                                                       {"aEnd", now + timelib::day},
                                                       {"computeTime", 600},
                                                       {"iEnd", iEnd}}}));
  serverData::setTable("activeTime", times);
  model->isExistPlay = true;
  model->perAward = {{.min = 1, .max = 10}};
  model->aliAward = {{.min = 1, .max = 10}};
  model->rankData.myRank = Rank(1);
  model->rankData.allianceRank = 1;
  struct Case {
    int64_t at;
    bool person, alliance;
  };
  // One second after the run closes the alliance's dot is gone while the person's stays.
  for (const Case& c : std::initializer_list<Case>{
           {settled - 1, false, false},
           {settled, true, true},
           {iEnd, true, true},
           {iEnd + 1, true, false},
       }) {
    timelib::setCurTime(c.at);
    EXPECT_EQ(model->isAwardDotShown(1), c.person) << c.at - now;
    EXPECT_EQ(model->isAwardDotShown(2), c.alliance) << c.at - now;
  }
}

// A settlement that outlasts the claims still settles past their end: no claim nor dot before it is over.
TEST_F(JueDiYaMenModel, ASettlementThatOutlastsTheClaimsHoldsThemBackUntilItsEnd) {
  // The fights end in one day and the settlement takes three, so it ends on day 4, a day after the
  // run closes on day 3.
  const int64_t iEnd = now + 3 * timelib::day, settled = now + 4 * timelib::day;
  Value times = baseTimes;
  times.slot(9).set("activeDetail", Value::list({Value{{"smallType", 403},
                                                       {"iStart", now - 3 * timelib::day},
                                                       {"aStart", now - 2 * timelib::day},
                                                       {"aEnd", now + timelib::day},
                                                       {"computeTime", 3 * timelib::day},
                                                       {"iEnd", iEnd}}}));
  serverData::setTable("activeTime", times);
  model->isExistPlay = true;
  model->perAward = {{.min = 1, .max = 10}};
  model->aliAward = {{.min = 1, .max = 10}};
  model->rankData.myRank = Rank(1);
  model->rankData.allianceRank = 1;
  struct Case {
    int64_t at;
    bool isSettling;
    int claim;
    bool personDot;
  };
  // These moments all lie after the run has closed. The person's claim and dot wait for the
  // settlement's end and then appear all the same.
  for (const Case& c : std::initializer_list<Case>{
           {iEnd + 1, true, 0, false},
           {settled - 1, true, 0, false},
           {settled, true, 1, true},
           {settled + 1, false, 1, true},
       }) {
    timelib::setCurTime(c.at);
    model->activeTimeConfig = ActivityTime::last(9, 403);
    EXPECT_EQ(isSettlingEnd(*model), c.isSettling) << c.at - now;
    EXPECT_EQ(model->rankState(403, 1), c.claim) << c.at - now;
    EXPECT_EQ(model->isAwardDotShown(1), c.personDot) << c.at - now;
    EXPECT_FALSE(model->isAwardDotShown(2)) << "the claims have closed, " << c.at - now;
    // The phase turns to over at the settlement's last second itself, while isSettlingEnd still
    // holds for that second and drops at the next.
    EXPECT_EQ(model->getWeedNumTime().phase, c.at < settled ? Phase::settlement : Phase::over) << c.at - now;
  }
}

// The map's fight button redraws once the duel screens close; the notices only of the screen a visit began
// from.
TEST_F(JueDiYaMenModel, TheDuelsEndsReachTheFightButtonAndTheNoticesOfTheirOwnScreen) {
  const Node screen = newGroup();
  std::vector<Topic> heard;
  // The topic is captured by value, as the callbacks run after the loop variable is gone; the list
  // of heard topics is shared by reference and keeps their order.
  for (const Topic topic : {Topic::fightButton, Topic::mapNotices, Topic::allianceNotices})
    model->onChange(screen, topic, [&heard, topic] { heard.push_back(topic); });
  model->duelClosed();
  EXPECT_EQ(heard, std::vector{Topic::fightButton});
  heard.clear();
  // True stands for a visit begun from the map and false for one begun from the alliance screen.
  // The fight button hears of either, and before the notices.
  model->boutEnded(true);
  EXPECT_EQ(heard, (std::vector{Topic::fightButton, Topic::mapNotices}));
  heard.clear();
  model->boutEnded(false);
  EXPECT_EQ(heard, (std::vector{Topic::fightButton, Topic::allianceNotices}));
}

TEST_F(JueDiYaMenModel, TheFirstReleasesDuelRowsKeepStarsSkinsAndCritsInTheirOwnPlaces) {
  const int64_t stars = userModel::data().star;
  // The servant's row gives level 80, the attributes 10 + 20 + 30 = 60 and honour 3. The stars,
  // 37, are the fifth entry of the info list, since the messages below count positions from one.
  answer("090103_RC", R"({"md5": ["p", "a"], "servant": [80, 0, [10, 20, 30], 3, [[1, 4], [2, 6]]],
      "info": [5, 8, 900, 1000, 37, 0, [[1, 10]]], "enemy": ["白若尘", [[11, 90, 2], [12, 70, 1], [0, 0, 0]], 0, 2, 150],
      "skin": [[11, 1101, 0]]})");
  model->reqReady({.fightType = yamen::FightType::arrest,
                   .enemyUserID = 901,
                   .servantID = 7,
                   .enemyAreaType = 4,
                   .isFromNotices = true},
                  counted);
  settle();
  walk("expect sent 090103_RC {\"noticeDate\": \"\", \"enemyAreaType\": 4}");
  ASSERT_EQ(calls, 1);
  const yamen::FightInfo& fight = model->data.fightInfo;
  EXPECT_EQ(fight.myInfo.sModel.lv, 80);
  EXPECT_EQ(fight.myInfo.sModel.totalAttr, 60) << "the sum of the attribute list";
  EXPECT_EQ(fight.myInfo.sModel.honorID, 3);
  EXPECT_EQ(userModel::data().star, 37) << "info[5] is the stars";
  EXPECT_EQ(fight.enemySkin.at(11).skinID, 1101);
  // The answer does not name the enemy's server, so the 4 given with the request has to survive
  // the mapping.
  EXPECT_EQ(model->data.enemyAreaType, 4) << "the enemy row has no server";

  // Slot 1 held servant 11, whose identity comes from the earlier answer; this one adds hit points
  // of 800, crit figures of 50 and 20 and attributes of 5 + 6 + 7 = 18. The result brings 2 points
  // of score and 1 star, 37 + 1 = 38. Servant 12 still stands, so the duel goes on with one enemy
  // down.
  answer(
      "090104_RC",
      R"({"md5": ["p", "a"], "info": [7, 400, 12345, 0, 2000, 1, 149], "servant": [[0, 0, 0], [12, 70, 1], [0, 0, 0]],
      "enemyServant": [800, [50, 20], [5, 6, 7]], "result": [30, 2, 1], "notice": [], "buff": []})");
  bool isOver = true;
  model->reqFight(1, [&isOver](bool over) { isOver = over; });
  settle();
  const yamen::Fighter& enemy = model->data.fightInfo.fightData.roleTwo;
  EXPECT_EQ(enemy.servantID, 11);
  EXPECT_EQ(enemy.critAdd, 50);
  EXPECT_EQ(enemy.critRatio, 20);
  EXPECT_EQ(enemy.totalAttr, 18);
  EXPECT_EQ(enemy.maxHP, 800);
  EXPECT_EQ(model->data.yamenIntegral, 2);
  EXPECT_EQ(userModel::data().star, 38);
  EXPECT_FALSE(isOver);
  EXPECT_EQ(model->data.fightInfo.enemyInfo.deadServantNum, 1);

  // The second info entry drops from 400 to 0: the own servant has fallen. That ends the duel
  // without another enemy counted as dead, and it frees the accepted visit.
  answer(
      "090104_RC",
      R"({"md5": ["p", "a"], "info": [7, 0, 999, 0, 2000, 1, 150], "servant": [], "enemyServant": [800, [0, 0], []],
      "result": [10, 0, 0]})");
  // Slot 2 is the one still filled, since slot 1 was emptied by the bout before.
  model->reqFight(2, [&isOver](bool over) { isOver = over; });
  settle();
  EXPECT_TRUE(isOver) << "the own servant fell";
  EXPECT_EQ(model->data.fightInfo.enemyInfo.deadServantNum, 1);
  EXPECT_FALSE(model->data.haveAccept);
  (void)stars;
}

TEST_F(JueDiYaMenModel, AOneKeyArrestCountsItsScoreAndSkipsTheDigestCheck) {
  model->data.yamenIntegral = 10;
  const int64_t extra = userModel::propNumber(yamen::prop::extraVisit);
  // The digests "x" and "y" match nothing stored, yet this request must not set off a fetch. The
  // score rises by the result's second entry, 10 + 6 = 16. The reward rows end in 5, 1 and 9, but
  // the prop grows by 3, the number of rows, and not by their sum of 15.
  answer("090115_RC", R"({"md5": ["x", "y"], "info": [7, 0, 2000, 2, 3], "result": [100, 6, 3, 0],
      "lotteryReward": [[2, 46, 0, 5], [2, 12, 0, 1], [2, 13, 0, 9]], "notice": []})");
  model->reqOneKeyFight({.servantID = 7}, counted);
  settle();
  walk("expect not sent 090112_RC");
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(model->data.yamenIntegral, 16);
  EXPECT_EQ(userModel::propNumber(yamen::prop::extraVisit), extra + 3) << "one piece for each prop row";
}

TEST_F(JueDiYaMenModel, OutsideTheDailyHoursAVisitIsRefusedBeforeAnythingElse) {
  const int hour = timelib::formatHourNum(now);
  // Opening and closing at the next hour leaves the present hour outside.
  setHours(hour + 1, hour + 1);
  // An accepted visit would bring a refusal of its own; seeing the hours' message instead shows
  // that the hours are checked first.
  model->data.haveAccept = true;
  model->reqReady({.fightType = yamen::FightType::revenge, .enemyUserID = 901, .servantID = 7}, counted);
  settle();
  walk("expect text \"活动时间为\"\nexpect no text \"已有门客正在战斗中！\"\nexpect not sent 090103_RC");
  EXPECT_EQ(calls, 0);
}

// The duel request and the fetch of the elimination lists alike.
TEST_F(JueDiYaMenModel, ARefusedDuelRequestShowsItsMessageAndGoesHome) {
  const std::pair<const char*, Callback> refused[] = {
      {"090101_RC", [this] { model->reqRival(counted); }},
      {"090112_RC", [this] { model->reqWeedOutRank(counted); }}};
  for (const auto& [code, send] : refused) {
    // Cleared for each request, so the mark found below comes from that request's own refusal and
    // is not left over from the pass before.
    model->isDecided = false;
    answer(code, R"({"stat": -7, "msg": "本轮淘汰已结束", "gameOver": [1]})");
    send();
    settle();
    // Play stays suspended while the message is up and resumes once the player has confirmed it
    // and the home scene has opened.
    EXPECT_FALSE(userModel::data().isPlay) << code << " while the message shows";
    EXPECT_TRUE(model->isDecided) << code << ": the refusal's own contest mark is kept";
    walk("expect text \"本轮淘汰已结束\"\ntap \"确定\"\nwait 500\nexpect scene home.homeView");
    EXPECT_EQ(calls, 0) << code;
    EXPECT_TRUE(userModel::data().isPlay);
  }
}

TEST_F(JueDiYaMenModel, TheSecondReleaseCountsAnAllianceOnItsOwnServerOnly) {
  const auto second = std::make_shared<JueDiYaMenViewModel>(secondRelease);
  // The last field holds the members still in and the members in all. None of 6 left means out, 4
  // of 6 at risk and 6 of 6 safe; an alliance that is not listed at all counts as out.
  second->tAllAlliance = {AllianceRow::from(Value::list({12, "远山盟", 0, 30, 77, 0, 500, "0_6"}), 7),
                          AllianceRow::from(Value::list({1, "青云盟", 0, 40, 77, 0, 900, "4_6"}), 7),
                          AllianceRow::from(Value::list({1, "听雪楼", 0, 20, 78, 0, 300, "6_6"}), 7)};
  EXPECT_EQ(second->tAllAlliance[0].strength, 500) << "strength is field 7 here";
  EXPECT_EQ(second->getAllianceNum({1, 77}), (std::pair<int64_t, int64_t>{4, 6}))
      << "not the other server's alliance 77, listed first";
  EXPECT_EQ(second->getIsAllianceOUT({12, 77}), (std::pair{true, RowState::out}));
  EXPECT_EQ(second->getIsAllianceOUT({1, 77}), (std::pair{false, RowState::atRisk}));
  EXPECT_EQ(second->getIsAllianceOUT({1, 78}), (std::pair{false, RowState::safe}));
  EXPECT_EQ(second->getIsAllianceOUT({3, 3}), (std::pair{true, RowState::out}));
  // The merged ranking holds only part of the field: the map and cards count from the row, and the
  // survivors are those of the member list last fetched.
  second->tAllianceInfo = {PersonRow::from(Value::list({1, "沈云舟", "3_1", 39, 100001, "0_3_0", 10, 77, 1})),
                           PersonRow::from(Value::list({1, "苏逸尘", "1_1", 12, 4002, "0_1_0", 40, 77, 3}))};
  const AllianceState shown = second->getThisAllianceState({1, 77});
  EXPECT_EQ(std::tuple(shown.surviving, shown.listed, shown.state), std::tuple(4, 6, RowState::atRisk));
  ASSERT_EQ(second->getSurvival({1, 77}).size(), 1u);
  EXPECT_EQ(second->getSurvival({1, 77})[0].name, "沈云舟");
  EXPECT_TRUE(second->getSurvival({12, 77}).empty()) << "another server's alliance of that id";
  EXPECT_EQ(second->placeOf(second->tAllianceInfo[0]), "10") << "its own place, though the ranking omits it";
  EXPECT_NE(second->ruleExtract()[0].text.find("【绝地赛文牒】"), std::string::npos);
  const char* const notices =
      R"({"md5": ["p", "a"], "info": [[901, "白若尘", 3, 0, "顾长风", 4, "03月06日 09:04", 0, 0, 4, 1, 5, 0, 6120, 1]]})";
  // The same rows answer the notices of both releases under their different codes, so a difference
  // in the result comes from the release's own layout.
  answer("080008_GC", notices);
  second->reqNotice(counted);
  answer("090108_RC", notices);
  model->reqNotice(counted);
  settle();
  ASSERT_EQ(calls, 2);
  EXPECT_EQ(second->data.noticeInfo[0].allianceID, 6120) << "the alliance stands at [14] here";
  EXPECT_TRUE(second->data.noticeInfo[0].isOneKey);
  EXPECT_EQ(model->data.noticeInfo[0].allianceID, 1) << "and at [15] in the first release";
}

TEST_F(JueDiYaMenModel, VisitRecordsComeNewestFirstWithTheVisitorsScoreAndAlliance) {
  model->data.noReadVisitNum = 3;
  // The sixth field of a visitor's row is the time: 3000, 2000 and 1000 put players 902, 903 and
  // 901 in that order. The defence rows are sorted by their fifth field, where 900 comes before
  // 500.
  answer("090107_RC", R"({"md5": ["p", "a"],
      "enemy": [[901, "白若尘", -3, 0, 0, 1000, 4, 6104], [902, "顾长风", 12, 0, 0, 3000, 5, 6105],
                [903, "林素衣", 7, 0, 0, 2000, 6, 6106]],
      "defend": [["沈青岚", 0, 3, 2, 500], ["陆明远", 0, 4, 1, 900]]})");
  model->reqVisit(counted);
  settle();
  // Fetching the records counts as reading them, so the unread number goes back to zero.
  EXPECT_EQ(model->data.noReadVisitNum, 0);
  const std::vector<yamen::EnemyRow>& enemies = model->getEnemyListTimes();
  ASSERT_EQ(enemies.size(), 3u);
  EXPECT_EQ(enemies[0].userID, 902);
  EXPECT_EQ(enemies[0].score, 12);
  EXPECT_EQ(enemies[0].allianceID, 6105);
  EXPECT_EQ(enemies[0].areaType, 5);
  EXPECT_EQ(enemies[2].score, -3);
  EXPECT_EQ(model->getDefendListTimes().front().name, "陆明远");

  // A gain of 5 to member 100001, by one-key: no protection is read from positions 12 to 14.
  const auto second = std::make_shared<JueDiYaMenViewModel>(secondRelease);
  answer("080007_GC", R"({"md5": ["p", "a"], "enemy": [],
      "defend": [["白若尘", 0, 3, 2, 500, 5, 1, 0, 0, 4, 901, 100001, "沈云舟", 1]]})");
  second->reqVisit(counted);
  settle();
  ASSERT_EQ(second->getDefendListTimes().size(), 1u);
  // Positions 12 to 14 hold the member's id, the member's name and the one-key mark. Read as
  // protection they would give a wrong outcome, so the outcome must stay 0.
  const yamen::DefendRow& visit = second->getDefendListTimes().front();
  EXPECT_EQ(std::tuple(visit.memberUserID, visit.memberName, visit.isOneKey, visit.protectOutcome),
            std::tuple(int64_t(100001), std::string("沈云舟"), true, 0));
  // The gain has to show both its sign and its colour, so the finished text is searched for each.
  const std::string score = yamen::scoreText(visit, "createVisit_4", "createVisit_5", "createVisit_5");
  EXPECT_NE(score.find("6CFF00"), std::string::npos) << score;
  EXPECT_NE(score.find("+5"), std::string::npos) << score;
}

TEST_F(JueDiYaMenModel, TheChaseHistoryKeepsTenNewestFirstForOneEdition) {
  // The end time of the run tells one edition's history from another's.
  model->activeTimeIEnd = 1000;
  // The eleventh save pushes out number 1 and leaves 11 down to 2. Saving 5 again moves it to the
  // front without a second entry, so 11 comes next and 2 stays last.
  for (int64_t id = 1; id <= 11; ++id) model->saveStorageDataNumber(id, "甲" + std::to_string(id));
  model->saveStorageDataNumber(5, "甲5");
  std::vector<yamen::RecentTarget> recent = model->getStorageDataNumber();
  ASSERT_EQ(recent.size(), 10u);
  EXPECT_EQ(recent[0].userID, 5) << "a search already kept moves to the head";
  EXPECT_EQ(recent[1].userID, 11);
  EXPECT_EQ(recent[9].userID, 2) << "the oldest dropped";
  model->activeTimeIEnd = 2000;
  EXPECT_TRUE(model->getStorageDataNumber().empty()) << "a new edition starts empty";
}

}  // namespace
}  // namespace jueDiYaMen
