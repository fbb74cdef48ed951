/*
 * Checks how the fund reads the player's record: its times, the validity date on the opened screen
 * and the step of a mission. The tests write fundData in the shared user data first and then ask
 * Fund, Line or the screen, which go by the record as it stands at that moment.
 */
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
      // The first, fifth and eighth entries are times, and all three get the extreme value.
      userModel::data().fundData =
          Value::fromJson(concat("[", time, ",", bought, ",0,0,", time, ",168,11,", time, ",36]"));
      const Fund fund = Fund::current();
      EXPECT_GE(fund.buyDeadline, 0);
      // Leaves room to add the current time without passing the largest int64_t.
      EXPECT_LT(fund.validUntil, top - timelib::getCurTime());
      walk("open active.openFundView\nwait 1200\nback home");
    }
  }
}

// A fund that ends at midnight is valid through the day before, which is the day the opened screen names.
TEST_F(OpenFund, TheOpenedScreenNamesTheLastDayOfValidity) {
  const int64_t end = timelib::timeOf({.year = 2029, .month = 6, .day = 17});
  userModel::data().fundData =
      Value::fromJson(concat("[", timelib::getCurTime() + 3600, ",1,0,0,0,168,11,", end, ",36]"));
  // The fund is bought, so the time left to buy must not show, although the deadline is still an
  // hour off.
  walk(
      "open active.openFundView\nwait 600\nexpect text \"有效期至2029年06月16日\"\nexpect no text "
      "\"购买剩余时间\"");
}

struct StepCase {
  bool isBought;
  int claimed;
  // Counted from 1: position 2 is missions[1].
  int position;
  int64_t aboveGoal;  // the player's power against the goal of the second mission
  Line::Step step;
};

TEST_F(OpenFund, EachMissionStandsByItsPlaceAgainstTheNextToClaim) {
  using enum Line::Step;
  const std::vector<Line> lines = Line::all();
  ASSERT_FALSE(lines.empty());
  ASSERT_GE(lines[0].missions.size(), 3U);
  const int64_t goal = lines[0].missions[1].goal;
  // With one mission claimed, position 1 is done, 2 is next and 3 is ahead. The next one is
  // claimable at exactly its goal and still running one below. Without the purchase even a reached
  // goal gives toActivate.
  const StepCase cases[] = {
      {false, 1, 2, 0, toActivate}, {false, 0, 1, 0, toActivate}, {true, 1, 1, -1, claimed},
      {true, 1, 2, 0, claimable},   {true, 1, 2, -1, running},    {true, 1, 3, 0, ahead},
      {true, 2, 2, -1, claimed},
  };
  for (const StepCase& test : cases) {
    userModel::data().fundData =
        Value::fromJson(concat("[", timelib::getCurTime() + 3600, ",", test.isBought, ",", test.claimed,
                               ",0,0,168,11,", timelib::getCurTime() + 3600, ",36]"));
    userModel::data().influence = goal + test.aboveGoal;
    EXPECT_EQ(lines[0].stepOf(test.position), test.step)
        << test.isBought << " " << test.claimed << " " << test.position << " " << test.aboveGoal;
  }
}

}  // namespace
}  // namespace openFund
