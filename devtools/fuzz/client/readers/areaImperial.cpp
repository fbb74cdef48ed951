#include "readers.hpp"
#include "scene/active/areaImperial/areaImperialViewModel.hpp"

namespace {

using areaImperial::AreaImperialViewModel;

const Registered<AnswerReader> readers[] = {
    {"areaImperial.mapEntry",
     [](const Value& answer) { std::make_shared<AreaImperialViewModel>()->mapEntry(answer); }},
    {"areaImperial.mapDigStatus",
     [](const Value& answer) { std::make_shared<AreaImperialViewModel>()->mapDigStatus(answer); }},
};

}  // namespace
