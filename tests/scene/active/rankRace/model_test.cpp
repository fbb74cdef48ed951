/*
 * Checks the two race models, one for races of players and one for races of alliances, and the
 * pages they feed. Tests write runs into the activeTime table relative to the current time, enter
 * a rank and a claim state, and then read lists, dots and pages around the boundary seconds. Play
 * ends at aEnd, the settlement lasts computeTime longer, and claims end at iEnd. Tables, switches
 * and the clock are global, so they have to be set before the model or page that reads them is
 * asked.
 */
#include "data/serverData.hpp"
#include "model/userModel.hpp"
#include "scene/active/rankRace/raceKinds.hpp"
#include "scene/active/rankRace/rushModel.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

namespace {

using namespace rankRace;

class RankRace : public GameTest {
 protected:
  RankRace() { walk("login"); }

  // From now; the settlement lasts 10 s.
  static Value run(int kind, int64_t aStart = -100, int64_t aEnd = 100, int64_t iEnd = 200) {
    // iStart equals aStart, so a run has no preview unless a test sets iStart itself.
    const int64_t now = timelib::getCurTime();
    return {{"smallType", kind},  {"iStart", now + aStart}, {"aStart", now + aStart},
            {"aEnd", now + aEnd}, {"computeTime", 10},      {"iEnd", now + iEnd}};
  }

  // Replaces the runs of the race's entry instead of adding to them, so a test sees just the runs
  // it passed last.
  static void schedule(const Value& runs) {
    Value table = serverData::table("activeTime");
    table.slot(raceBigID).set("activeDetail", runs);
    serverData::setTable("activeTime", table);
  }

  static std::vector<int> openKinds(const RaceModel& model) {
    std::vector<int> kinds;
    for (const ActivityTime& time : model.getOpenActive()) kinds.push_back(time.smallType);
    return kinds;
  }

  // Enters a single row of kind, rank and claim state, in the form the entry answer carries it.
  static void stand(RaceModel& model, int kind, const Value& rank, const Value& state) {
    model.mapEntered({{"info", Value::list({Value::list({kind, rank, state})})}});
  }

