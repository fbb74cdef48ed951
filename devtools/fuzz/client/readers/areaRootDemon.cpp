/*
 * Registers areaRootDemon's entry and main mappings separately, so the main answer is read by a
 * model that has mapped no entry.
 */
#include "readers.hpp"
#include "scene/active/areaRootDemon/areaRootDemonViewModel.hpp"

namespace {

using areaRootDemon::AreaRootDemonViewModel;

const Registered<AnswerReader> readers[] = {
    {"areaRootDemon.mapEntry",
     [](const Value& answer) { std::make_shared<AreaRootDemonViewModel>()->mapEntry(answer); }},
    {"areaRootDemon.mapMain",
     [](const Value& answer) { std::make_shared<AreaRootDemonViewModel>()->mapMain(answer); }},
};

}  // namespace
