#include "readers.hpp"
#include "scene/active/war/warViewModel.hpp"

namespace {

using war::WarViewModel;

// Both answers of the entry, and the clock and award states that the main screen reads from them.
void enterData(const Value& answer) {
  const auto model = std::make_shared<WarViewModel>();
  model->mappingEnter(answer[1]);
  model->mappingEnter2(answer[2]);
  model->getTimeStatus();
  model->setCurWarID();
  model->isPromotionSettling();
  model->getIsGetAward();
}

const Registered<AnswerReader> readers[] = {
    {"war.mappingEnter", [](const Value& answer) { std::make_shared<WarViewModel>()->mappingEnter(answer); }},
    {"war.mappingEnter2",
     [](const Value& answer) { std::make_shared<WarViewModel>()->mappingEnter2(answer); }},
    {"war.enterData", enterData},
};

}  // namespace
