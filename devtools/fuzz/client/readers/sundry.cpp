/*
 * Registers one sundry reader, which runs mapEntered on a model made for the call.
 */
#include "readers.hpp"
#include "scene/active/sundry/sundryViewModel.hpp"

namespace {

using sundry::SundryViewModel;

const Registered<AnswerReader> readers[] = {
    {"sundry.mapEntered",
     [](const Value& answer) { std::make_shared<SundryViewModel>()->mapEntered(answer); }},
};

}  // namespace
