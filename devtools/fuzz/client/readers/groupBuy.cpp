#include "readers.hpp"
#include "scene/active/groupBuy/allServerShoppingViewModel.hpp"

namespace {

using groupBuy::AllServerShoppingViewModel;

// Both answers as a list, and the bar and the tier that the screen shows from them at once.
void answers(const Value& answer) {
  const auto model = std::make_shared<AllServerShoppingViewModel>();
  model->mapAnswers(answer[1], answer[2]);
  model->progress();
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
