/*
 * Registers mahjong's entry and team answers; the team is mapped on a new model that has mapped no
 * entry.
 */
#include "readers.hpp"
#include "scene/active/mahjong/mahjongViewModel.hpp"

namespace {

using mahjong::MahjongViewModel;

const Registered<AnswerReader> readers[] = {
    {"mahjong.enter", [](const Value& answer) { std::make_shared<MahjongViewModel>()->mapEntered(answer); }},
    {"mahjong.team", [](const Value& answer) { std::make_shared<MahjongViewModel>()->mapTeam(answer); }},
};

}  // namespace
