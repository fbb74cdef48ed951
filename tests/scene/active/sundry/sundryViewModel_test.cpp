/*
 * Tests the sundry pages on two levels. The first tests call the view model directly, after
 * setting the player record and the server tables that its answers depend on. The later ones open
 * the screen by a walk, with scripted replies, and look at the requests sent and the sights drawn.
 * Tables and replies must be in place before the screen opens or the button is tapped.
 */
#include "scene/active/sundry/sundryViewModel.hpp"

#include "data/serverData.hpp"
#include "drive/screen.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "model/userModel.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"
#include "util/context.hpp"

namespace sundry {
namespace {

class Sundry : public GameTest {
 protected:
  void SetUp() override { walk("login"); }

  SundryViewModel model;
};

TEST_F(Sundry, PagesOpenUpToTheirBoundaries) {
  PlayerData& player = userModel::data();
  // The second entry is the closing time, and it is exclusive: one second ahead is open, the
  // current second is closed.
  player.backReward = Value::list({1, timelib::getCurTime() + 1});
  EXPECT_TRUE(model.getIsOpen(1));
  player.backReward = Value::list({1, timelib::getCurTime()});
  EXPECT_FALSE(model.getIsOpen(1));

  // Both limits are office 5, so pages 2 and 3 are closed at 5, and page 2 is open again at 4.
  serverData::setTable("sutraConfig", Value::fromJson(R"({"4": [5], "12": [5]})"));
  player.officeLV = 5;
  EXPECT_FALSE(model.getIsOpen(2));
  EXPECT_FALSE(model.getIsOpen(3));
  EXPECT_TRUE(model.getIsNoticeGoto(4).isAllowed);
  player.isOpenAntiFraud = Switch::off;
  EXPECT_FALSE(model.getIsNoticeGoto(4).isAllowed);
  player.officeLV = 4;
  EXPECT_TRUE(model.getIsOpen(2));
  // Office 4 is below the limit, yet page 4 stays closed because its switch is still off from
  // above.
  EXPECT_FALSE(model.getIsOpen(4));
}

TEST_F(Sundry, ClaimedDaysGoLast) {
  serverData::setTable("rechargeReward", Value::fromJson(R"({"7": [[1], [2], [3], [4], [5]]})"));
  // Days 2 and 4 are claimed, so they move behind 1, 3 and 5; within each part the days stay
  // ascending.
  model.returnData = {2, 4};
  std::vector<int> days;
  for (const ReturnAward& row : model.getSortReturnAward()) days.push_back(row.iDay);
  EXPECT_EQ(days, (std::vector{1, 3, 5, 2, 4}));
}

TEST_F(Sundry, GuideDropsClosedFeaturesAndRemembersLocks) {
  PlayerData& player = userModel::data();
  player.isOpenClanHall = player.isOpenWifeIdentity = Switch::off;
  std::vector<size_t> sizes;
  for (const GuideGroup& group : model.getPageData()) sizes.push_back(group.rows.size());
  EXPECT_EQ(sizes, (std::vector<size_t>{5, 4, 2, 1}));

  player.officeLV = 1;
  EXPECT_FALSE(model.checkStrongUnlock(4));
  player.officeLV = 2;
  EXPECT_FALSE(model.checkStrongUnlock(4));
  // The first model was asked at office 1 and keeps that refusal at office 2; a new model, asked
  // only now, answers for the present office.
  EXPECT_TRUE(SundryViewModel().checkStrongUnlock(4));
}

TEST_F(Sundry, SearchAndCabinetUnlockAtTheOfficeThatTheirTextsName) {
  PlayerData& player = userModel::data();
  for (const auto& [goal, office] : {std::pair{22, player.findOpenOfficeLV}, {30, player.cabinetOfficeLv}}) {
    player.officeLV = office - 1;
    // A new model for each question, since one that has refused a goal goes on refusing it after
    // the office rises.
    EXPECT_FALSE(SundryViewModel().checkStrongUnlock(goal)) << goal;
    player.officeLV = office;
    EXPECT_TRUE(SundryViewModel().checkStrongUnlock(goal)) << goal;
  }
}

TEST_F(Sundry, StoriesBeyondTheStripAreDraggedIntoReach) {
  Value stories = Value::list();
  // Six stories are more than the strip shows, so the sixth can be tapped only after the drag of
  // 500 to the left.
  for (int id = 1; id <= 6; ++id) stories.push(Value::list({id, concat("剧情", id)}));
  serverData::setTable("antiFraudConfig", stories);
  walk(R"(open active.sundryView {"openType": 4}
          drag 600 190 100 190 hold
          wait 600
          tap "剧情6"
          reply 310101 {"reward": []}
          tap _btnAward
          expect sent 310101 {"vigilantID": 6})");
}

// A story that fits the window is read at once; its claim takes the dot off its tab alone.
TEST_F(Sundry, AClaimTakesTheDotOffItsTab) {
  const auto dots = [] { return std::ranges::count(drive::sights(), "imgRed", &drive::Sight::tag); };
  serverData::setTable("antiFraudConfig", Value::fromJson(R"([[1, "剧情1", [[1, "短"]]], [2, "剧情2"]])"));
  walk("open active.sundryView {\"openType\": 4}\nreply 310100 {\"info\": []}\nwait 600");
  // The starting count may include dots outside the tabs, so only the fall of one per claim is
  // tested.
  auto shown = dots();
  for (const char* story : {"剧情1", "剧情2"}) {
    walk(concat("tap \"", story, "\"\nreply 310101 {\"reward\": []}\ntap _btnAward\nwait 600"));
    EXPECT_EQ(dots(), --shown) << story;
  }
}

// A hand-over names the page beside its entry answer, which is mapped for that page as the entry maps it.
TEST_F(Sundry, AnOpeningWithTheAnswerAndNoRequestMapsItForThePageItNames) {
  // The source hands out no model, so the opening data alone has to fill the page.
  state<gFunc::ModelSource>().make = [](std::string_view) { return std::shared_ptr<ViewModel>(); };
  serverData::setTable("antiFraudConfig", Value::fromJson(R"([[1, "剧情1", [[1, "短"]]], [2, "剧情2"]])"));
  walk(R"(open active.sundryView {"openType": 4, "enterData": {"info": [1]}}
          wait 600
          expect not sent 310100
          expect text "大人已阅读完该条指南，并领取奖励")");
}

}  // namespace
}  // namespace sundry
