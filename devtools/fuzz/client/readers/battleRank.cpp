/*
 * Registers one battleRank reader, which runs mapEntered on a new model for each answer.
 */
#include "readers.hpp"
#include "scene/active/battleRank/battleRankViewModel.hpp"

namespace {

using battleRank::BattleRankViewModel;

const Registered<AnswerReader> readers[] = {
    {"battleRank.mapEntered",
     [](const Value& answer) { std::make_shared<BattleRankViewModel>()->mapEntered(answer); }},
};

}  // namespace
