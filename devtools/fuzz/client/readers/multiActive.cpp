/*
 * Registers one multiActive reader, which runs mapEntered alone, with no other model call before
 * it.
 */
#include "readers.hpp"
#include "scene/active/multiActive/multiActiveViewModel.hpp"

namespace {

using multiActive::MultiActiveViewModel;

const Registered<AnswerReader> readers[] = {
    {"multiActive.mapEntered",
     [](const Value& answer) { std::make_shared<MultiActiveViewModel>()->mapEntered(answer); }},
};

}  // namespace
