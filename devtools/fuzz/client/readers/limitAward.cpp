#include "readers.hpp"
#include "scene/active/limitAward/limitAwardViewModel.hpp"

namespace {

using limitAward::LimitAwardViewModel;

const Registered<AnswerReader> readers[] = {
    {"limitAward.mappingEnter",
     [](const Value& answer) { std::make_shared<LimitAwardViewModel>()->mappingEnter(answer); }},
};

}  // namespace
