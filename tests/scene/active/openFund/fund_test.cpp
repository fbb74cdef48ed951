#include <limits>

#include "model/userModel.hpp"
#include "scene/active/openFund/openFundViewModel.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"
#include "util/text.hpp"

namespace openFund {
namespace {

class OpenFund : public GameTest {
 protected:
  OpenFund() { walk("login"); }
};

TEST_F(OpenFund, DamagedTimesOfTheRecordHoldWithinRange) {
  constexpr int64_t top = std::numeric_limits<int64_t>::max(), bottom = std::numeric_limits<int64_t>::min();
  for (const int64_t time : {bottom, top}) {
    for (const int bought : {0, 1}) {
      userModel::data().fundData =
          Value::fromJson(concat("[", time, ",", bought, ",0,0,", time, ",168,11,", time, ",36]"));
      const Fund fund = Fund::current();
      EXPECT_GE(fund.buyDeadline, 0);
      EXPECT_LT(fund.validUntil, top - timelib::getCurTime());
      walk("open active.openFundView\nwait 1200\nback home");
    }
  }
}

}  // namespace
}  // namespace openFund
