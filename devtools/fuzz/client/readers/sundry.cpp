#include "readers.hpp"
#include "scene/active/sundry/sundryViewModel.hpp"

namespace {

using sundry::SundryViewModel;

const Registered<AnswerReader> readers[] = {
    {"sundry.mappingEnter",
     [](const Value& answer) { std::make_shared<SundryViewModel>()->mappingEnter(answer); }},
};

}  // namespace
