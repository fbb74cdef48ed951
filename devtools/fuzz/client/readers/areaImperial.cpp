#include "readers.hpp"
#include "scene/active/areaImperial/areaImperialViewModel.hpp"

namespace {

using areaImperial::AreaImperialViewModel;

const Registered<AnswerReader> readers[] = {
    {"areaImperial.mappingEnter",
     [](const Value& answer) { std::make_shared<AreaImperialViewModel>()->mappingEnter(answer); }},
    {"areaImperial.mappingEnter2",
     [](const Value& answer) { std::make_shared<AreaImperialViewModel>()->mappingEnter2(answer); }},
};

}  // namespace
