/*
 * Registers one limitAward reader, which hands the whole answer to mapEntered on a new model.
 */
#include "readers.hpp"
#include "scene/active/limitAward/limitAwardViewModel.hpp"

namespace {

using limitAward::LimitAwardViewModel;

const Registered<AnswerReader> readers[] = {
    {"limitAward.mapEntered",
     [](const Value& answer) { std::make_shared<LimitAwardViewModel>()->mapEntered(answer); }},
};

}  // namespace
