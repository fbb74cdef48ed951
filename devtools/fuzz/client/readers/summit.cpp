/*
 * Offers summit's entry, ranks and champions as separate readers, so ranks and champions are each
 * mapped on a new model without the entry answer.
 */
#include "readers.hpp"
#include "scene/active/summit/summitViewModel.hpp"

namespace {

using summit::SummitViewModel;

const Registered<AnswerReader> readers[] = {
    {"summit.mappingEnter",
     [](const Value& answer) { std::make_shared<SummitViewModel>()->mappingEnter(answer); }},
    {"summit.mapRanks", [](const Value& answer) { std::make_shared<SummitViewModel>()->mapRanks(answer); }},
    {"summit.mapChampions",
     [](const Value& answer) { std::make_shared<SummitViewModel>()->mapChampions(answer); }},
};

}  // namespace
