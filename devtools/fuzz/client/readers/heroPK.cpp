#include "readers.hpp"
#include "scene/active/heroPK/heroPKViewModel.hpp"

namespace {

using heroPK::HeroPKViewModel;

const Registered<AnswerReader> readers[] = {
    {"heroPK.mappingEnter",
     [](const Value& answer) { std::make_shared<HeroPKViewModel>()->mappingEnter(answer); }},
    {"heroPK.mappingEnter2",
     [](const Value& answer) { std::make_shared<HeroPKViewModel>()->mappingEnter2(answer); }},
};

}  // namespace
