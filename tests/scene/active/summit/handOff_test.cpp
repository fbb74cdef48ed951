#include "data/runtimeData.hpp"
#include "model/userModel.hpp"
#include "platform/display/node.hpp"
#include "scene/active/summit/screens.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

namespace summit {
namespace {

class SummitHandOff : public GameTest {
 protected:
  SummitHandOff() {
    walk("login");
    userModel::data().crossUrl[codeOf(Run::umbrella)] = "http://summit";  // never asked here
    model->mappingEnterUrl();
  }

  const std::shared_ptr<SummitViewModel> model = std::make_shared<SummitViewModel>();
};

// A refused entry leaves the summit's requests on the summit's address, as the way back does.
TEST_F(SummitHandOff, ARefusedEntryPointsBackAtTheSummit) {
  const int64_t now = timelib::getCurTime();
  const ActivityTime run{
      .smallType = 221, .iStart = now - 10, .aStart = now - 10, .aEnd = now + 100, .iEnd = now + 200};
  walk(R"(reply 030001_GC {"stat": 0, "msg": "稍后再试"})");
  enterContest(stage(), model, run, stage());
  EXPECT_EQ(runtimeData::data().areaRankUrl, userModel::data().crossUrl[221])
      << "the contest's, while it is asked";
  walk("wait 10\nexpect text \"稍后再试\"\ntap \"确定\"\nwait 10");
  EXPECT_EQ(runtimeData::data().areaRankUrl, "http://summit");
  EXPECT_FALSE(model->isInContest());
}

TEST_F(SummitHandOff, AListClosedWhileTheContestIsAskedPointsBackAtTheSummit) {
  const int64_t now = timelib::getCurTime();
  const ActivityTime run{
      .smallType = 221, .iStart = now - 10, .aStart = now - 10, .aEnd = now + 100, .iEnd = now + 200};
  const Node list = stage().add(newGroup());
  enterContest(stage(), model, run, list);
  list.removeSelf();
  walk("wait 10");
  EXPECT_EQ(runtimeData::data().areaRankUrl, "http://summit");
  EXPECT_FALSE(model->isInContest());
}

class SummitWayBack : public GameTest {};

// The yamen contest comes back by a fresh entry that opens the list at once, its champions fetched with it.
TEST_F(SummitWayBack, FromTheYamenContestOpensTheList) {
  walk(R"(login
phase claiming
open active.summitView {"goList": true}
wait 500
expect scene active.summitView
expect sent 110003_GC
expect text "本届冠军"
expect text "领奖结束倒计时："
tap "返回"
wait 500
expect text "进入活动")");
}

}  // namespace
}  // namespace summit
