#include "readers.hpp"
#include "scene/active/unionClash/unionClashViewModel.hpp"

namespace {

using unionClash::UnionClashViewModel;

const Registered<AnswerReader> readers[] = {
    {"unionClash.mappingEnter",
     [](const Value& answer) { std::make_shared<UnionClashViewModel>()->mappingEnter(answer); }},
};

}  // namespace
