#include "readers.hpp"
#include "scene/active/war/model/warViewModel.hpp"

namespace {

using war::WarViewModel;

// Both answers of the entry, and the clock and award states that the main screen reads from them.
void enterData(const Value& answer) {
  const auto model = std::make_shared<WarViewModel>();
  model->mapEntry(answer[1]);
  model->mapStandings(answer[2]);
  model->getTimeStatus();
  model->setCurWarID();
  model->isPromotionSettling();
  model->getIsGetAward();
}

const Registered<AnswerReader> readers[] = {
    {"war.mapEntry", [](const Value& answer) { std::make_shared<WarViewModel>()->mapEntry(answer); }},
    {"war.mapStandings", [](const Value& answer) { std::make_shared<WarViewModel>()->mapStandings(answer); }},
    {"war.enterData", enterData},
};

}  // namespace
