/*
 * Exposes three chuHanBattle mappings, each run alone on a new model.
 */
#include "readers.hpp"
#include "scene/active/chuHanBattle/model/chuHanBattleViewModel.hpp"

namespace {

using chuHanBattle::ChuHanBattleViewModel;

// Inputs go by these names, not the methods': `enterData` runs mapEntered and `state` runs
// mapState.
const Registered<AnswerReader> readers[] = {
    {"chuHanBattle.enterData",
     [](const Value& answer) { std::make_shared<ChuHanBattleViewModel>()->mapEntered(answer); }},
    {"chuHanBattle.state",
     [](const Value& answer) { std::make_shared<ChuHanBattleViewModel>()->mapState(answer); }},
    {"chuHanBattle.mappWarList",
     [](const Value& answer) { std::make_shared<ChuHanBattleViewModel>()->mappWarList(answer); }},
};

}  // namespace
