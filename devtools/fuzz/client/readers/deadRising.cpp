#include "readers.hpp"
#include "scene/active/deadRising/deadRisingViewModel.hpp"

namespace {

using deadRising::DeadRisingViewModel;

const Registered<AnswerReader> readers[] = {
    {"deadRising.enterData",
     [](const Value& answer) { std::make_shared<DeadRisingViewModel>()->mappingEnterData(answer); }},
    {"deadRising.votes",
     [](const Value& answer) { std::make_shared<DeadRisingViewModel>()->checkVoteData(answer); }},
};

}  // namespace
