#pragma once

#include "scene/active/summit/summitViewModel.hpp"
#include "scene/shared/contest/contestModel.hpp"

namespace summit {

// What the summit's screens share, owned by its scene.
struct Screens {
  std::shared_ptr<SummitViewModel> model;
  // Runs the screens of the contests.
  std::shared_ptr<multiUI::ContestModel> contest;
  Node view;
  bool isInContest = false;
  Callback refreshMainScroll, refreshRedImg;
};

// The way into a contest and back, on every road, a failed entry included. The contest's screen is laid over
// `over`.
void enterContest(Screens& screens, const ActivityTime& run, Node over);
void returnSummit(Screens& screens);

void openContestList(Screens& screens);
void openSummitShop(Screens& screens);
void openSummitRanks(Screens& screens, Callback onClose);
void openSummitWorship(Screens& screens, Callback onComplete);

}  // namespace summit
