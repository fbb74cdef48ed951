/*
 * Sends the alliance war's requests against scripted answers and checks what the model makes of
 * each. A test first sets the answer for a request code, then makes the request and lets it
 * settle, because the callback comes later and not within the call. Two counters tell the outcomes
 * apart: one for a request's own callback, one for the notices that the screen has to be rebuilt
 * after an entry.
 */
#include "data/runtimeData.hpp"
#include "model/servant.hpp"
#include "model/userModel.hpp"
#include "scene/active/allianceWar/model/allianceWarViewModel.hpp"
#include "support/gameTest.hpp"

namespace allianceWar {
namespace {

// Each request answered as the test says, with what the model makes of it.
class AllianceWarRequests : public GameTest {
 protected:
  AllianceWarRequests() {
    walk("login");
    // Registered after the login and before any request, so rebuilds counts the entries of this
    // model alone. Entries made through other models in a test leave it unchanged.
    model->onChange(screen, Topic::entry, [this] { ++rebuilds; });
  }

  // Has to be called before the request it is meant for.
  void answer(const std::string& code, const std::string& json) { walk("reply " + code + " " + json); }
  void settle() { walk("wait 50"); }
  // Takes the model as an argument because the table test enters with three of them in turn.
  void enter(const std::shared_ptr<AllianceWarViewModel>& on) {
    on->reqEnter({}, [](const Value&) {});
    settle();
  }

