#include "readers.hpp"
#include "scene/active/areaRootDemon/areaRootDemonViewModel.hpp"

namespace {

using areaRootDemon::AreaRootDemonViewModel;

const Registered<AnswerReader> readers[] = {
    {"areaRootDemon.mappingEnter",
     [](const Value& answer) { std::make_shared<AreaRootDemonViewModel>()->mappingEnter(answer); }},
    {"areaRootDemon.mappingEnter2",
     [](const Value& answer) { std::make_shared<AreaRootDemonViewModel>()->mappingEnter2(answer); }},
};

}  // namespace
