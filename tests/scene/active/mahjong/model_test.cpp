/*
 * Feeds canned server answers to the contest's view model and checks the team, seats, hand, desk,
 * rank award, draws and entry conditions it derives from them. State answers go straight in
 * through `mapAnswers`; answers to requests are queued with `walk` before the request is made, and
 * a short wait lets them arrive before the result is read. Tests that send requests hold their own
 * model in a `shared_ptr`, while the others share the fixture's. Redraws are counted through
 * `onChange`, so a test can tell a missing announcement from a repeated one.
 */
#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "model/queries.hpp"
#include "model/switch.hpp"
#include "model/userModel.hpp"
#include "scene/active/mahjong/mahjongViewModel.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"
#include "util/numlib.hpp"
#include "util/text.hpp"

namespace {

using namespace mahjong;

// The player is user 77 on area 2 in every test, and the captains and seats in the answers are
// matched against that pair.
class MahjongModel : public GameTest {
 protected:
  MahjongModel() {
    walk("login");
    // Set after the login, so these values hold whatever the login filled in.
    runtimeData::data().areaType = 2;
    userModel::data().userID = 77;
  }
  void enter(const char* state, const char* config = "{}") { enter(model, state, config); }
  // A test names only the fields it needs, and the model has to cope with the rest being absent.
  // The rank answer is fixed; its 426 is also the `smallType` under which the contest stands in
  // the `activeTime` table.
  static void enter(MahjongViewModel& into, const char* state, const char* config = "{}") {
    into.mapAnswers(Value::fromJson(R"({"rankInfo": [[426, [0, 0, 0]]]})"), Value::fromJson(state),
                    Value::fromJson(config));
  }

  MahjongViewModel model;
};

TEST_F(MahjongModel, ReadsTheStatePositionByPosition) {
  // The name is escaped as the server would send it and then quoted as JSON, so the model has to
  // undo the escaping to get the plain name back.
  const std::string name = Value(numlib::escape("雀友 & <会>")).toJson();
  // The answers are arrays without keys, so meaning depends on position. `TeamInfo` runs name,
  // captain's area, captain's id, rank pair, creation time, applications flag; a desk row runs
  // kind, round, unclaimed sets, seats; `SystemInfo` runs rank limit, qualified flag, desk
  // version.
  enter((R"({"TeamInfo": [)" + name + R"(, 2, 77, [3, 480], 1700, 1],
            "TeamMemberInfo": [[2, 2, 77, "我", [1, 3, 0, 0], 4], [1, 5, 77, "同号", [2, 1, 0, 0], 6]],
            "MyMahjongNum": [7, [[1, 2], [5, 3]]],
            "MyRoundReward": [[1, 4, 1, [1, 2, 1, 2]], [8, 1, 0, []]],
            "SystemInfo": [100, 1, 12]})")
            .c_str());
  EXPECT_EQ(model.ownTeam.name, "雀友 & <会>");
  EXPECT_TRUE(model.isLeader);
  EXPECT_EQ(model.standing.place(), 3);
  EXPECT_EQ(model.createTime, 1700);
  EXPECT_TRUE(model.hasApplications);
  // Same user id on another server is another player.
  EXPECT_EQ(model.table.mySeatID, 2);
  // Seat 1 has user id 77 too, but on area 5; the last field of its row is its tile count.
  EXPECT_EQ(model.seats.at(1).tiles, 6);
  EXPECT_EQ(model.drawMahjongNum, 7);
  EXPECT_EQ(model.table.hand, (Hand{{1, 2}, {5, 3}}));
  EXPECT_EQ(model.table.desk.at(1).unclaimed, 1);
  // The answer has no row for kind 2, yet the desk must hold an empty one, or `at` would throw.
  EXPECT_EQ(model.table.desk.at(2).seats.size(), 0U);
  EXPECT_EQ(model.table.deskVer, 12);
  EXPECT_EQ(model.joinLimit.rankLimit, 100);

  // Damaged counts read as counts: at most the top of int, never below none.
  enter(R"({"MyMahjongNum": [7, [[1, 9223372036854775807], [5, -3]]], "MyRoundReward": [[1, 4, -1, []]]})");
  EXPECT_EQ(model.table.hand, (Hand{{1, std::numeric_limits<int>::max()}, {5, 0}}));
  EXPECT_EQ(model.table.desk.at(1).unclaimed, 0);
}

