/*
 * Checks how the list of ranked contests reads the clock, the server's tables and the player's
 * state. The tests of plain functions put fixed seconds through the phase rule and the status
 * line. The others log in a scripted client, put a time table or a canned answer in place, send
 * requests through the view model and wait for the replies before they look at ranks, claim states
 * and sent codes. Tables, clock and player data are shared with the views, so a test must set them
 * before the request or the opening that reads them.
 */
#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "gamelib/player/redPoint.hpp"
#include "model/userModel.hpp"
#include "scene/active/multiNewListRank/multiNewListRankViewModel.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

namespace {

using namespace contest;

// The constructor logs in and completes one entry request, so a test starts with a model that
// already has an answer. The own area is set to 7 first, a number that stands out in the requests
// checked below.
class ContestList : public GameTest {
 protected:
  ContestList() {
    walk("login");
    userModel::data().myArea = 7;
    model = std::make_shared<MultiNewListRankViewModel>();
    model->reqEnter({}, {});
    walk("wait 10");
  }

  // The bounds are seconds relative to the current time. Showing and play start together and end
  // together, so such a run has neither a preview nor a time for claiming after play.
  static Value run(int smallType, int64_t from = -100, int64_t to = 100) {
    const int64_t now = timelib::getCurTime();
    return {{"smallType", smallType},
            {"iStart", now + from},
            {"aStart", now + from},
            {"aEnd", now + to},
            {"iEnd", now + to}};
  }

  // Replaces the whole list of runs in the cross-server row and writes the table back, so runs
  // from an earlier call are gone while the table's other rows stay.
  static void schedule(std::initializer_list<Value> runs) {
    Value table = serverData::table("activeTime");
    table.slot(crossServerType).set("activeDetail", Value::list(runs));
    serverData::setTable("activeTime", table);
  }

  // With a single run in the table, the tapped enter button can belong to no other contest.
  void openOnly(int smallType) {
    schedule({run(smallType)});
    walk("open active.multiNewListRankView\nwait 500\ntap _btnEnter\nwait 500");
  }

  // The order matters here: the IDs come as the model sorted the members.
  std::vector<int64_t> memberIDs() const {
    std::vector<int64_t> ids;
    for (const Member& member : model->data.myAlliRank.members) ids.push_back(member.userID);
    return ids;
  }

