#include "scene/shared/details/detailDialog.hpp"
#include "scene/shared/missions/missionBook.hpp"
#include "scene/shared/rankPopup/rankPopup.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

namespace {

using ActivityPanels = GameTest;

TEST_F(ActivityPanels, MissionsSortByStandingAndCreditEveryClaimedLevel) {
  const auto states = [](const char* json) { return Value::fromJson(json).rows<missions::State>(); };
  const auto tasks = Value::fromJson(R"([[1, [[1, 5, 1]]], [2, [[1, 0, 1]]], [3, [[1, 5, 1], [2, 9, 1]]],
      [4, [[1, 1, [[1, 52, 0, 1]]], [2, 2, [[1, 52, 0, 2]]], [3, 3, [[1, 52, 0, 4]]]]]])")
                         .rows<missions::Task>();
  missions::Book book(tasks);
  book.replaceStates(states("[[1, 5, 1], [3, 8, 1], [4, 3, 1]]"));
  std::vector<int> order;
  for (const missions::Task& task : book.sortMission()) order.push_back(task.id);
  EXPECT_EQ(order, (std::vector{4, 2, 3, 1}));
  EXPECT_EQ(book.canGetMission(), 1);
  EXPECT_EQ(book.getCurLevel(tasks[2]).need, 9);

  EXPECT_EQ(book.storeClaims(states("[[4, 3, 3], [99, 1, 1]]")), 6);
  EXPECT_EQ(book.getCurLevel(tasks[3]).level, 3);
  EXPECT_EQ(book.canGetMission(), 0);
}

TEST_F(ActivityPanels, ACrossServerActivityNamesItsServers) {
  walk("login");
  const int64_t now = timelib::getCurTime();
  details::showDetailPanel(
      {.time = {.aStart = now + 90, .aEnd = now + 900, .iEnd = now + 999, .pStart = 10, .pEnd = 22},
       .showsHours = true,
       .countsToStart = true,
       .areas = {1, 2, 3, 4, 5},
       .tabs = {{"联盟奖励"}}});
  walk(R"(expect text "活动开始倒计时：00:01:30"
          expect text "活动时间：10:00-22:00"
          wait 400
          shot details-areas.png
          tap "参赛区服")");
  rankPopup::showPersonalRank(
      {.scoreName = "总资金", .rows = {{"<text>甲", 7, 120000, 3}}, .showsAreas = true});
  walk(R"(wait 400
          expect text "<text>甲"
          expect text "12万"
          expect no text "暂无玩家排名信息"
          shot ranks-areas.png)");
}

}  // namespace
