/*
 * Checks the race's model and, where the player would see the result, its screen. Most tests map
 * an entry answer, then set the game clock to either side of an edge and ask for the status or
 * open the details. The others change the user data or the own team and check how players are
 * matched, changes reported and entry refused. The clock must be set before the screen opens,
 * since its text follows the current second.
 */
#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "model/userModel.hpp"
#include "scene/active/battleRank/battleRankViewModel.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

namespace {

using namespace battleRank;

class CapitalRace : public GameTest {
 protected:
  CapitalRace() { walk("login"); }
  void enter(const char* json) { model.mapEntered(Value::fromJson(json)); }

  BattleRankViewModel model;
};

TEST_F(CapitalRace, EachStatusBeginsOnItsFirstSecond) {
  enter("{}");
  const ActivityTime time = model.timeConfig;
  // The team time lasts 60 hours from aStart. Each phase starts on the second that ends the one
  // before, so at iEnd the status is already closed.
  const std::pair<int64_t, Status> cases[] = {
      {time.aStart - 1, Status::closed},       {time.aStart, Status::teamTime},
      {time.aStart + 60 * 3600, Status::race}, {time.aEnd, Status::settling},
      {time.settledAt(), Status::claiming},    {time.iEnd, Status::closed}};
  for (const auto& [now, status] : cases) {
    timelib::setCurTime(now);
    EXPECT_EQ(model.getStatus(), status) << now;
  }
}

// The settlement runs to its own end, even where claiming ends first.
TEST_F(CapitalRace, ASettlementThatOutlastsClaimingRunsToItsEnd) {
  const int64_t end = timelib::getCurTime() + 1000;
  // Claiming would end at end + 20 but the settlement at end + 50, which leaves no claiming phase.
  // The start lies 400000 seconds back, more than the 216000 of the team time, so end - 1 is in
  // the race.
  const Value run{{"smallType", 405}, {"iStart", end - 400000}, {"aStart", end - 400000},
                  {"aEnd", end},      {"computeTime", 50},      {"iEnd", end + 20}};
  // The answer mapped below carries no times, so the run has to be in the table first.
  serverData::setTable("activeTime",
                       Value::record().set(contest::crossServerType, {{"activeDetail", Value::list({run})}}));
  enter("{}");
  const std::pair<int64_t, Status> cases[] = {{end - 1, Status::race},
                                              {end, Status::settling},
                                              {end + 20, Status::settling},
                                              {end + 49, Status::settling},
                                              {end + 50, Status::closed}};
  for (const auto& [now, status] : cases) {
    timelib::setCurTime(now);
    EXPECT_EQ(model.getStatus(), status) << now - end;
  }
  for (const auto& [now, line] : {std::pair{end + 49, "结算中"}, std::pair{end + 50, "活动已结束"}}) {
    timelib::setCurTime(now);
    walk("open active.battleRankView {\"activeType\": 405}\nexpect text \"" + std::string(line) + "\"");
    // Going home closes the screen, so that the next pass opens it anew at its own time.
    walk("open home.homeView");
  }
}

TEST_F(CapitalRace, TheEntryStaysOpenThroughTheLastSecondOfClaiming) {
  enter("{}");
  const ActivityTime time = model.timeConfig;
  // Unlike the status, the entry counts iEnd itself as open.
  const std::pair<int64_t, bool> cases[] = {
      {time.iStart - 1, false}, {time.iStart, true}, {time.iEnd, true}, {time.iEnd + 1, false}};
  for (const auto& [now, isOpen] : cases) {
    timelib::setCurTime(now);
    EXPECT_EQ(model.getIsOpen(), isOpen) << now;
  }
}

// After the team time the details count down play, then tell the settlement and the end.
TEST_F(CapitalRace, TheDetailsTellEachPhaseFromItsFirstSecond) {
  enter("{}");
  const ActivityTime time = model.timeConfig;
  const std::pair<int64_t, const char*> cases[] = {{time.aStart - 1, "组队时间："},
                                                   {time.aEnd - 1, "00:00:01"},
                                                   {time.aEnd, "结算中"},
                                                   {time.settledAt(), "活动已结束"}};
  for (const auto& [now, line] : cases) {
    timelib::setCurTime(now);
    walk(concat("open active.battleRankView {\"activeType\": 405}\nexpect text \"", line, "\""));
    walk("open home.homeView");
  }
}

TEST_F(CapitalRace, PlayersAreMatchedByAreaAndUserApart) {
  // The own player is user 23 of area 1, the captain user 3 of area 12. Joined as text, area
  // before user, both would read 123, so the two numbers must be compared apart.
  runtimeData::data().areaType = 1;
  userModel::data().userID = 23;
  enter(R"({"info": [3, 12, "甲"], "team": [[23, 1, "我", 1, 1, 0, 0, 7], [3, 12, "他", 1, 1, 0, 0, 90]],
            "rank": [[12, "他", "", 90, 3]], "rankteam": [[1, "乙", "", 500, 23]]})");
  EXPECT_EQ(model.standing(Board::personal).score, 7);
  // The team's score is the sum of its members, 7 + 90, and not the 500 of the ranked team under
  // the own key.
  EXPECT_EQ(model.standing(Board::team).score, 97);
  EXPECT_EQ(model.ownTeam.members[0].name, "他");
  model.recordApplication({3, 12});
  EXPECT_FALSE(model.isRefreshOver({3, 12}));
  EXPECT_TRUE(model.isRefreshOver({23, 1}));
}

TEST_F(CapitalRace, ATeamChangeIsReportedOnceInEachRun) {
  enter(R"({"info": [3, 12, "甲"]})");
  EXPECT_EQ(model.getChange(), TeamChange::joined);
  EXPECT_EQ(model.getChange(), TeamChange::none);
  // A new teamTime marks another run, in which the same membership is reported once more.
  ++model.teamTime;
  EXPECT_EQ(model.getChange(), TeamChange::joined);
  model.ownTeam = {};
  EXPECT_EQ(model.getChange(), TeamChange::removed);
  // A team that the player leads is no news to the player.
  model.ownTeam.captain = team::PlayerKey::own();
  EXPECT_EQ(model.getChange(), TeamChange::none);
}

TEST_F(CapitalRace, ARaceOfAlliancesTurnsAwayWhoHasNone) {
  userModel::data().alliance.allianceID = 0;
  enter("{}");
  // This model was not opened for race 407, so the missing alliance does not matter to it. The
  // screen below names 407 and turns the player away at each button, before a request is sent.
  EXPECT_EQ(model.isPlayer, Eligibility::eligible);
  walk(R"(open active.battleRankView {"activeType": 407}
          expect text "的玩家加入联盟"
          tap btnClose
          wait 500
          tap _btnAction1
          expect text "大人请加入联盟，再进行组队!"
          expect no tag _inputName
          tap _btnAction2
          expect not sent 060007_GC
          tap _btnAction3
          tap _btnApply
          expect not sent 060006_GC)");
}

// Opened with its answer and no model, the screen maps it for the race that the opening names.
TEST_F(CapitalRace, TheScreenOpenedWithItsAnswerMapsTheRaceItNames) {
  userModel::data().alliance.allianceID = 0;
  // With no model to be had, the screen must build its own and map enterData instead of asking the
  // server.
  state<gFunc::ModelSource>().make = [](std::string_view) { return std::shared_ptr<ViewModel>(); };
  walk(R"(open active.battleRankView {"activeType": 407, "enterData": {}}
          expect text "的玩家加入联盟"
          expect not sent 060000_GC)");
}

}  // namespace
