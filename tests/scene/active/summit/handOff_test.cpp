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
    userModel::data().crossUrl[umbrellaType] = "http://summit";  // never asked here
    screens.model->mappingEnterUrl();
  }

  Screens screens{.model = std::make_shared<SummitViewModel>(),
                  .contest = gFunc::getModel<multiUI::ContestModel>("active.multiNewListRankView"),
                  .view = stage()};
};

// A refused entry leaves the summit's requests on the summit's address, as the way back does.
TEST_F(SummitHandOff, ARefusedEntryPointsBackAtTheSummit) {
  const int64_t now = timelib::getCurTime();
  const ActivityTime run{
      .smallType = 221, .iStart = now - 10, .aStart = now - 10, .aEnd = now + 100, .iEnd = now + 200};
  walk(R"(reply 030001_GC {"stat": 0, "msg": "稍后再试"})");
  enterContest(screens, run, stage());
  EXPECT_EQ(runtimeData::data().areaRankUrl, userModel::data().crossUrl[221])
      << "the contest's, while it is asked";
  walk("wait 10\nexpect text \"稍后再试\"\ntap \"确定\"\nwait 10");
  EXPECT_EQ(runtimeData::data().areaRankUrl, "http://summit");
  EXPECT_FALSE(screens.isInContest);
}

TEST_F(SummitHandOff, AListClosedWhileTheContestIsAskedPointsBackAtTheSummit) {
  const int64_t now = timelib::getCurTime();
  const ActivityTime run{
      .smallType = 221, .iStart = now - 10, .aStart = now - 10, .aEnd = now + 100, .iEnd = now + 200};
  const Node list = stage().add(newGroup());
  enterContest(screens, run, list);
  list.removeSelf();
  walk("wait 10");
  EXPECT_EQ(runtimeData::data().areaRankUrl, "http://summit");
  EXPECT_FALSE(screens.isInContest);
}

}  // namespace
}  // namespace summit
