/*
 * Reads regression's progress and configuration apart, or both together followed by the queries
 * that depend on them.
 */
#include "readers.hpp"
#include "scene/active/regression/regressionViewModel.hpp"

namespace {

using namespace regression;

// Both halves, and what the tabs and pages show from them at once.
void enterData(const Value& answer) {
  const auto model = std::make_shared<RegressionViewModel>();
  model->mapEntered(answer);
  for (const Section section : {Section::sign, Section::tasks, Section::packs})
    model->getIsCanGetAward(section);
  model->getToY();
  // Days count from 1 and end at the mapped list's size: three taskDays ask for days 1, 2 and 3,
  // an empty list for none.
  for (int day = 1; day <= std::ssize(model->config.taskDays); ++day) model->getTaskStat(day);
  model->sortGiftInfo();
}

const Registered<AnswerReader> readers[] = {
    {"regression.mapProgress",
     [](const Value& answer) { std::make_shared<RegressionViewModel>()->mapProgress(answer); }},
    {"regression.mapConfig",
     [](const Value& answer) { std::make_shared<RegressionViewModel>()->mapConfig(answer); }},
    {"regression.enterData", enterData},
};

}  // namespace
