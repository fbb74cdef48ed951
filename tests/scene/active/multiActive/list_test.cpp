/*
 * Checks how the list of themes decides what to show: when a theme carries a dot, how themes are
 * ordered, which ids count as cross-server and where a theme's last visit is kept. The dot and
 * order rules run first on hand-made values with a fixed clock. The later tests log in, put their
 * own records into the activity table or the red point store, and read the outcome through the
 * view model.
 */
#include "data/serverData.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "gamelib/player/redPoint.hpp"
#include "model/userModel.hpp"
#include "scene/active/multiActive/newMultiActiveViewModel.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"
#include "util/context.hpp"

namespace newMultiActive {
namespace {

using ThemeList = GameTest;

// Settlement runs from aEnd 1000 to 1000 + 100 = 1100, so the cases below can name each edge as a
// plain number.
const ActivityTime run{
    .smallType = 3, .iStart = 100, .aStart = 200, .aEnd = 1000, .computeTime = 100, .iEnd = 2000};

ThemeVisit visit(const char* cells) { return ThemeVisit::from(Value::fromJson(cells)); }

TEST_F(ThemeList, DotShowsForANewRunAPackLeftTodayAndAnUnseenSettlement) {
  // The first cell is the time of the visit, compared with iStart while the theme plays and with
  // the settlement's end afterwards: 300 is too old at 1100, 1150 is not. The fourth cell means
  // seen today while it lies ahead of now, so at 500 a 1000 holds and a 400 has passed.
  for (const auto& [cells, isPropRed, now, shows] :
       {std::tuple{"[]", false, 100, true},          // never opened: from iStart on
        {"[150, 0, 0, 0, 0]", false, 500, false},    // opened in this run
        {"[150, 0, 0, 0, 0]", true, 150, false},     // the pack clause waits for aStart
        {"[150, 0, 0, 0, 0]", true, 200, true},      // and holds from it
        {"[]", false, 999, true},                    // to the last second of play
        {"[]", false, 1000, false},                  // not in the settlement's first
        {"[300, 0, 0, 1000, 0]", true, 500, false},  // seen today, nothing left
        {"[300, 0, 0, 1000, 1]", true, 500, true},   // a limited pack still to buy
        {"[300, 0]", true, 500, true},               // no day written: no pack test
        {"[300, 0, 0, 400, 0]", true, 500, true},    // seen on another day
        {"[]", true, 1050, false},                   // settling: never
        {"[300, 0]", false, 1100, true},             // not seen since settled
        {"[1150, 0]", false, 1200, false},
        {"[1150, 1]", false, 1200, true}}) {  // an award left
    EXPECT_EQ(isShowSingleRed(run, visit(cells), isPropRed, now), shows) << cells << " at " << now;
  }
}

TEST_F(ThemeList, AnOpeningWithoutTheRequestListsTheOpenThemes) {
  walk("login");
  state<gFunc::ModelSource>().make = [](std::string_view) { return std::shared_ptr<ViewModel>(); };
  walk(R"walk(open active.newMultiActiveView
              wait 1000
              expect text "倒计时：")walk");
}

TEST_F(ThemeList, RunningCrossServerThemesComeFirstThenByEndAndId) {
  const auto theme = [](int id, int64_t aEnd, bool isArea) {
    return ListedTheme{{.smallType = id, .aEnd = aEnd}, isArea};
  };
  // At 600 the ids 1001, 7, 2 and 5 still run. 1001 leads as cross-server, 7 ends last at 1200,
  // and 2 and 5 tie on 900, so the lower id goes first.
  const auto order = listOrder({theme(5, 900, false), theme(4, 500, false), theme(1002, 200, true),
                                theme(2, 900, false), theme(1001, 800, true), theme(7, 1200, false)},
                               600);
  std::vector<int> ids;
  for (const ListedTheme& listed : order) ids.push_back(listed.time.smallType);
  EXPECT_EQ(ids, (std::vector<int>{1001, 7, 2, 5, 1002, 4}));
  const auto atEnd = listOrder({theme(1003, 600, true), theme(6, 601, false)}, 600);
  EXPECT_EQ(atEnd.front().time.smallType, 6) << "a theme has ended in the very second of its aEnd";
}

TEST_F(ThemeList, OnlyIdsStrictlyInsideTheRangeAreCrossServerThemes) {
  walk("login");
  const int64_t now = timelib::getCurTime();
  const auto record = [now](int id) {
    return Value{{"smallType", id}, {"iStart", now}, {"aStart", now}, {"aEnd", now + 10}, {"iEnd", now + 10}};
  };
  Value table = serverData::table("activeTime");
  // Ids 1000 and 1500 are the excluded bounds, so only 1001 survives from slot 9, and only while
  // the switch is on.
  table.slot(8).set("activeDetail", Value::list({record(3)}));
  table.slot(9).set("activeDetail", Value::list({record(1000), record(1001), record(1500)}));
  serverData::setTable("activeTime", table);
  NewMultiActiveViewModel model;
  userModel::data().isOpenAreaMultiActive = Switch::off;
  EXPECT_EQ(model.getAllOpenActive().size(), 1U);
  userModel::data().isOpenAreaMultiActive = Switch::on;
  const auto open = model.getAllOpenActive();
  ASSERT_EQ(open.size(), 2U) << "both ends of the run count";
  EXPECT_EQ(open[1].time.smallType, 1001);
  EXPECT_TRUE(open[1].isAreaFlag);
}

TEST_F(ThemeList, EachThemesDotIsKeptUnderThreeThousandPlusItsSmallType) {
  walk("login");
  const NewMultiActiveViewModel model;
  const int64_t now = timelib::getCurTime();
  // 2147483647 + 3000 no longer fits in an int32, so the sum behind the key has to be made in a
  // wider type.
  for (const auto& [smallType, name] : {std::pair{7, "3007"}, {2147483647, "2147486647"}}) {
    const ListedTheme theme{
        {.smallType = smallType, .iStart = now, .aStart = now, .aEnd = now + 10, .iEnd = now + 20}, false};
    EXPECT_TRUE(model.isShowSingleRed(theme, false)) << "never opened: " << name;
    // The visit is written at exactly iStart, which already counts as a visit of this run.
    RedPoint(name).replace(Value::list({now}));
    EXPECT_FALSE(model.isShowSingleRed(theme, false)) << "opened in this run: " << name;
  }
}

}  // namespace
}  // namespace newMultiActive
