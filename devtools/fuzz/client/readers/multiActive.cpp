#include "readers.hpp"
#include "scene/active/multiActive/multiActiveViewModel.hpp"

namespace {

using multiActive::MultiActiveViewModel;

const Registered<AnswerReader> readers[] = {
    {"multiActive.mappingEnter",
     [](const Value& answer) { std::make_shared<MultiActiveViewModel>()->mappingEnter(answer); }},
};

}  // namespace
