/*
 * Offers refute's award states, bracket and configuration as separate readers. The bracket is thus
 * mapped on a new model, before any configuration has been given to it.
 */
#include "readers.hpp"
#include "scene/active/refute/model/refuteViewModel.hpp"

namespace {

using refute::RefuteViewModel;

const Registered<AnswerReader> readers[] = {
    {"refute.mapAwardStates",
     [](const Value& answer) { std::make_shared<RefuteViewModel>()->mapAwardStates(answer); }},
    {"refute.mapBracket",
     [](const Value& answer) { std::make_shared<RefuteViewModel>()->mapBracket(answer); }},
    {"refute.mapConfig", [](const Value& answer) { std::make_shared<RefuteViewModel>()->mapConfig(answer); }},
};

}  // namespace
