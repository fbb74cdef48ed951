#include "readers.hpp"
#include "scene/active/specialFunds/specialFundsViewModel.hpp"

namespace {

using specialFunds::SpecialFundsViewModel;

const Registered<AnswerReader> readers[] = {
    {"specialFunds.mappingEnter",
     [](const Value& answer) { std::make_shared<SpecialFundsViewModel>()->mappingEnter(answer); }},
};

}  // namespace
