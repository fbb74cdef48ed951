#include "readers.hpp"
#include "scene/active/battleRank/battleRankViewModel.hpp"

namespace {

using battleRank::BattleRankViewModel;

const Registered<AnswerReader> readers[] = {
    {"battleRank.mappingEnter",
     [](const Value& answer) { std::make_shared<BattleRankViewModel>()->mappingEnter(answer); }},
};

}  // namespace
