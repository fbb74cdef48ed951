#include "readers.hpp"
#include "scene/active/show/model/showViewModel.hpp"

namespace {

using show::ShowViewModel;

// The award states, then the entry and the configuration, in the order that the entry maps them.
void mapAnswers(const Value& answer) {
  const auto model = std::make_shared<ShowViewModel>();
  model->mapAwardStates(answer[1]);
  model->mapConfig(answer[2][2]);
  model->mapEntry(answer[2][1]);
}

const Registered<AnswerReader> readers[] = {{"show.mapAnswers", mapAnswers}};

}  // namespace
