#include "readers.hpp"
#include "scene/active/summit/summitViewModel.hpp"

namespace {

using summit::SummitViewModel;

const Registered<AnswerReader> readers[] = {
    {"summit.mappingEnter",
     [](const Value& answer) { std::make_shared<SummitViewModel>()->mappingEnter(answer); }},
    {"summit.mappingEnter2",
     [](const Value& answer) { std::make_shared<SummitViewModel>()->mappingEnter2(answer); }},
    {"summit.mappingEnter3",
     [](const Value& answer) { std::make_shared<SummitViewModel>()->mappingEnter3(answer); }},
};

}  // namespace