  AtlistRankViewModel race;
  const std::shared_ptr<AllianceRankViewModel> rush = std::make_shared<AllianceRankViewModel>();
};

TEST_F(RankRace, ListsItsOwnKindsWithinTheirWindow) {
  // Kind 2 starts this very second and kind 1 ends this very second, and both are listed. Kind 3
  // starts a second too late and kind 4 ended a second ago. Kinds 15 and 100 are listed by neither
  // model.
  schedule(Value::list({run(2, 0), run(3, 1), run(1, -50, -20, 0), run(4, -50, -20, -1), run(11), run(15),
                        run(5), run(100), run(106)}));
  EXPECT_EQ(openKinds(race), (std::vector{2, 1, 11}));
  EXPECT_EQ(openKinds(*rush), (std::vector{5, 106}));
  userModel::data().isOpenAptitudeRank = Switch::off;
  EXPECT_EQ(openKinds(race), (std::vector{2, 1}));
}

TEST_F(RankRace, AnAwardNeedsAnUnclaimedRankWithinTheLastTier) {
  // The pair holds rankState, which is 1 while unclaimed and 0 after, and checkInRankByRankType,
  // which is 1 when an award can be claimed and 2 when not. The row must be entered before either
  // is read.
  const auto ask = [](RaceModel& model, int kind, const Value& rank, const Value& state) {
    stand(model, kind, rank, state);
    return std::pair(model.rankState(kind), model.checkInRankByRankType(kind));
  };
  // Rank 100 is still inside the last tier of kind 1 and 101 is past it. The models number their
  // claim states differently: for race 0 is unclaimed and 2 claimed, for rush 2 is unclaimed and 3
  // claimed.
  EXPECT_EQ(ask(race, 1, 100, "0"), std::pair(1, 1));
  EXPECT_EQ(ask(race, 1, 101, 0), std::pair(1, 2));
  EXPECT_EQ(ask(race, 1, "10000+", 0), std::pair(1, 2));
  EXPECT_EQ(ask(race, 1, 5, 2), std::pair(0, 2));
  EXPECT_EQ(ask(*rush, 102, 10, 2), std::pair(1, 1));
  EXPECT_EQ(ask(*rush, 102, 3, 3), std::pair(0, 2));
  EXPECT_EQ(ask(*rush, 106, 1, 2), std::pair(1, 2)) << "no award table";
  EXPECT_EQ(race.checkInRankByRankType(2), 2) << "no state row";
  EXPECT_EQ(race.getAwardGrade(Rank(10), 1), 4);
  EXPECT_EQ(race.getAwardGrade(Rank(101), 1), 0);
}

TEST_F(RankRace, TheDotOfAnAwardWaitsForTheSettlementAndTheVote) {
  ActivityTime time{.smallType = 2, .aEnd = 100, .computeTime = 10, .iEnd = 9000};
  stand(race, 2, 5, 0);
  // The settlement ends at 100 + 10, and that second itself still hides the dot. It shows from 111
  // through iEnd at 9000.
  for (const auto& [now, isShown] :
       {std::pair{99, false}, {110, false}, {111, true}, {9000, true}, {9001, false}})
    EXPECT_EQ(race.showsRedDot(time, now), isShown) << now;

  time.smallType = 103;
  // With this vote config kind 103 waits another 7200 s: 110 + 7200 is 7310, so 7311 is the first
  // second with a dot. Once the switch is off that wait is gone and 111 is enough again.
  userModel::data().mvpVoteConfig = Value::list({1, 2});
  stand(*rush, 103, 5, 2);
  EXPECT_FALSE(rush->showsRedDot(time, 7310));
  EXPECT_TRUE(rush->showsRedDot(time, 7311));
  userModel::data().isOpenMvpVote = Switch::off;
  EXPECT_TRUE(rush->showsRedDot(time, 111));
  stand(*rush, 103, 5, 1);
  EXPECT_FALSE(rush->showsRedDot(time, 111));
}

// A settlement that outlasts the end of claiming still runs to its own end, and a raised dot sits it out.
TEST_F(RankRace, ASettlementThatOutlastsTheClaimsRunsToItsOwnEnd) {
  const ActivityTime time{
      .smallType = 2, .iStart = 100, .aStart = 200, .aEnd = 300, .computeTime = 500, .iEnd = 400};
  // Raises the stored dot of kind 2. No rank is entered here, so the dot seen below comes from
  // this alone.
  RedPoint("1002").replace(Value::list({0, 0, 1, 0}));
  struct Row {
    int64_t now;
    bool isSettling, isSettlingThroughEnd;
  };
  // The settlement ends at 300 + 500, past iEnd at 400. Second 800 counts as settling just with
  // LastSecond::included; the dot goes by the other reading and is back at 800.
  for (const Row& row : {Row{399, true, true},
                         {400, true, true},
                         {401, true, true},
                         {799, true, true},
                         {800, false, true},
                         {801, false, false}}) {
    EXPECT_EQ(isSettlingAt(time, row.now), row.isSettling) << row.now;
    EXPECT_EQ(isSettlingAt(time, row.now, LastSecond::included), row.isSettlingThroughEnd) << row.now;
    EXPECT_EQ(race.showsRedDot(time, row.now), !row.isSettling) << row.now;
  }
}

TEST_F(RankRace, ARaisedDotSitsOutTheSettlementHoweverLateTheTick) {
  schedule(Value::list({run(1)}));
  RedPoint("1001").replace(Value::list({0, 0, 1, 0}));
  // Play lasts 100 s more and the settlement runs to 110. The jump of 103 lands in the settlement,
  // where the dot is hidden and entering leaves it raised. 20 s more bring it back, and entering
  // then clears it and sends 090709. The last 100 s pass iEnd at 200, after which entering no
  // longer sends that request.
  walk(R"(reply 090700 {"info": []}
          open active.atlistRankView
          wait 500
          expect tag _imgRed
          clock +103
          wait 1000
          expect no tag _imgRed
          expect text "活动已结束"
          tap _btnEnter
          wait 100
          back
          clock +20
          wait 1000
          expect tag _imgRed
          tap _btnEnter
          wait 100
          back
          expect no tag _imgRed
          expect sent 090709
          clock +100
          wait 1000
          tap _btnEnter
          wait 100
          expect not sent 090709)");
}

// A page opened while settling, both its ends included, keeps a raised dot; its header tells the settlement
// only until its last second.
TEST_F(RankRace, APageKeepsARaisedDotThroughTheSettlement) {
  schedule(Value::list({run(1)}));
  const int64_t now = timelib::getCurTime();
  // At 110 the header already says the race is over while the dot is still kept, so the two treat
  // the settlement's last second differently. Entering at 99 or at 111 clears the dot.
  const std::tuple<int64_t, bool, const char*> cases[] = {{99, false, "活动结束倒计时：00:00:01"},
                                                          {100, true, "活动结算中"},
                                                          {109, true, "活动结算中"},
                                                          {110, true, "活动已结束"},
                                                          {111, false, "活动已结束"}};
  for (const auto& [at, isKept, timeLeft] : cases) {
    // The dot is raised anew for each case, since entering the page may have cleared it.
    RedPoint("1001").replace(Value::list({0, 0, 1, 0}));
    timelib::setCurTime(now + at);
    walk(concat(
        "reply 090700 {\"info\": []}\nopen active.atlistRankView\ntap _btnEnter\nwait 100\nexpect text \"",
        timeLeft, "\""));
    EXPECT_EQ(RaceModel::redPoint(1).isRaised(), isKept) << at;
    walk("open home.homeView");
  }
}

// Before play, in the preview as before it, the header counts down to the end of play: moved back 20 s
// into either, 119 s are left a second later.
TEST_F(RankRace, BeforePlayThePageCountsToTheEndOfPlay) {
  // A start of -100 puts the moved clock inside the preview, and -1 puts it before the preview.
  // Play ends in 100 s, so going back 20 s makes 120, and the next tick shows 119.
  for (const int64_t iStart : {-100, -1}) {
    Value race = run(1, -1);
    race.set("iStart", timelib::getCurTime() + iStart);
    schedule(Value::list({race}));
    walk(R"(reply 090700 {"info": []}
      open active.atlistRankView
      tap _btnEnter
      wait 100
      clock -20
      wait 1000
      expect text "活动结束倒计时：00:01:59")");
    walk("clock +20\nopen home.homeView");
  }
}

TEST_F(RankRace, TheMvpLeadsTheMembers) {
  // Members who are not chosen follow by falling third value, with "100" read as a number: 2, 1,
  // 3. A vote for 3 puts 3 first; 8 is kept as the MVP but is no member, so the order stands. With
  // a vote of 0, members 1 and 3 tie at 4, and 3, with 50 against 60, is chosen. An empty voteInfo
  // gives member 1, a missing one gives 0.
  const struct {
    const char* votes;
    std::vector<int64_t> order;
    int64_t mvp;
  } cases[] = {
      {R"("vote": [1, 3], "voteInfo": [[1, 9, 5]])", {3, 2, 1}, 3},
      {R"("vote": [1, 8], "voteInfo": [])", {2, 1, 3}, 8},
      {R"("vote": [1, 0], "voteInfo": [[2, 1, 1], [1, 4, 60], [3, 4, 50]])", {3, 2, 1}, 3},
      {R"("vote": [1, 0], "voteInfo": [[8, 4, 60]])", {2, 1, 3}, 0},
      {R"("vote": [1, 0], "voteInfo": [])", {1, 2, 3}, 1},
      {R"("vote": [1, 3])", {2, 1, 3}, 0},
      {R"("vote": [0, 0], "voteInfo": [[3, 4, 50]])", {2, 1, 3}, 0},
  };
  for (const auto& [votes, order, mvp] : cases) {
    walk(concat(R"(reply 090703 {"members": [[1, "甲", 20, 1], [2, "乙", "100", 4], [3, "丙", -5, 4]], )",
                votes, "}"));
    // The answer queued above is handled during the short wait, so the members and the MVP can be
    // read only after it.
    rush->reqPlayerData(102, {});
    walk("wait 10");
    std::vector<int64_t> ids;
    for (const RushMember& member : rush->rush.allianceMenberInfo) ids.push_back(member.userID);
    EXPECT_EQ(ids, order) << votes;
    EXPECT_EQ(rush->rush.voteUserID, mvp) << votes;
  }
}

TEST_F(RankRace, RulesFollowTheKindAndTheSwitches) {
  for (const auto& [kind, count] : {std::pair{1, 2}, {11, 4}, {5, 5}, {101, 5}, {102, 7}, {104, 8}, {105, 7}})
    EXPECT_EQ(std::ssize(raceRules(kind)), count) << kind;
  // Turned off together, the two switches take one rule from kind 11 and two from kind 102.
  userModel::data().isOpenWifeBook = userModel::data().isOpenMvpVote = Switch::off;
  EXPECT_EQ(raceRules(11).size(), 3u);
  EXPECT_EQ(raceRules(102).size(), 5u);
}

TEST_F(RankRace, EveryKindOpensWithItsArtAndSurvivesEmptyAnswers) {
  for (const int kind : {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 5, 101, 102, 103, 104, 105, 106}) {
    SCOPED_TRACE(kind);
    // The kind is scheduled alone, so the _btnEnter tapped below belongs to it.
    schedule(Value::list({run(kind)}));
    walk(isRush(kind) ? "reply 090706 {}\nreply 090703 {}\nopen active.allianceRankView"
                      : "reply 090709 {}\nreply 090701 {}\nopen active.atlistRankView");
    walk("wait 50\ntap _btnEnter\nwait 50\ntap btnRank");
    walk(isRush(kind) ? R"(expect text "暂无联盟成员信息")" : R"(expect text "玩家昵称")");
    walk("open home.homeView");
  }
}

}  // namespace
