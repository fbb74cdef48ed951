/*
 * Registers one warlords reader, with a new model for each answer it is given.
 */
#include "readers.hpp"
#include "scene/active/warlords/warlordsViewModel.hpp"

namespace {

using warlords::WarlordsViewModel;

const Registered<AnswerReader> readers[] = {
    {"warlords.mapEntered",
     [](const Value& answer) { std::make_shared<WarlordsViewModel>()->mapEntered(answer); }},
};

}  // namespace
