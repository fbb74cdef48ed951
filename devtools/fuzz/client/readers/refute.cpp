#include "readers.hpp"
#include "scene/active/refute/refuteViewModel.hpp"

namespace {

using refute::RefuteViewModel;

const Registered<AnswerReader> readers[] = {
    {"refute.mappingEnter",
     [](const Value& answer) { std::make_shared<RefuteViewModel>()->mappingEnter(answer); }},
    {"refute.mappingEnter2",
     [](const Value& answer) { std::make_shared<RefuteViewModel>()->mappingEnter2(answer); }},
    {"refute.mappingEnter3",
     [](const Value& answer) { std::make_shared<RefuteViewModel>()->mappingEnter3(answer); }},
};

}  // namespace
