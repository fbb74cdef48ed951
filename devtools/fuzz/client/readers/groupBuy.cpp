#include "readers.hpp"
#include "scene/active/groupBuy/allServerShoppingViewModel.hpp"

namespace {

using groupBuy::AllServerShoppingViewModel;

// Both answers as a list, and the bar, the chests and the tier that the screen shows from them at once.
void answers(const Value& answer) {
  const auto model = std::make_shared<AllServerShoppingViewModel>();
  model->mapAnswers(answer[1], answer[2]);
  model->progress();
  for (int number = 1; number <= AllServerShoppingViewModel::tierCount + 1; ++number) {
    if (const groupBuy::Tier* tier = model->tierAt(number)) model->isLit(*tier);
  }
  model->getToY();
}

const Registered<AnswerReader> readers[] = {
    {"groupBuy.reply",
     [](const Value& answer) { std::make_shared<AllServerShoppingViewModel>()->mapAnswers(answer, {}); }},
    {"groupBuy.config",
     [](const Value& answer) { std::make_shared<AllServerShoppingViewModel>()->mapAnswers({}, answer); }},
    {"groupBuy.answers", answers},
};

}  // namespace
