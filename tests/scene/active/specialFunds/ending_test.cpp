#include "data/serverData.hpp"
#include "model/userModel.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

namespace specialFunds {
namespace {

using ValueFund = GameTest;

TEST_F(ValueFund, TheLatestRunsEndSendsThePlayerHome) {
  walk("login");
  EXPECT_EQ(userModel::sceneData().isAddRed[24], 1);
  const int64_t now = timelib::getCurTime();
  const auto run = [now](int64_t end) -> Value { return {{"aStart", now - 100}, {"aEnd", now + end}}; };
  serverData::setTable("activeTime",
                       Value::record().set(11, {{"activeDetail", Value::list({run(4), run(1)})}}));
  walk(R"(open active.specialFundsView
    wait 2500
    expect no text "超值基金活动已结束"
    await text "超值基金活动已结束"
    wait 400
    back
    wait 400
    expect scene home.homeView)");
  EXPECT_EQ(userModel::sceneData().isAddRed[24], 0);
}

}  // namespace
}  // namespace specialFunds
