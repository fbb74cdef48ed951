#include "readers.hpp"
#include "scene/active/welfareHub/activeViewModel.hpp"

namespace {

using welfareHub::ActiveViewModel;

const Registered<AnswerReader> readers[] = {
    {"welfareHub.mappingEnter",
     [](const Value& answer) { std::make_shared<ActiveViewModel>()->mappingEnter(answer); }},
};

}  // namespace
