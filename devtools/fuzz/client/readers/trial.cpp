#include "readers.hpp"
#include "scene/active/trial/trialViewModel.hpp"

namespace {

using namespace trial;

// The entry data, and what the main screen shows from them at once.
void enter(int activeType, const Value& answer) {
  const auto model = std::make_shared<TrialViewModel>();
  model->takeOpening({.values = {{"openType", activeType}}});
  model->mapEntered(answer);
  model->isTimeActive();
  model->evaluation();
  model->bottomRank();
  model->redDots();
  model->getToY();
}

const Registered<AnswerReader> readers[] = {
    {"trial.enterData", [](const Value& answer) { enter(wireOf(Reach::local), answer); }},
    {"trial.areaEnterData", [](const Value& answer) { enter(wireOf(Reach::area), answer); }},
};

}  // namespace
