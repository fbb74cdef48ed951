/*
 * Registers one findChouheung reader; the intact and the damaged answer each get a new model.
 */
#include "readers.hpp"
#include "scene/active/findChouheung/findChouheungViewModel.hpp"

namespace {

using findChouheung::FindChouheungViewModel;

const Registered<AnswerReader> readers[] = {
    {"findChouheung.mapEntered",
     [](const Value& answer) { std::make_shared<FindChouheungViewModel>()->mapEntered(answer); }},
};

}  // namespace