// A kick answered -7 takes the member off the team all the same, as the server's word shows.
TEST_F(MahjongModel, AKickTakesTheMemberOffWhetherOrNotTheServerHasAWord) {
  // The first reply is a plain success, the second a refusal with a message; both must end in the
  // same state.
  for (const char* reply : {"{}", R"({"stat": -7, "msg": "该成员已离开队伍"})"}) {
    const auto leader = std::make_shared<MahjongViewModel>();
    enter(*leader, R"({"TeamInfo": ["雀友会", 2, 77, [3, 480], 1700, 0],
                     "TeamMemberInfo": [[2, 2, 77, "我", [1, 3, 0, 0], 4], [1, 5, 88, "他", [2, 1, 0, 0], 6]]})");
    int calls = 0, redraws = 0;
    const Node screen = newGroup();
    leader->onChange(screen, Topic::team, [&redraws] { ++redraws; });
    // Queued before the request, which would otherwise get a different answer.
    walk(concat("reply 310010_GC ", reply));
    leader->reqKickTeam({.userID = 88, .area = 5}, [&] { ++calls; });
    walk("wait 50");
    EXPECT_EQ(calls, 1) << reply;
    EXPECT_EQ(redraws, 1) << reply;
    if (Value::fromJson(reply).has("msg")) walk("expect text \"该成员已离开队伍\"\ntap \"确定\"");
    // Counted again after the message is confirmed, because closing it must not run the callback a
    // second time.
    EXPECT_EQ(calls, 1) << reply << ": once";
    ASSERT_EQ(leader->ownTeam.members.size(), 1U) << reply;
    EXPECT_EQ(leader->ownTeam.members[0].key, team::PlayerKey::own());
    // Seat 1 belonged to the kicked user 88, so the seat has to go together with the member.
    EXPECT_FALSE(leader->seats.contains(1));
  }
}

// A refused refusal takes off the applicant it named, and no one when it named them all.
TEST_F(MahjongModel, ARefusedRefusalKeepsTheApplicantsItDidNotName) {
  // A key of zeros means all applicants at once. Since the refusal then says nothing about a
  // particular one, both stay; with 42001 named, only 42002 is left.
  const struct {
    team::PlayerKey refused;
    std::vector<int64_t> left;
  } cases[] = {{{.userID = 0, .area = 0}, {42001, 42002}}, {{.userID = 42001, .area = 5}, {42002}}};
  for (const auto& [refused, left] : cases) {
    const auto leader = std::make_shared<MahjongViewModel>();
    leader->teamApplyData = {{.key = {.userID = 42001, .area = 5}}, {.key = {.userID = 42002, .area = 5}}};
    int calls = 0;
    walk(R"(reply 310007_GC {"stat": -7, "msg": "该玩家已加入其他队伍"})");
    leader->reqN(refused, [&] { ++calls; });
    // The server's message replaces the success text, and the callback still runs once so the
    // caller can redraw.
    walk(
        "wait 50\nexpect text \"该玩家已加入其他队伍\"\nexpect no text \"拒绝成功！\"\ntap \"确定\"\nwait "
        "50");
    std::vector<int64_t> kept;
    for (const team::Member& row : leader->teamApplyData) kept.push_back(row.key.userID);
    EXPECT_EQ(kept, left) << refused.userID;
    EXPECT_EQ(calls, 1) << refused.userID;
  }
}

TEST_F(MahjongModel, TheRankAwardNeedsANumberWithinTheLastTier) {
  // Each row gives first place, last place, section and rewards. The rows arrive unsorted, and the
  // model orders them by place and then by section, so [1, 1, 1] comes first and [11, 50, 1] last.
  const char* config =
      R"({"TeamRankReward": [[11, 50, 1, []], [1, 1, 2, []], [1, 1, 1, []], [2, 10, 1, []]]})";
  // An unranked team has text where the place should be, which must not pass as a number. The
  // answer 2 means there is nothing to claim, 1 that the award can be taken.
  enter(R"({"TeamInfo": ["甲", 2, 77, ["暂无排名", 0], 0, 0]})", config);
  EXPECT_EQ(model.personAward.front().section, 1);
  EXPECT_EQ(model.personAward.back().last, 50);
  EXPECT_EQ(model.checkInRankByRankType(), 2);
  // Place 50 is the last one inside the tier 11 to 50; 51 lies beyond every tier.
  enter(R"({"TeamInfo": ["甲", 2, 77, [50, 10], 0, 0]})", config);
  EXPECT_EQ(model.checkInRankByRankType(), 1);
  enter(R"({"TeamInfo": ["甲", 2, 77, [51, 10], 0, 0]})", config);
  EXPECT_EQ(model.checkInRankByRankType(), 2);
  enter(R"({"TeamInfo": ["甲", 2, 77, [5, 10], 0, 0]})", config);
  // Place 5 is within the tier 2 to 10, so only the award already taken turns the answer to 2.
  model.personGet = true;
  EXPECT_EQ(model.rankState(), 0);
  EXPECT_EQ(model.checkInRankByRankType(), 2);
}

