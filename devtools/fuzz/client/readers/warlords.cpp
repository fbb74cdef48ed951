#include "readers.hpp"
#include "scene/active/warlords/warlordsViewModel.hpp"

namespace {

using warlords::WarlordsViewModel;

const Registered<AnswerReader> readers[] = {
    {"warlords.mappingEnter",
     [](const Value& answer) { std::make_shared<WarlordsViewModel>()->mappingEnter(answer); }},
};

}  // namespace
