#include "readers.hpp"
#include "scene/active/groupBuy/allServerShoppingViewModel.hpp"

namespace {

using groupBuy::AllServerShoppingViewModel;

// Both halves, and the bar and the tier that the screen shows from them at once.
void enterData(const Value& answer) {
  const auto model = std::make_shared<AllServerShoppingViewModel>();
  model->mappingEnterData(answer);
  model->progress();
  model->getToY();
}

const Registered<AnswerReader> readers[] = {
    {"groupBuy.mappingEnter",
     [](const Value& answer) { std::make_shared<AllServerShoppingViewModel>()->mappingEnter(answer); }},
    {"groupBuy.mappingEnter2",
     [](const Value& answer) { std::make_shared<AllServerShoppingViewModel>()->mappingEnter2(answer); }},
    {"groupBuy.enterData", enterData},
};

}  // namespace
