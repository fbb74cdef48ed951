/*
 * Offers three allianceWar mappings to the fuzzer by name: award state, entry and configuration.
 * Each call starts from a new model, so a mapping runs without the other two before it.
 */
#include "readers.hpp"
#include "scene/active/allianceWar/model/allianceWarViewModel.hpp"

namespace {

using allianceWar::AllianceWarViewModel;

const Registered<AnswerReader> readers[] = {
    {"allianceWar.mapAwardState",
     [](const Value& answer) { std::make_shared<AllianceWarViewModel>()->mapAwardState(answer); }},
    {"allianceWar.mapEntry",
     [](const Value& answer) { std::make_shared<AllianceWarViewModel>()->mapEntry(answer); }},
    {"allianceWar.mapConfig",
     [](const Value& answer) { std::make_shared<AllianceWarViewModel>()->mapConfig(answer); }},
};

}  // namespace
