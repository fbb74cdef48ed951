/*
 * Lets an input reach areaImperial's entry or main mapping by name, each on a new model that has
 * not run the other.
 */
#include "readers.hpp"
#include "scene/active/areaImperial/areaImperialViewModel.hpp"

namespace {

using areaImperial::AreaImperialViewModel;

const Registered<AnswerReader> readers[] = {
    {"areaImperial.mapEntry",
     [](const Value& answer) { std::make_shared<AreaImperialViewModel>()->mapEntry(answer); }},
    {"areaImperial.mapMain",
     [](const Value& answer) { std::make_shared<AreaImperialViewModel>()->mapMain(answer); }},
};

}  // namespace
