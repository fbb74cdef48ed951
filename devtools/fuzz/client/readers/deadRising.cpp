/*
 * Feeds deadRising's entry answers to one model together, and its votes to another alone.
 */
#include "readers.hpp"
#include "scene/active/deadRising/model/deadRisingViewModel.hpp"

namespace {

using deadRising::DeadRisingViewModel;

const Registered<AnswerReader> readers[] = {
    {"deadRising.enterData",
     [](const Value& answers) {
       const auto model = std::make_shared<DeadRisingViewModel>();
       // Item 1 holds the award states; items 2 and 3 are mapped together afterwards.
       model->mapAwardStates(answers[1]);
       model->mapAnswers(answers[2], answers[3]);
     }},
    {"deadRising.votes",
     [](const Value& answer) { std::make_shared<DeadRisingViewModel>()->checkVoteData(answer); }},
};

}  // namespace
