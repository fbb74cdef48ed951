/*
 * Sends recruit requests through a scripted login session and checks what they leave behind: the
 * message sent, the item counts and locks in the user model, and the spent-item records in the
 * analytics log. The constructor logs in first, so the counts start from the login's data. Replies
 * are scripted before the request that meets them, and a wait must follow the request before its
 * effects are read.
 */
#include "model/userModel.hpp"
#include "scene/active/recruit/recruitingViewModel.hpp"
#include "server/analytics.hpp"
#include "support/gameTest.hpp"

namespace recruit {
namespace {

class RecruitRequests : public GameTest {
 protected:
  RecruitRequests() { walk("login"); }

  // The last five cells of each spent-item record: id, name, count before, cost, way.
  static std::vector<Value> propLogs() {
    drive::settle();
    std::vector<Value> logs;
    for (const server::LogRecord& record : server::analytics()) {
      if (!record.path.ends_with("item_consume")) continue;
      const Value& cells = record.fields;
      Value tail = Value::list({});
      // Counting back from the end leaves out whatever cells come first; a matching record needs
      // at least five cells.
      for (int cell = cells.size() - 5; cell < cells.size(); ++cell) tail.push(cells[cell]);
      logs.push_back(tail);
    }
    return logs;
  }
};

TEST_F(RecruitRequests, EachCostItemIsLoggedAtItsCountBeforeTheWholeCostIsPaid) {
  // Drops what the login logged, so the records read below belong to this recruit.
  server::analytics().clear();
  bool isDone = false;
  std::make_shared<RecruitingViewModel>()->reqRecruit(38, 6, [&isDone] { isDone = true; });
  walk("wait 50\nexpect sent 090600 {\"servantID\": 38, \"recruitType\": 6}");
  ASSERT_TRUE(isDone);
  // The records hold the counts before paying, 3 and 10; the counts after are 3 - 2 = 1 and 10 - 1
  // = 9.
  EXPECT_EQ(propLogs(), (std::vector<Value>{Value::fromJson(R"([61, "枭雄令", 3, 2, "招募门客"])"),
                                            Value::fromJson(R"([19, "精力丹", 10, 1, "招募门客"])")}));
  EXPECT_EQ(userModel::propNumber(61), 1);
  EXPECT_EQ(userModel::propNumber(19), 9);
  EXPECT_FALSE(userModel::servant(38)->isLock);
  EXPECT_EQ(userModel::data().unLockServantList, (std::vector<int>{38}));
}

TEST_F(RecruitRequests, ARefusedRecruitChangesNothing) {
  // The refusal is queued ahead of the request, which then meets stat 0 and shows the message
  // instead of calling back.
  walk(R"(reply 090600 {"stat": 0, "msg": "活动已结束"})");
  bool isDone = false;
  std::make_shared<RecruitingViewModel>()->reqRecruit(36, 6, [&isDone] { isDone = true; });
  walk("wait 50\nexpect text \"活动已结束\"");
  EXPECT_FALSE(isDone);
  EXPECT_EQ(userModel::propNumber(61), 3);
  EXPECT_TRUE(userModel::servant(36)->isLock);
  EXPECT_TRUE(propLogs().empty());
}

// Opened with no model, the screen makes one that asks after the event the opening names.
TEST_F(RecruitRequests, TheScreenOpenedWithoutItsModelShowsTheEventItNames) {
  // The factory hands out a null model for whatever name is asked, which leaves the screen to make
  // its own.
  state<gFunc::ModelSource>().make = [](std::string_view) { return std::shared_ptr<ViewModel>(); };
  walk(R"(open active.multiRecrultView {"openType": 1}
          wait 100
          expect scene active.multiRecrultView
          expect text "已招募")");
}

}  // namespace
}  // namespace recruit