TEST_F(MahjongModel, ClaimedDrawsStayWithinTheCount) {
  // The draw charge (kind 13, id 3) of a damaged claim answer once overflowed the count.
  const auto claiming = std::make_shared<MahjongViewModel>();
  // Only 647 below the top of int, so even a modest gain would overflow without the limit.
  claiming->drawMahjongNum = 2147483000;
  walk(R"(reply 093701 {"taskInfo": [[], [[13, 3, 0, 9223372036854775807], [13, 3, 0, 5]]]})");
  Awards shown;
  claiming->reqMissionAward(1, [&](const Awards& merged) { shown = merged; });
  walk("wait 10");
  EXPECT_EQ(claiming->drawMahjongNum, std::numeric_limits<int>::max());
  ASSERT_EQ(shown.size(), 1u);
  // The two entries name the same item and are merged into one; adding 5 to the largest 64-bit
  // amount stays at that amount.
  EXPECT_EQ(shown[0].amount, std::numeric_limits<int64_t>::max());
  // The lower end holds as well: the most negative change empties the count and does not wrap.
  claiming->addDraws(std::numeric_limits<int64_t>::min());
  EXPECT_EQ(claiming->drawMahjongNum, 0);
  // Tiles gained by a count of any size hold within int as the draws do.
  claiming->gainTiles(4, std::numeric_limits<int64_t>::max());
  claiming->gainTiles(4, 1);
  EXPECT_EQ(claiming->table.hand[4], std::numeric_limits<int>::max());
  claiming->gainTiles(4, std::numeric_limits<int64_t>::min());
  EXPECT_EQ(claiming->table.hand[4], 0);
}

// The table redraws its team face on what the props, the claims and its own team requests change, and the
// mission badge on the missions' states.
TEST_F(MahjongModel, AnnouncesWhatTheTableRedrawsOn) {
  const auto table = std::make_shared<MahjongViewModel>();
  const Node screen = newGroup();
  int teamRedraws = 0, badgeRedraws = 0;
  table->onChange(screen, Topic::team, [&teamRedraws] { ++teamRedraws; });
  table->onChange(screen, Topic::missions, [&badgeRedraws] { ++badgeRedraws; });
  // Loading the missions announces the missions topic alone, so the team face is not redrawn for
  // it.
  walk(R"(reply 093700 {"taskInfo": []})");
  table->reqMission();
  walk("wait 50");
  EXPECT_EQ(badgeRedraws, 1);
  EXPECT_EQ(teamRedraws, 0);

  table->gainTiles(3, 2);
  table->gainDraws(2);
  EXPECT_EQ(table->table.hand[3], 2);
  EXPECT_EQ(table->drawMahjongNum, 2);
  EXPECT_EQ(teamRedraws, 2);
  // The claim carries one draw, which takes the count from 2 to 3 and announces the team topic
  // once more.
  walk(R"(reply 093701 {"taskInfo": [[], [[13, 3, 0, 1]]]})");
  table->reqMissionAward(1, [](const Awards&) {});
  walk("wait 50");
  EXPECT_EQ(table->drawMahjongNum, 3);
  EXPECT_EQ(teamRedraws, 3);

  for (const bool isLeader : {false, true}) {
    // Assigning the team directly announces nothing, so the redraws counted below come from the
    // two requests alone: 3 + 2 = 5.
    table->ownTeam = {
        .captain = team::PlayerKey::own(), .name = "甲", .members = {{.key = team::PlayerKey::own()}}};
    walk(isLeader ? "reply 310009_GC {}" : "reply 310011_GC {}");
    isLeader ? table->reqDismissTeam({}) : table->reqQuitTeam({});
    walk("wait 50");
    EXPECT_FALSE(table->ownTeam.exists()) << isLeader;
  }
  EXPECT_EQ(teamRedraws, 5);
  EXPECT_EQ(badgeRedraws, 1);
}

