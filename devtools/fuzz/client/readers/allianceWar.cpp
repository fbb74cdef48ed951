#include "readers.hpp"
#include "scene/active/allianceWar/allianceWarViewModel.hpp"

namespace {

using allianceWar::AllianceWarViewModel;

const Registered<AnswerReader> readers[] = {
    {"allianceWar.mappingEnter",
     [](const Value& answer) { std::make_shared<AllianceWarViewModel>()->mappingEnter(answer); }},
    {"allianceWar.mappingEnter2",
     [](const Value& answer) { std::make_shared<AllianceWarViewModel>()->mappingEnter2(answer); }},
    {"allianceWar.mappingEnter3",
     [](const Value& answer) { std::make_shared<AllianceWarViewModel>()->mappingEnter3(answer); }},
};

}  // namespace
