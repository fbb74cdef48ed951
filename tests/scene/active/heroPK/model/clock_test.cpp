#include "data/serverData.hpp"
#include "drive/screen.hpp"
#include "scene/active/heroPK/model/heroPKViewModel.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"
#include "util/text.hpp"

namespace heroPK {
namespace {

bool isShown(std::string_view text) {
  for (const drive::Sight& sight : drive::sights()) {
    if (sight.text == text) return true;
  }
  return false;
}

class HeroClock : public GameTest {
 protected:
  HeroClock() {
    walk("login");
    run = ActivityTime::last(activeBigType, activeType).value();
  }

  ActivityTime run;
  std::shared_ptr<HeroPKViewModel> model = std::make_shared<HeroPKViewModel>();
};

TEST_F(HeroClock, TheEntryShowsFromThePreviewThroughTheLastSecondOfClaiming) {
  for (const auto& [at, isOpen] :
       {std::pair{run.iStart - 1, false}, {run.iStart, true}, {run.iEnd, true}, {run.iEnd + 1, false}}) {
    timelib::setCurTime(at);
    EXPECT_EQ(model->getIsOpen(), isOpen) << at - run.iStart;
  }
}

// An entrant in the rewarded ranks of both settled lists: each list's dot waits for its own result time, the
// qualifier's the last qualifier race and its count, the final's the activity's end and the count.
TEST_F(HeroClock, EachListsAwardDotLightsFromItsResultSecond) {
  walk("phase running");
  model->reqEnter({}, [](const Value&) {});
  walk("wait 100");
  model->isPlayer = true;
  model->awardState[0] = model->awardState[1] = {.rank = 1, .isSettled = true};
  const Config& config = model->config;
  const int64_t S = config.base.countingSeconds();
  const int64_t qualifierResult = config.races[size_t(config.auditionNum - 1)].time + S;
  const int64_t finalResult = run.aEnd + S;
  ASSERT_LT(qualifierResult, finalResult);
  ASSERT_LT(finalResult, run.iEnd);
  const struct {
    int64_t at;
    bool qualifier, final;
  } cases[] = {{qualifierResult - 1, false, false},
               {qualifierResult, true, false},
               {finalResult - 1, true, false},
               {finalResult, true, true},
               {run.iEnd, true, true}};
  for (const auto& [at, qualifier, final] : cases) {
    timelib::setCurTime(at);
    EXPECT_EQ(model->getRed(), std::pair(qualifier, final)) << at - run.iStart;
  }
  // A final whose result outlasts the end of claiming: its dot still waits for the result second.
  model->activeTimeConfig.iEnd = finalResult - 2;
  for (const auto& [at, final] : {std::pair{finalResult - 3, false},
                                  {finalResult - 2, false},
                                  {finalResult - 1, false},
                                  {finalResult, true},
                                  {finalResult + 1, true}}) {
    timelib::setCurTime(at);
    EXPECT_EQ(model->getRed().second, final) << at - run.iStart;
  }
}

// The qualifier's result second passes while the award panel is open, with the fall's notice over it: the
// panel's close reads the main screen's award dot again.
TEST_F(HeroClock, TheMainScreensAwardDotIsReadAgainAsTheAwardPanelCloses) {
  walk("phase preview\ntap \"枭雄争霸\"\ntap \"报名\"\ntap \"确定\"\nwait 1200\ntap 375 1250\nback home");
  walk("phase running");
  model->reqEnter({}, [](const Value&) {});
  walk("wait 100");
  const Config& config = model->config;
  const int64_t qualifierResult =
      config.races[size_t(config.auditionNum - 1)].time + config.base.countingSeconds();
  walk(concat("clock +", qualifierResult - 5 - timelib::getCurTime()));
  walk(R"(tap "枭雄争霸"
          wait 600
          reply 300001_GC {"info": [[1, 1, 0], [0, 0, 0]]}
          tap "活动奖励"
          wait 300
          expect no tag _imgRedAward
          clock +10
          wait 1200
          expect text "大人在晋级赛中落败，"
          tap 375 1250
          wait 300
          tap btnClose
          wait 600
          expect tag _imgRedAward)");
}

TEST_F(HeroClock, TheMainScreenTellsOfTheEndInTheSecondOfTheEndOfClaiming) {
  walk("phase claiming\ntap \"枭雄争霸\"\nwait 600");
  walk(concat("clock +", run.iEnd - 2 - timelib::getCurTime()));
  int64_t toldAt = 0;
  for (int step = 0; step < 40 && toldAt == 0; ++step) {
    walk("wait 100");
    if (isShown("活动已结束")) toldAt = timelib::getCurTime();
  }
  EXPECT_EQ(toldAt, run.iEnd);
}

// A damaged run whose claiming ended before its play: the count-down has nothing left to reach, and the
// screen is drawn once and left standing rather than redrawn again and again for an end already past.
TEST_F(HeroClock, AnEndOfClaimingAlreadyPastIsNotCountedTowards) {
  walk("phase claiming");
  const int64_t now = timelib::getCurTime();
  Value times = serverData::table("activeTime");
  Value& runs = times.slot(activeBigType).slot("activeDetail");
  for (int index = 1; index <= runs.size(); ++index) {
    if (runs[index]["smallType"] == activeType) runs.slot(index).set("aEnd", now + 600).set("iEnd", now - 1);
  }
  serverData::setTable("activeTime", times);
  walk(R"(open active.heroPKView
          wait 1200
          expect text "活动结束冠军已诞生，请大人及时领奖"
          expect no text "活动已结束")");
}

}  // namespace
}  // namespace heroPK
