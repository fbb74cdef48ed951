#include "gamelib/navigation/viewModel.hpp"
#include "scene/active/newAreaYamen/newAreaYamenViewModel.hpp"
#include "support/gameTest.hpp"
#include "util/context.hpp"

namespace newAreaYamen {
namespace {

class Entry : public GameTest {};

// A hand-over names the contest beside its entry answer, which is mapped for that contest as the entry's
// request maps it: the two-server contest eliminates nobody, and the notices are the answer's.
TEST_F(Entry, AnOpeningWithoutARequestMapsItsAnswerForTheContestItNames) {
  walk("login");
  state<gFunc::ModelSource>().make = [](std::string_view) { return std::shared_ptr<ViewModel>(); };
  walk(
      R"walk(open active.newAreaYamenView {"activeType": 233, "enterData": {"info": [24, 3, 0, 0, 0, 1260, 0, 1, [], 0, 0, 3, 2, 1, 1001], "base": [[], [[30203, "沈墨白", 1, 0, "慕容若谷", 8, "06月17日 11:45", 1, 0, 2, 1, 2, 0, 0, 2005]]], "myInfo": [5, 1260]}}
          wait 600
          expect not sent 090000_GC
          expect text "沈墨白(2区 , 30203)"
          expect no text "衙门分数≤0即淘汰且无法继续战斗")walk");
}

// Opened alone, as nothing hands it a contest, the scene enters one itself before its own entry, and the
// first details are that contest's.
TEST_F(Entry, AnOpeningAloneEntersItsContestFirst) {
  walk(R"walk(login
          open active.newAreaYamenView {"activeType": 409}
          wait 1500
          expect sent 200200
          expect sent 090101_GC {"rankType": 409}
          expect sent 090000_GC {"rankType": 409}
          expect text "活动详情"
          expect text "多区跨服衙门争霸赛")walk");
}

// A refresh asks the yamen's entry again and no contest's: a scene that maps a handed answer without a
// contest stays without one.
TEST_F(Entry, ARefreshEntersNoContest) {
  walk("login");
  const auto model = std::make_shared<NewAreaYamenViewModel>();
  model->takeOpening({.values = {{"activeType", 409}}});
  model->reqRefreshData({});
  walk(R"walk(wait 600
          expect sent 090000_GC {"rankType": 409}
          expect not sent 200200
          expect not sent 090101_GC)walk");
  EXPECT_EQ(model->contest, nullptr);
}

}  // namespace
}  // namespace newAreaYamen
