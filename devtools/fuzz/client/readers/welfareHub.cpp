/*
 * Registers one reader under welfareHub, whose model class is named ActiveViewModel; it runs
 * mapEntered.
 */
#include "readers.hpp"
#include "scene/active/welfareHub/activeViewModel.hpp"

namespace {

using welfareHub::ActiveViewModel;

const Registered<AnswerReader> readers[] = {
    {"welfareHub.mapEntered",
     [](const Value& answer) { std::make_shared<ActiveViewModel>()->mapEntered(answer); }},
};

}  // namespace
