#pragma once

#include "scene/active/summit/summitViewModel.hpp"

// The summit's screens, each laid over the scene's `view`.
namespace summit {

// The way into a contest and back, on every road, a failed entry included. The contest's screen is laid over
// `over`; an answer that comes once `view` has gone is dropped.
void enterContest(Node view, const std::shared_ptr<SummitViewModel>& model, const ActivityTime& run,
                  Node over);
void returnSummit(const std::shared_ptr<SummitViewModel>& model);

void openContestList(Node view, const std::shared_ptr<SummitViewModel>& model);
void openSummitShop(Node view, SummitViewModel& model);
// Each calls `onClose` once it has closed.
void openSummitRanks(Node view, const std::shared_ptr<SummitViewModel>& model, Callback onClose);
void openSummitWorship(Node view, SummitViewModel& model, Callback onClose);

}  // namespace summit
