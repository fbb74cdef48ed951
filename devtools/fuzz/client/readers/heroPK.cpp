/*
 * Registers heroPK's entry and configuration mappings apart, so the entry is mapped on a model
 * that was given no configuration.
 */
#include "readers.hpp"
#include "scene/active/heroPK/model/heroPKViewModel.hpp"

namespace {

using heroPK::HeroPKViewModel;

const Registered<AnswerReader> readers[] = {
    {"heroPK.mapEntry", [](const Value& answer) { std::make_shared<HeroPKViewModel>()->mapEntry(answer); }},
    {"heroPK.mapConfig", [](const Value& answer) { std::make_shared<HeroPKViewModel>()->mapConfig(answer); }},
};

}  // namespace
