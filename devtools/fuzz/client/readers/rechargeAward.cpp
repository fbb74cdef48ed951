/*
 * Registers one rechargeAward reader, whose temporary pointer keeps the new model alive while
 * mapEntered runs.
 */
#include "readers.hpp"
#include "scene/active/rechargeAward/rechargeAwardViewModel.hpp"

namespace {

using rechargeAward::RechargeAwardViewModel;

const Registered<AnswerReader> readers[] = {
    {"rechargeAward.mapEntered",
     [](const Value& answer) { std::make_shared<RechargeAwardViewModel>()->mapEntered(answer); }},
};

}  // namespace
