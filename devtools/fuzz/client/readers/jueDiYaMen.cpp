#include "readers.hpp"
#include "scene/active/jueDiYaMen/jueDiYaMenViewModel.hpp"

namespace {

using jueDiYaMen::JueDiYaMenViewModel;

const Registered<AnswerReader> readers[] = {
    {"jueDiYaMen.mappingEnter",
     [](const Value& answer) { std::make_shared<JueDiYaMenViewModel>()->mappingEnter(answer); }},
    {"jueDiYaMen.mappingEnter2",
     [](const Value& answer) { std::make_shared<JueDiYaMenViewModel>()->mappingEnter2(answer); }},
};

}  // namespace
