#include "readers.hpp"
#include "scene/active/luckyBuy/luckyBuyViewModel.hpp"

namespace {

using luckyBuy::LuckyBuyViewModel;

// Both halves, and what each round's card counts from them: its prizes and its draw.
void enterData(const Value& answer) {
  const auto model = std::make_shared<LuckyBuyViewModel>();
  model->mappingEnterData(answer);
  model->getCurRound();
  for (const luckyBuy::RoundConfig& config : model->tConfig) {
    if (const luckyBuy::Round* round = model->round(config.id)) config.getAwardNum(round->participants);
    model->drawTime(config);
  }
  model->saveRedData();
}

const Registered<AnswerReader> readers[] = {
    {"luckyBuy.mappingEnter",
     [](const Value& answer) { std::make_shared<LuckyBuyViewModel>()->mappingEnter(answer); }},
    {"luckyBuy.mappingEnter2",
     [](const Value& answer) { std::make_shared<LuckyBuyViewModel>()->mappingEnter2(answer); }},
    {"luckyBuy.enterData", enterData},
};

}  // namespace
