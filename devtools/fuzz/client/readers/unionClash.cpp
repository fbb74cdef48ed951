/*
 * Registers one unionClash reader, which passes the answer unsplit to mapEntered on a new model.
 */
#include "readers.hpp"
#include "scene/active/unionClash/model/unionClashViewModel.hpp"

namespace {

using unionClash::UnionClashViewModel;

const Registered<AnswerReader> readers[] = {
    {"unionClash.mapEntered",
     [](const Value& answer) { std::make_shared<UnionClashViewModel>()->mapEntered(answer); }},
};

}  // namespace
