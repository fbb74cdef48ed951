/*
 * Registers one reader under rankRace, whose model class is named AtlistRankViewModel; it runs
 * mapEntered.
 */
#include "readers.hpp"
#include "scene/active/rankRace/raceModel.hpp"

namespace {

using rankRace::AtlistRankViewModel;

const Registered<AnswerReader> readers[] = {
    {"rankRace.mapEntered",
     [](const Value& answer) { std::make_shared<AtlistRankViewModel>()->mapEntered(answer); }},
};

}  // namespace
