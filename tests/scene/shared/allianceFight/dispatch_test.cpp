/*
 * Plays the dispatch screens against a model held in memory. The fixture logs in, builds the model
 * and opens the line-up on it; taps then lead to reqCheckServant or reqUsePlan, which log the
 * request, change the rows and run the callback. The tests compare both ends: the text on the
 * screen and the last entry in sent.
 */
#include "scene/shared/allianceFight/dispatch.hpp"
#include "model/userModel.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"
#include "util/text.hpp"

namespace allianceFight {
namespace {

// One round whose dispatch locks in a minute; the player's row is kept as the stand-in would keep it.
class FakeDispatch : public DispatchModel {
 public:
  // Needs a logged-in user, as it reads userModel. At least three unlocked servants must be there:
  // the leader's row takes the second and getHadFightServantDic the third, both through at(),
  // which throws when the index is missing.
  FakeDispatch() : lock(timelib::getCurTime() + 60) {
    for (const auto& [id, servant] : userModel::data().servants) {
      if (!servant.isLock) servants.push_back(id);
    }
    rows = {
        {.userID = 900, .positionID = 1, .nickName = "盟主甲", .servantID = servants.at(1), .power = 800000}};
  }

  const std::vector<JoinRow>& joinRows() const override { return rows; }
  std::array<std::vector<JoinRow>, 4> joinList() const override {
    std::array<std::vector<JoinRow>, 4> lists;
    for (const JoinRow& row : rows) lists[static_cast<size_t>(row.positionID - 1)].push_back(row);
    return lists;
  }
  int myJoinIndex() const override { return ownIndex; }
  void clearMyJoinIndex() override { ownIndex = 0; }
  int myJoinServantID() const override {
    return ownIndex > 0 ? rows[static_cast<size_t>(ownIndex - 1)].servantID : 0;
  }
  int64_t totalFightValue() const override {
    int64_t sum = 0;
    for (const JoinRow& row : rows) sum += row.power;
    return sum;
  }
  int myAllianceLV() const override { return 3; }
  double getAllianceAdd(int, int positionID) const override { return positionID == 1 ? 10 : 0; }
  int64_t lockTime(int) const override { return lock; }
  CheckType getCheckType(int servantID) const override {
    // Without an own row ownIndex is 0 and ownIndex - 1 would lie outside rows, so this case has
    // to be ruled out first.
    if (ownIndex == 0) return CheckType::noRow;
    const JoinRow& own = rows[static_cast<size_t>(ownIndex - 1)];
    if (servantID == own.ambushServantID) return CheckType::ambush;
    if (servantID == own.servantID)
      return own.planID > 0 ? CheckType::sentWithPlan : CheckType::sentWithoutPlan;
    return CheckType::other;
  }
  int upDown() const override { return order; }
  void setUpDown(int upDown) override { order = upDown; }
  std::vector<int> getServantOrder(int) const override { return servants; }
  std::set<int> getHadFightServantDic() const override { return {servants.at(2)}; }
  // Plan 1 costs prop 132 and plan 2 prop 136, whose counts the fixture sets to 0 and 3.
  std::vector<PlanOffer> planOffers() const override { return {{1, 132}, {2, 136}}; }

  // Servant 0 withdraws: it erases the own row, so there must be one. With a row present only the
  // servant changes; otherwise a row is appended and ownIndex becomes the new size, 2 after the
  // leader's row. The rows change before done runs, so done finds the new state.
  void reqCheckServant(const ServantStats& servant, int round, Callback done) override {
    sent.push_back(concat("010014 ", servant.servantID, " ", round));
    if (servant.servantID == 0) {
      rows.erase(rows.begin() + (ownIndex - 1));
      ownIndex = 0;
    } else if (ownIndex > 0) {
      rows[static_cast<size_t>(ownIndex - 1)].servantID = servant.servantID;
    } else {
      rows.push_back({.userID = userModel::data().userID,
                      .nickName = "我",
                      .servantID = servant.servantID,
                      .power = 5000});
      ownIndex = static_cast<int>(rows.size());
    }
    done();
  }
  // The request is logged ahead of the refusal check, so a test can see that a refused plan was
  // still sent.
  void reqUsePlan(int round, int planID, const ServantStats& ambush, int propID, Callback done) override {
    sent.push_back(concat("010015 ", round, " ", planID, " ", ambush.servantID, " ", propID));
    if (isPlanRefused) return;
    JoinRow& own = rows[static_cast<size_t>(ownIndex - 1)];
    own.planID = planID;
    own.ambushServantID = ambush.servantID;
    done();
  }

  int64_t lock;
  std::vector<int> servants;
  std::vector<JoinRow> rows;
  // ownIndex counts from 1 within rows; 0 means that the player has no row.
  int ownIndex = 0, order = 0;
  bool isPlanRefused = false;  // the server refuses, and the acknowledgement never runs
  std::vector<std::string> sent;
};

class Dispatch : public GameTest {
 protected:
  // The model is made in the body, after the login, because its constructor reads the user's
  // servants.
  Dispatch() {
    walk("login");
    model = std::make_unique<FakeDispatch>();
    userModel::data().props[136].number = 3;
    userModel::data().props[132].number = 0;
  }

