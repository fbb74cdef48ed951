/*
 * Registers one multiNewListRank reader, which maps the answer into a model made for that call.
 */
#include "readers.hpp"
#include "scene/active/multiNewListRank/multiNewListRankViewModel.hpp"

namespace {

const Registered<AnswerReader> readers[] = {
    {"multiNewListRank.mapEntered",
     [](const Value& answer) { std::make_shared<MultiNewListRankViewModel>()->mapEntered(answer); }},
};

}  // namespace
