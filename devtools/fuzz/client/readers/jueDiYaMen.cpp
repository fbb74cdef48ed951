/*
 * Gives the fuzzer jueDiYaMen's award states and contest as separate readers, so neither mapping
 * finds what the other would have stored.
 */
#include "readers.hpp"
#include "scene/active/jueDiYaMen/model/jueDiYaMenViewModel.hpp"

namespace {

using jueDiYaMen::JueDiYaMenViewModel;

const Registered<AnswerReader> readers[] = {
    {"jueDiYaMen.mapAwardStates",
     [](const Value& answer) { std::make_shared<JueDiYaMenViewModel>()->mapAwardStates(answer); }},
    {"jueDiYaMen.mapContest",
     [](const Value& answer) { std::make_shared<JueDiYaMenViewModel>()->mapContest(answer); }},
};

}  // namespace