TEST_F(MahjongModel, TheRankAwardWaitsOnlyOnceTheSettlementIsOver) {
  enter(R"({"TeamInfo": ["甲", 2, 77, [5, 10], 0, 0]})", R"({"TeamRankReward": [[1, 10, 1, []]]})");
  model.activeTimeConfig.aEnd = 1000;
  model.activeTimeConfig.computeTime = 100;
  // Settlement lasts from 1000 for 100 seconds. Second 1099 is still inside it, and 1100 is the
  // first at which the award can wait; once taken, it no longer does.
  EXPECT_FALSE(model.rankAwardWaits(1099));
  EXPECT_TRUE(model.rankAwardWaits(1100));
  model.personGet = true;
  EXPECT_FALSE(model.rankAwardWaits(1100));
}

// Open from the preview's first second through the second in which claiming ends.
TEST_F(MahjongModel, TheContestIsOpenFromIStartThroughIEnd) {
  const int64_t now = timelib::getCurTime();
  const struct {
    int64_t iStart, iEnd;
    bool isOpen;
  } cases[] = {{now + 1, now + 100, false},
               {now, now + 100, true},
               {now - 100, now, true},
               {now - 100, now - 1, false}};
  for (const auto& [iStart, iEnd, isOpen] : cases) {
    // The same model answers for every case, so `getIsOpen` has to look at the current table on
    // each call and not at times kept from an earlier one.
    serverData::setTable("activeTime",
                         Value::fromJson(concat(R"({"9": {"activeDetail": [{"smallType": 426, "iStart": )",
                                                iStart, R"(, "aStart": )", iStart, R"(, "aEnd": )", iEnd,
                                                R"(, "iEnd": )", iEnd, "}]}}")));
    EXPECT_EQ(model.getIsOpen(), isOpen) << iStart - now << " " << iEnd - now;
  }
}

// Teams form, and may be left, until play begins.
TEST_F(MahjongModel, TeamingEndsAsPlayBegins) {
  const int64_t now = timelib::getCurTime();
  model.activeTimeConfig = {.iStart = now - 100, .aStart = now + 1, .aEnd = now + 100, .iEnd = now + 200};
  EXPECT_TRUE(model.isCreateTeamTime());
  EXPECT_EQ(model.stage(), team::Stage::forming);
  // The second `aStart` already counts as play, so moving it from one second ahead to now closes
  // team forming.
  model.activeTimeConfig.aStart = now;
  EXPECT_FALSE(model.isCreateTeamTime());
  EXPECT_EQ(model.stage(), team::Stage::formed);
}

TEST_F(MahjongModel, AQualifiedPlayerJoinsWhateverTheOffice) {
  userModel::data().officeLV = 0;
  userModel::data().rankLimitVip = 0;
  // A rank limit of 100 with the qualified flag at 0: the refusal names the rank, and the VIP
  // level as well once one is set.
  enter(R"({"SystemInfo": [100, 0, 0]})");
  EXPECT_EQ(model.joinRefusal(), "活动图标开启前达到势力榜前100名玩家可参与");
  userModel::data().rankLimitVip = 6;
  EXPECT_EQ(model.joinRefusal(), "活动图标开启前达到势力榜前100名或VIP6及以上玩家可参与");
  // The flag alone admits the player, although the office level is still 0.
  enter(R"({"SystemInfo": [100, 1, 0]})");
  EXPECT_EQ(model.joinRefusal(), "");
  // Without a rank limit the office decides.
  const int needed = serverData::table("sutraConfig")[11][1].asInt(1);
  userModel::data().officeLV = needed - 1;
  // The VIP level is still 6 here but plays no part without a rank limit; one office below the
  // requirement is refused, the required one is enough.
  enter(R"({"SystemInfo": [0, 0, 0]})");
  EXPECT_EQ(model.joinRefusal(), "参与条件：官品达到" + userModel::getOfficeName(needed));
  userModel::data().officeLV = needed;
  EXPECT_EQ(model.joinRefusal(), "");
}