  std::shared_ptr<MultiNewListRankViewModel> model;
};

// Bounds are inclusive at the end. Play lasts through 30, the settlement through 30 + 5 = 35, and
// claiming from 36 through 50. The preview stops at 19, because second 20 already belongs to play.
TEST(ContestPhase, IncludesItsLastSecond) {
  const ActivityTime time{.iStart = 10, .aStart = 20, .aEnd = 30, .computeTime = 5, .iEnd = 50};
  using enum Phase;
  for (const auto& [now, phase] : {std::pair{9, before},
                                   {10, preview},
                                   {20, running},
                                   {30, running},
                                   {31, settling},
                                   {35, settling},
                                   {36, claiming},
                                   {50, claiming},
                                   {51, over}}) {
    EXPECT_EQ(checkTime(now, time), phase) << now;
  }
}

// The settlement shows the end as the run's end does, and the count-downs count to the phase's last second.
TEST(ContestPhase, TheRowsStatusFollowsThePhaseAtEachEdge) {
  // The preview counts to the first second of play, so 19 still shows one second. Play and
  // claiming count to their own last second and reach 00:00:00 there: 36 shows 50 - 36 = 14.
  const ActivityTime time{.iStart = 10, .aStart = 20, .aEnd = 30, .computeTime = 5, .iEnd = 50};
  const std::pair<int64_t, std::string> cases[] = {{9, "活动尚未开始"},
                                                   {10, "活动开始倒计时：00:00:10"},
                                                   {19, "活动开始倒计时：00:00:01"},
                                                   {20, "活动进行中：00:00:10"},
                                                   {30, "活动进行中：00:00:00"},
                                                   {31, "活动已结束"},
                                                   {35, "活动已结束"},
                                                   {36, "领奖结束倒计时：00:00:14"},
                                                   {50, "领奖结束倒计时：00:00:00"},
                                                   {51, "活动已结束"}};
  for (const auto& [now, line] : cases)
    EXPECT_EQ(MultiNewListRankViewModel::statusLine(time, now), line) << now;
}

TEST_F(ContestList, TheEntryAnswerGivesTheModelItsOwnArea) {
  // The answer must be in place before the request goes out. The fixture left area 7, so a 9 in
  // both places can only come from this reply.
  walk(R"(reply 200200 {"info": ["", 9]})");
  model->reqEnter({}, {});
  walk("wait 10");
  EXPECT_EQ(model->areaType, 9);
  EXPECT_EQ(userModel::data().myArea, 9) << "the chat of an activity reads it there";
}

TEST_F(ContestList, ListsWhatRunsUnlessItsSwitchIsOff) {
  // Both edges count as running: 1 starts this very second and 2 ends in it, while 3 starts a
  // second later and 201 ended a second ago. 11, 234, 221 and 404 have the same window as 440, so
  // their absence is not a matter of time.
  schedule({run(440), run(11), run(234), run(221), run(404), run(1, 0), run(2, -9, 0), run(3, 1),
            run(201, -9, -1)});
  userModel::data().isOpenAllianceAttr = Switch::absent;
  userModel::data().isOpenAptitudeArea = Switch::off;
  std::vector<int> types;
  for (const ActivityTime& time : model->getOpenActive()) types.push_back(time.smallType);
  EXPECT_EQ(types, (std::vector{440, 1, 2}));
}

TEST_F(ContestList, EachFamilyHasItsCodesAndItsIdeaOfTheOwnArea) {
  // The two areas are those expected in the entry request and in the players' request. The own
  // area is 7 and the scanned one 3, so a 1 or 3 here shows a family that does not send its own
  // area.
  struct Case {
    int type;
    const char *enter, *players, *awards, *ranks, *claim;
    int enterArea, playersArea;
  };
  walk("phase claiming");
  // 441 mixes codes: its players and ranks use the codes of 201, while entry, awards and claim
  // have codes of their own.
  for (const Case& each : {Case{201, "040100_RC", "040101_RC", "010111_RC", "010113_RC", "010112_RC", 1, 3},
                           {231, "030001_GC", "030002_GC", "030003_GC", "030004_GC", "200501", 7, 7},
                           {409, "090101_GC", "090102_GC", "090103_GC", "090104_GC", "200501", 7, 7},
                           {441, "140001_GC", "040101_RC", "140003_GC", "010113_RC", "201000", 1, 3}}) {
    model->reqEnterMultiRank(each.type, {});
    model->reqMultiDetailRank(each.type, 3, {});
    model->reqAwardList(each.type, 0, {});
    model->reqRankList(each.type, {});
    model->reqGetAtListAward(each.type, awardKind::area, {});
    // Awards and claim carry area 7 in each family, even where the entry sends 1 and the players'
    // request repeats the scanned 3.
    walk(concat("wait 10\nexpect sent ", each.enter, R"( {"areaType": )", each.enterArea, "}\nexpect sent ",
                each.players, R"( {"scanAreaType": 3, "areaType": )", each.playersArea, "}\nexpect sent ",
                each.awards, R"( {"areaType": 7})", "\nexpect sent ", each.ranks, "\nexpect sent ",
                each.claim, R"( {"areaType": 7, "rewardType": 1})"));
  }
}

TEST_F(ContestList, TheAllianceYamenContestKeepsItsAwardInThePersonalSlot) {
  walk("phase claiming\nclock +43200");
  model->reqEnterMultiRank(443, {});
  model->reqGetAlliRankList(443, 1001, {});
  model->reqAwardList(443, 1001, {});
  walk("wait 10\nexpect sent 140109_GC\nexpect sent 140115_GC\nexpect sent 140114_GC");
  EXPECT_EQ(model->data.myAlliRank.members.size(), 12u);
  EXPECT_EQ(model->rankState(443, awardKind::alliance, {}), claimState::claimable);

  model->reqGetAlliAward(443, {});
  // The claim goes out with reward type 2, where the area award sends 1. Afterwards 440 can still
  // be claimed from the same model, so claiming for 443 must not mark the alliance award that 440
  // reads.
  walk(R"(wait 10
          expect sent 201000 {"rewardType": 2})");
  EXPECT_EQ(model->rankState(443, awardKind::alliance, {}), claimState::claimed);
  EXPECT_EQ(model->rankState(440, awardKind::alliance, {}), claimState::claimable);
}

TEST_F(ContestList, AnAwardNeedsATierAndExceptForTheServersAVoucher) {
  // The tiers overlap on purpose: rank 5 fits both 1 to 9 and 5 to 6, and the second is chosen.
  serverData::setTable(
      "multiPerRankAward",
      Value::fromJson(R"({"1": {"rankDetail": [{"min": 1, "max": 9}, {"min": 5, "max": 6}]}})"));
  model->data.myScore.rank = Rank(5);
  // For a personal award the rank passed in is ignored in favour of the model's own score. Rank 1
  // would fit only the first tier, yet the index is 2 for the own rank 5.
  EXPECT_EQ(model->getMyRankTypeAndAward(231, awardKind::personal, Rank(1)).index, 2);
  EXPECT_EQ(model->rankState(231, awardKind::personal, {}), claimState::claimable);
  // An unknown contest reports its award as claimed, so nothing is offered for it.
  EXPECT_EQ(model->rankState(999, awardKind::personal, {}), claimState::claimed);
  model->data.myScore.rank = Rank::outside();
  EXPECT_EQ(model->rankState(231, awardKind::personal, Rank(1)), claimState::notEligible);

  model->data.myScore.rank = Rank(5);
  // Takes one voucher away. The personal award is lost with it although the rank still fits a
  // tier, while the area award depends on the area's rank alone.
  walk("grant [[2, 4101, 0, -1]]");
  EXPECT_EQ(model->rankState(231, awardKind::personal, {}), claimState::notEligible);
  EXPECT_EQ(model->rankState(231, awardKind::area, Rank(2)), claimState::claimable);
  EXPECT_EQ(model->rankState(231, awardKind::area, Rank(0)), claimState::notEligible);
  EXPECT_EQ(model->rankState(221, awardKind::area, Rank(1)), claimState::notEligible);
}

TEST_F(ContestList, EqualScoresGoByTimeAndAnUnlistedServerIsTold) {
  // Areas 4 and 5 both have 20 points, one of them sent as text, and 5 wins with the lower time, 8
  // against 9. That leaves 4 second and 3, with 10 points, last.
  walk(R"(reply 020100_RC {"score": [[3, 10, 5], [4, "20", 9], [5, 20, 8]]})");
  model->reqEnterContest(1, {});
  walk("wait 10");
  EXPECT_EQ(model->getTextHint(1, HintKind::claiming),
            (std::vector<HintLine>{{"区服势力活动已结束！恭喜 ", "5区", " 取得胜利！"},
                                   {"本区无人参与活动无法领取奖励"}}));
  model->areaType = 4;
  EXPECT_EQ(model->getAreaRank(), 2);
}

TEST_F(ContestList, TheMvpHeadsTheMembers) {
  // 1 leads the alliance; 2 and 3 have scored since the start, 4 before it.
  const int64_t start = model->getRankActiveConfig(440).aStart;
  // The last number of a row is the time of scoring. Member 4 scored exactly at the start, which
  // does not yet count as since the start.
  const std::string group =
      concat(R"("groupInfo": [0, 0, [[1, 1, 1, "a", 5, 0], [1, 2, 2, "b", 7, )", start + 9,
             R"(], [1, 3, 4, "c", 7, )", start + 1, R"(], [1, 4, 4, "d", 9, )", start, "]]]");
  // The order after the head differs as well: 3 precedes 2 when the leader heads the list, and 2
  // precedes 3 when 4 does. In the third case 2 and 3 have two votes each, and 2 wins with 50
  // against 60.
  const std::pair<const char*, std::vector<int64_t>> cases[] = {
      {R"("vote": [0], "voteInfo": [])", {4, 2, 3, 1}},
      {R"("vote": [1], "voteInfo": [])", {1, 3, 2, 4}},
      {R"("vote": [1], "voteInfo": [[3, 2, 60], [2, 2, 50], [1, 1, 40]])", {2, 3, 4, 1}},
      {R"("vote": [1, 4], "voteInfo": [])", {4, 1, 3, 2}},
      {R"("vote": [0], "nbUserID": [3])", {3, 4, 2, 1}},
  };
  userModel::data().isPlayer = participant;
  for (const auto& [votes, order] : cases) {
    // This check also covers the cases already run, so 140007_GC must not follow any of the first
    // four. It is expected after the last one, whose answer names a user in nbUserID.
    walk(concat("expect not sent 140007_GC\nreply 140004_GC {", group, ", ", votes, "}"));
    std::vector<int64_t> shown;
    // The order is taken inside the callback, so the list must be sorted by the time the caller is
    // told. A callback that never comes leaves it empty and fails too.
    model->reqGetAlliRankList(440, 1001, [&] { shown = memberIDs(); });
    walk("wait 10");
    EXPECT_EQ(shown, order) << votes;
  }
  walk("expect sent 140007_GC");
}

TEST_F(ContestList, ARowLeadsToItsContestsVenue) {
  openOnly(1);
  walk(R"(expect sent 020100_RC {"area": 1, "areaType": 1}
          expect tag _btnDetails)");
  openOnly(203);
  walk("expect scene map.areaYamenView\nexpect player yamenActivity 203");
  openOnly(409);
  walk("expect sent 090101_GC\nexpect scene active.newAreaYamenView");
  openOnly(405);
  walk("expect scene active.battleRankView");
}

TEST_F(ContestList, TheSeasonsContestOpensByItselfOnceAtTheSeasonsAddress) {
  const int64_t now = timelib::getCurTime();
  serverData::setTable("areaQuarterConfig", Value::list({1, 1, 3, now - 9, now + 99}));
  serverData::setTable(
      "areaQuarter",
      Value::list({{{"frequencyID", 2}, {"areaType", 231}, {"aStart", now - 9}, {"aEnd", now + 99}}}));
  PlayerData& player = userModel::data();
  player.rankingID = 2;
  player.areaQuarterType = 77;
  // The season's address is made to differ from the contest's own, so that the later check can
  // tell which one was used.
  player.crossUrl[77] = player.crossUrl[231] + "?season";
  walk("open active.multiNewListRankView\nwait 500\nexpect sent 030001_GC\nback\nwait 500\nback");
  EXPECT_EQ(runtimeData::data().areaRankUrl, player.crossUrl[77]);
  // Scrolls the list away and back again, which must not open the contest a second time.
  walk("drag 375 1300 375 100 hold\ndrag 375 100 375 1300 hold\nwait 500\nexpect not sent 030001_GC");
  walk("expect player rankingID 2");
}

TEST_F(ContestList, TheFirstUnclaimedAwardIsFlaggedFromTheEndOfPlay) {
  const ActivityTime time = model->getRankActiveConfig(231);
  EXPECT_EQ(model->getIsShowRed(time), 0);
  walk("phase claiming");
  model->reqEnterMultiRank(231, {});
  // The loop follows the order of the flags: the area award is shown until it is claimed, then the
  // personal one, then 0 for none.
  for (const int kind : {awardKind::area, awardKind::personal}) {
    EXPECT_EQ(model->getIsShowRed(time), kind);
    model->reqGetAtListAward(231, kind, {});
    walk("wait 10");
  }
  EXPECT_EQ(model->getIsShowRed(time), 0);
}

// The dot's award counts from play's end to claiming's last second.
TEST_F(ContestList, TheAwardIsFlaggedFromPlaysEndToClaimingsLastSecond) {
  walk("phase claiming");
  model->reqEnterMultiRank(231, {});
  walk("wait 10");
  // The settlement would last until 110, but the flag does not wait for it: 100, the last second
  // of play, is already flagged.
  const ActivityTime time{.smallType = 231, .aEnd = 100, .computeTime = 10, .iEnd = 200};
  for (const auto& [now, kind] :
       {std::pair{99, 0}, {100, awardKind::area}, {200, awardKind::area}, {201, 0}}) {
    timelib::setCurTime(now);
    EXPECT_EQ(model->getIsShowRed(time), kind) << now;
  }
}

// Opening a contest while settling, both its ends included, keeps its raised dot.
TEST_F(ContestList, OpeningAContestKeepsARaisedDotThroughTheSettlement) {
  const int64_t now = timelib::getCurTime();
  const Value contest{{"smallType", 231},  {"iStart", now - 100}, {"aStart", now - 100},
                      {"aEnd", now + 100}, {"computeTime", 10},   {"iEnd", now + 200}};
  const RedPoint dot(concat(9000 + 231));
  for (const auto& [at, isKept] : {std::pair{99, false}, {100, true}, {110, true}, {111, false}}) {
    // Contest and dot are put back for each pass, since a pass that lowers the dot would leave it
    // down for the next one.
    schedule({contest});
    dot.replace(Value::list({now - 100, now + 100, 1, now}));
    timelib::setCurTime(now + at);
    walk("open active.multiNewListRankView\nwait 100\ntap _btnEnter\nwait 100");
    EXPECT_EQ(dot.isRaised(), isKept) << at;
    // Leaves the contest so that the next pass opens the list afresh at its own time.
    walk("open home.homeView");
  }
}

}  // namespace
