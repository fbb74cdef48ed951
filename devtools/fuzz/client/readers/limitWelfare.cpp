#include "readers.hpp"
#include "scene/active/limitWelfare/limitWelfareViewModel.hpp"

namespace {

using limitWelfare::LimitWelfareViewModel;

const Registered<AnswerReader> readers[] = {
    {"limitWelfare.mappingEnter",
     [](const Value& answer) { std::make_shared<LimitWelfareViewModel>()->mappingEnter(answer); }},
};

}  // namespace
