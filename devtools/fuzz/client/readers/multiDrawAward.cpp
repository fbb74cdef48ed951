/*
 * Registers one reader under multiDrawAward, the name inputs must use, though its model's
 * namespace is multiDraw.
 */
#include "readers.hpp"
#include "scene/active/multiDrawAward/multiDrawAwardViewModel.hpp"

namespace {

using multiDraw::MultiDrawAwardViewModel;

const Registered<AnswerReader> readers[] = {
    {"multiDrawAward.mapEntered",
     [](const Value& answer) { std::make_shared<MultiDrawAwardViewModel>()->mapEntered(answer); }},
};

}  // namespace
