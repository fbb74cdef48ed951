/*
 * Registers one specialFunds reader; an answer is mapped once per new model, never over another.
 */
#include "readers.hpp"
#include "scene/active/specialFunds/specialFundsViewModel.hpp"

namespace {

using specialFunds::SpecialFundsViewModel;

const Registered<AnswerReader> readers[] = {
    {"specialFunds.mapEntered",
     [](const Value& answer) { std::make_shared<SpecialFundsViewModel>()->mapEntered(answer); }},
};

}  // namespace