// The notice links are shut only by a switch of 0; without one the contest's dates decide.
TEST_F(MahjongModel, OnlyASwitchOfZeroShutsTheNoticeLinks) {
  const int64_t now = timelib::getCurTime();
  // The last case shows that the switch works one way: it can shut the links during the contest
  // but cannot keep them open after `iEnd`.
  const struct {
    Switch isOpenMahjong;
    int64_t iEnd;
    bool isAllowed;
  } cases[] = {{Switch::on, now + 100, true},
               {Switch::absent, now + 100, true},
               {Switch::off, now + 100, false},
               {Switch::absent, now - 1, false},
               {Switch::on, now - 1, false}};
  for (const auto& [isOpenMahjong, iEnd, isAllowed] : cases) {
    serverData::setTable("activeTime",
                         Value::fromJson(concat(R"({"9": {"activeDetail": [{"smallType": 426, "iStart": )",
                                                now - 100, R"(, "aStart": )", now, R"(, "aEnd": )", iEnd,
                                                R"(, "iEnd": )", iEnd, "}]}}")));
    userModel::data().isOpenMahjong = isOpenMahjong;
    EXPECT_EQ(model.getIsNoticeGoto(0).isAllowed, isAllowed)
        << isOpenMahjong.toValue().toJson() << " " << iEnd - now;
  }
}

// Only a 0 shuts random joins: an answer without the flag leaves the team open to them.
TEST_F(MahjongModel, RandomJoinsAreShutOnlyByAFlagOfZero) {
  // A 0 sent as text counts as 0, while a 2 or an empty list leaves the team open.
  const struct {
    const char* flagField;
    bool isRandom;
  } cases[] = {{R"(, "canRandomJoin": [0])", false}, {R"(, "canRandomJoin": ["0"])", false},
               {R"(, "canRandomJoin": [1])", true},  {R"(, "canRandomJoin": [2])", true},
               {R"(, "canRandomJoin": [])", true},   {"", true}};
  const auto leader = std::make_shared<MahjongViewModel>();
  for (const auto& [flagField, isRandom] : cases) {
    // Starting from the opposite value proves that the answer sets the flag each time, even when
    // it carries none.
    leader->isRandom = !isRandom;
    walk(concat(R"(reply 310005_GC {"info": [])", flagField, "}"));
    leader->reqTeamApply({});
    walk("wait 50");
    EXPECT_EQ(leader->isRandom, isRandom) << flagField;
  }
}

// A lookup answered less than ten seconds ago is answered again without asking, also when it found no team.
TEST_F(MahjongModel, ALookupIsKeptTenSecondsPerLeaderAndArea) {
  const auto asker = std::make_shared<MahjongViewModel>();
  int found = 0;
  const team::PlayerKey leader{41080, 1};
  asker->reqCaptain(leader, [&found] { ++found; });
  walk(R"(wait 100
          expect sent 310002_GC {"teamLeader": 41080, "teamLeaderAreaType": 1})");
  // Served from the kept answer, yet the callback runs just as it does after a real request.
  asker->reqCaptain(leader, [&found] { ++found; });
  walk("wait 100\nexpect not sent 310002_GC");
  EXPECT_EQ(found, 2);
  EXPECT_EQ(asker->lookedUpCard.name, "天和地和");

  // The same user id on another area is a separate lookup, so the card kept for area 1 must not
  // answer it.
  const team::PlayerKey elsewhere{41080, 2};
  asker->reqCaptain(elsewhere, [&found] { ++found; });
  walk(R"(wait 100
          expect sent 310002_GC {"teamLeader": 41080, "teamLeaderAreaType": 2}
          expect text "队伍不存在"
          wait 1500)");
  // The failed lookup repeats its message from memory. The callback is for a team that was found,
  // so the count stays at 2.
  asker->reqCaptain(elsewhere, [&found] { ++found; });
  walk("wait 50\nexpect text \"队伍不存在\"\nexpect not sent 310002_GC");
  EXPECT_EQ(found, 2);

  // Ten seconds on, the first answer is too old and the server is asked again.
  walk("wait 10000");
  asker->reqCaptain(leader, [&found] { ++found; });
  walk("wait 100\nexpect sent 310002_GC {\"teamLeaderAreaType\": 1}");
  EXPECT_EQ(found, 3);
}

}  // namespace
