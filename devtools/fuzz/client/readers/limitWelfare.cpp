/*
 * Registers one limitWelfare reader; its model is made for the call and not reused.
 */
#include "readers.hpp"
#include "scene/active/limitWelfare/limitWelfareViewModel.hpp"

namespace {

using limitWelfare::LimitWelfareViewModel;

const Registered<AnswerReader> readers[] = {
    {"limitWelfare.mapEntered",
     [](const Value& answer) { std::make_shared<LimitWelfareViewModel>()->mapEntered(answer); }},
};

}  // namespace
