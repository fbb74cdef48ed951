#include "readers.hpp"
#include "scene/active/chuHanBattle/chuHanBattleViewModel.hpp"

namespace {

using chuHanBattle::ChuHanBattleViewModel;

const Registered<AnswerReader> readers[] = {
    {"chuHanBattle.mappingEnter",
     [](const Value& answer) { std::make_shared<ChuHanBattleViewModel>()->mappingEnter(answer); }},
    {"chuHanBattle.mappingEnter2",
     [](const Value& answer) { std::make_shared<ChuHanBattleViewModel>()->mappingEnter2(answer); }},
    {"chuHanBattle.mappWarList",
     [](const Value& answer) { std::make_shared<ChuHanBattleViewModel>()->mappWarList(answer); }},
};

}  // namespace
