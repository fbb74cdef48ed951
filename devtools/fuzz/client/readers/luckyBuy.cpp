#include "readers.hpp"
#include "scene/active/luckyBuy/luckyBuyViewModel.hpp"

namespace {

using luckyBuy::LuckyBuyViewModel;

// Both answers as a list, and what each round's card counts from them: its prizes and its draw.
void answers(const Value& answer) {
  const auto model = std::make_shared<LuckyBuyViewModel>();
  model->mapAnswers(answer[1], answer[2]);
  model->getCurRound();
  for (const luckyBuy::RoundConfig& config : model->tConfig) {
    if (const luckyBuy::Round* round = model->round(config.id)) config.getAwardNum(round->participants);
    model->drawTime(config);
  }
  model->saveRedData();
}

const Registered<AnswerReader> readers[] = {
    {"luckyBuy.reply",
     [](const Value& answer) { std::make_shared<LuckyBuyViewModel>()->mapAnswers(answer, {}); }},
    {"luckyBuy.config",
     [](const Value& answer) { std::make_shared<LuckyBuyViewModel>()->mapAnswers({}, answer); }},
    {"luckyBuy.answers", answers},
};

}  // namespace