  void open() {
    openLineUp(*model, {.warID = 4, .keyWarId = 4, .onComplete = [this](int index) { completed = index; }});
    walk("wait 400");
  }

  std::unique_ptr<FakeDispatch> model;
  std::optional<int> completed;
};

TEST_F(Dispatch, SendsAServantUsesAPlanAndRefusesFromTheLock) {
  open();
  walk(R"(expect text "参战人数：1"
          expect text "3级联盟职位加成10%"
          expect text "盟主甲"
          tap "锦囊"
          expect text "请先派遣门客！"
          wait 1200
          tap "派遣"
          wait 400
          expect text "*活动期间每名门客仅可参战一次"
          expect text "已派遣"
          shot allianceDispatchPicker.png
          tap "派遣" 1
          wait 400
          expect text "派遣成功"
          expect text "参战人数：2")");
  EXPECT_EQ(model->sent.back(), concat("010014 ", model->servants.at(0), " 4"));
  // Plan 1 is turned down because no prop 132 is left; plan 2 has three of prop 136 and goes
  // through. After that the plan can't be changed.
  walk(R"(wait 1200
          tap "锦囊"
          wait 400
          expect text "每轮战斗只能使用一个锦囊"
          shot allianceDispatchPlans.png
          tap "使用" 1
          expect text "道具数量不足！"
          wait 1200
          tap "使用" 2
          wait 400
          expect text "锦囊使用成功！"
          shot allianceDispatchLineUp.png
          wait 1200
          tap "锦囊"
          expect text "锦囊使用后无法更换！"
          wait 1200
          tap "变更"
          wait 400
          expect text "派遣中")");
  EXPECT_EQ(model->sent.back(), "010015 4 2 0 136");
  // The lock lies 60 seconds after the model was built, so moving the clock by 60 reaches it.
  walk("back\nclock +60\nwait 1100\ntap \"变更\"\nexpect text \"当前时间无法变更门客\"");
  walk("back\nwait 400");
  EXPECT_EQ(completed, 0);
  // Nothing here withdraws, so an ownIndex of 0 shows that clearMyJoinIndex was called.
  EXPECT_EQ(model->ownIndex, 0);
}

TEST_F(Dispatch, TheAmbushPlanTakesAFreeServantAndClosesItsPanelsOnlyInTheAnswer) {
  userModel::data().props[132].number = 2;
  // With the first servant already sent, a plan may be used, and the first one free for the ambush
  // is the second.
  model->reqCheckServant(ServantStats::of(model->servants.at(0)), 4, {});
  model->isPlanRefused = true;
  open();
  walk(R"(tap "锦囊"
          wait 400
          tap "使用" 1
          wait 400
          expect text "派遣中"
          expect text "已派遣"
          tap "派遣" 1
          wait 400
          expect no text "锦囊使用成功！"
          expect text "*活动期间每名门客仅可参战一次"
          expect text "每轮战斗只能使用一个锦囊")");
  const std::string ambush = concat("010015 4 1 ", model->servants.at(1), " 132");
  EXPECT_EQ(model->sent.back(), ambush);
  // The same tap, now answered: both panels stayed open through the refusal and close once done
  // runs.
  model->isPlanRefused = false;
  walk(R"(tap "派遣" 1
          wait 400
          expect text "锦囊使用成功！"
          expect no text "*活动期间每名门客仅可参战一次"
          expect no text "每轮战斗只能使用一个锦囊"
          expect text "伏兵：")");
  EXPECT_EQ(model->sent.back(), ambush);
}

// The sixth value is itself a list of plan, time, ambush servant and that servant's power; from
// spreads it over four fields.
TEST(JoinRows, ReadTheirAnswerPositions) {
  const JoinRow row =
      JoinRow::from(Value::fromJson(R"([7, 3, "甲", 12, 3000, [1, 1700000000, 30, 1500], 4])"));
  EXPECT_EQ(row.userID, 7);
  EXPECT_EQ(row.positionID, 3);
  EXPECT_EQ(row.nickName, "甲");
  EXPECT_EQ(row.servantID, 12);
  EXPECT_EQ(row.power, 3000);
  EXPECT_EQ(row.planID, 1);
  EXPECT_EQ(row.planTime, 1700000000);
  EXPECT_EQ(row.ambushServantID, 30);
  EXPECT_EQ(row.ambushPower, 1500);
  EXPECT_EQ(row.orderKey, 4);
}

TEST_F(Dispatch, WithdrawingLeavesTheRoundWithoutTheServant) {
  model->reqCheckServant(ServantStats::of(model->servants.at(0)), 4, {});
  open();
  walk(R"(tap "变更"
          wait 400
          tap "撤销"
          wait 400
          expect text "撤销成功"
          expect text "派遣"
          expect no text "变更")");
  EXPECT_EQ(model->sent.back(), "010014 0 4");
}

}  // namespace
}  // namespace allianceFight
