/*
 * Covers two costume view models, one for cloth and one for head; both call mapEntered, so the
 * registered name decides which reads the answer.
 */
#include "readers.hpp"
#include "scene/active/costume/costumeViewModel.hpp"

namespace {

using namespace costume;

const Registered<AnswerReader> readers[] = {
    {"costume.cloth",
     [](const Value& answer) { std::make_shared<ClothChangeViewModel>()->mapEntered(answer); }},
    {"costume.head",
     [](const Value& answer) { std::make_shared<HeadChangeViewModel>()->mapEntered(answer); }},
};

}  // namespace
