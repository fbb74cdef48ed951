/*
 * Registers two navigateTrade readers: `enterData` runs mapEntered and `store` runs mappingStore,
 * the latter on a model that has mapped no entry answer.
 */
#include "readers.hpp"
#include "scene/active/navigateTrade/model/navigateTradeViewModel.hpp"

namespace {

using navigateTrade::NavigateTradeViewModel;

const Registered<AnswerReader> readers[] = {
    {"navigateTrade.enterData",
     [](const Value& answer) { std::make_shared<NavigateTradeViewModel>()->mapEntered(answer); }},
    {"navigateTrade.store",
     [](const Value& answer) { std::make_shared<NavigateTradeViewModel>()->mappingStore(answer); }},
};

}  // namespace