  const std::shared_ptr<AllianceWarViewModel> model = std::make_shared<AllianceWarViewModel>();
  const Node screen = newGroup();
  int calls = 0, rebuilds = 0;
  Callback counted = [this] { ++calls; };
};

TEST_F(AllianceWarRequests, AMinusSevenShowsItsMessageAndEntersAgain) {
  // A row put in beforehand: it must outlast both the refused answer and the entry that follows.
  model->data.attackInfo.push_back({.fightID = 5});
  answer("280007_GC", R"({"stat": -7, "msg": "战事已刷新，请重新进入"})");
  model->reqAttack(counted);
  settle();
  // The new entry comes with the confirmation of the message, so the rebuild is counted only after
  // the tap.
  walk("expect text \"战事已刷新，请重新进入\"\ntap \"确定\"");
  EXPECT_EQ(rebuilds, 1);
  EXPECT_EQ(calls, 0) << "the acknowledgement does not run";
  EXPECT_EQ(model->data.attackInfo.size(), 1u);
}

TEST_F(AllianceWarRequests, TheAllianceTableIsFetchedOnlyForANewVersion) {
  enter(model);
  walk("expect sent 280018_GC");
  model->table.members[{1, 1}][9] = {9, "旧人", 4};
  const auto again = std::make_shared<AllianceWarViewModel>();
  enter(again);
  // The second model is new, but the stored table has the version that the entry names, so it is
  // filled without a request.
  walk("expect not sent 280018_GC");
  EXPECT_EQ(again->table.inOrder.size(), 13u) << "the stored table";

  // This entry names another version than the stored one, which makes the third model ask for the
  // table again.
  answer("280000_GC", R"({"verNo": ["allianceWar-1", "allianceWar-4"], "info": [1001, 1, 0], "land": [], )"
                      R"("myLands": [], "fight": [], "mainCity": [[], []]})");
  const auto third = std::make_shared<AllianceWarViewModel>();
  // A member list cached under the old table, put in to show that it is thrown away with it.
  third->table.members[{1, 1}][9] = {9, "旧人", 4};
  enter(third);
  walk("expect sent 280018_GC");
  EXPECT_TRUE(third->table.members.empty()) << "a new table empties the member lists";
}

TEST_F(AllianceWarRequests, FightReportsAreAskedOnlyWhileNothingHoldsThemBack) {
  model->data.popupsAllowed = false;
  model->reqFightPopList(counted);
  settle();
  walk("expect not sent 280006_GC");
  model->data.popupsAllowed = true;
  // The reports in info are empty although the answer carries a land row. The model then drops the
  // answer as a whole: the row must not reach the area list, and the callback does not run.
  answer("280006_GC", R"({"info": [], "land": [[1, 7, 3]], "mainCity": [[], []], "myLands": []})");
  model->reqFightPopList(counted);
  settle();
  EXPECT_EQ(calls, 0) << "no reports, nothing to open";
  EXPECT_TRUE(model->data.tAreaNum.empty()) << "and nothing else taken in";
}

TEST_F(AllianceWarRequests, AStandingDeclarationCountsAtOnce) {
  enter(model);
  // The entry may already bring relations, so the later checks compare with this count instead of
  // with zero.
  const size_t before = model->data.tReleation[0].size();
  std::optional<DeclareAnswer> got;
  // A first state of 1 is a refusal: the callback still runs and carries the message, but no
  // relation is added. With 0 the declaration stands and is entered at once, without waiting for
  // another answer to name it.
  answer("280009_GC", R"({"info": [], "fight": [], "state": [1], "msg": "当前宣战联盟数已达上限"})");
  model->reqDeclare({3, 3005}, [&got](const DeclareAnswer& answer) { got = answer; });
  settle();
  ASSERT_TRUE(got);
  EXPECT_FALSE(got->isStanding);
  EXPECT_EQ(got->msg, "当前宣战联盟数已达上限");
  EXPECT_EQ(model->data.tReleation[0].size(), before);
  answer("280009_GC", R"({"info": [], "fight": [], "state": [0], "msg": ""})");
  model->reqDeclare({3, 3005}, [&got](const DeclareAnswer& answer) { got = answer; });
  settle();
  EXPECT_TRUE(got->isStanding);
  ASSERT_EQ(model->data.tReleation[0].size(), before + 1);
  // The sum is odd whenever the own alliance has declared. Checking this and not the exact value
  // leaves room for a declaration by the other side, which adds 2.
  EXPECT_EQ(model->data.tReleaAllianceIndex.at({3, 3005}) % 2, 1);
}

TEST_F(AllianceWarRequests, SeatsFollowDispatchesWithdrawalsAndCards) {
  auto& seats = model->data.tMyServant;
  seats = {{.seatID = 1, .servantID = 2, .power = 10, .plan = {.planID = 3}}};
  answer("280012_GC", R"({"welfare": []})");
  // Servant 0 means a withdrawal. The seat also holds card 3, which goes with the record.
  model->reqSendServant({.fightID = 9, .seatID = 1, .servantID = 0}, counted);
  settle();
  EXPECT_TRUE(seats.empty()) << "the whole record goes, card included";
  answer("280012_GC", R"({"welfare": []})");
  model->reqSendServant({.fightID = 9, .seatID = 2, .servantID = 24}, counted);
  settle();
  ASSERT_EQ(seats.size(), 1u);
  // The answer names no power, so the model takes it from the player's own servant.
  EXPECT_EQ(seats[0].power, servantModel::getFightValue(24));
  EXPECT_TRUE(model->data.isSendServant);

  const int64_t cards = userModel::propNumber(4411);
  answer("280013_GC", "{}");
  // The card brings servant 30 with it. That servant becomes the seat's ambush with the given
  // power of 77, has one defence counted against it and is marked as standing, while one piece of
  // prop 4411 is spent.
  model->reqUsePlan({.iType = WarSide::defence,
                     .fightID = 9,
                     .seatID = 2,
                     .planID = 1,
                     .planServant = 30,
                     .propID = 4411,
                     .iSerFight = 77},
                    counted);
  settle();
  EXPECT_EQ(seats[0].plan.planID, 1);
  EXPECT_EQ(seats[0].plan.ambushPower, 77);
  EXPECT_TRUE(model->data.tDefendAmbush.contains(30));
  EXPECT_EQ(model->data.tDefendServants.at(30), 1);
  EXPECT_TRUE(model->data.tServantState.contains(30));
  EXPECT_EQ(userModel::propNumber(4411), cards - 1);
  answer("280013_GC", "{}");
  // Seat 3 has no record and none is created for the card. The callback still runs, as it does for
  // the other three requests, which makes four calls.
  model->reqUsePlan({.iType = WarSide::attack, .fightID = 9, .seatID = 3, .planID = 2, .propID = 4412},
                    counted);
  settle();
  EXPECT_EQ(seats.size(), 1u) << "a card on an empty seat changes no record";
  EXPECT_EQ(calls, 4);
}

TEST_F(AllianceWarRequests, AReplayWithAnEmptySideKeepsThePreviousStream) {
  model->mapConfig(Value());
  model->getPlanData();
  // A side is its number, alliance id and name, with its members in the fifth place; here it is
  // one member with a single servant. Both replays use this same first side.
  const char* side = R"([1, 1001, "青云阁", 3, [[5, 1, "甲", [[24, 1000, 0, [0]]]]], [], 0])";
  answer("280017_GC", concat(R"({"info": [)", side, ", ",
                             R"([2, 3002, "白鹿书院", 3, [[6, 1, "乙", [[2, 900, 0, [0]]]]], [], 0])", "]}"));
  model->reqReview(1, WarSide::attack, ResultCode::defenderWon, counted);
  settle();
  // Remembered because the second replay has an empty list for its other side: there is nobody to
  // fight, so the duels of the first replay stay as they are while the member lists and the review
  // side are replaced.
  const size_t duels = model->data.battle.tFightStream.size();
  ASSERT_GT(duels, 0u);
  EXPECT_TRUE(model->data.battle.isLeftWin);
  answer("280017_GC", concat(R"({"info": [)", side, ", []]}"));
  model->reqReview(2, WarSide::defence, ResultCode::defenderWon, counted);
  settle();
  EXPECT_TRUE(model->data.battle.isLeftWin) << "side 1 fielded a member";
  EXPECT_TRUE(model->data.battle.tFightList[1].members.empty());
  EXPECT_EQ(model->data.battle.tFightStream.size(), duels);
  EXPECT_EQ(model->data.battle.reviewFightType, allianceFight::ReviewSide::defended);
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace allianceWar
