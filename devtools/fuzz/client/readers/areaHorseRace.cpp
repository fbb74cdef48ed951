/*
 * Feeds fuzzed answers to four areaHorseRace mappings, each under its own name. A new view model
 * is made for each call, so the damaged copy of an answer is not mapped over the intact one's
 * model.
 */
#include "readers.hpp"
#include "scene/active/areaHorseRace/areaHorseRaceViewModel.hpp"

namespace {

using areaHorseRace::AreaHorseRaceViewModel;

const Registered<AnswerReader> readers[] = {
    {"areaHorseRace.mapEntry",
     [](const Value& answer) { std::make_shared<AreaHorseRaceViewModel>()->mapEntry(answer); }},
    {"areaHorseRace.mapSettings",
     [](const Value& answer) { std::make_shared<AreaHorseRaceViewModel>()->mapSettings(answer); }},
    {"areaHorseRace.mapConfiguration",
     [](const Value& answer) { std::make_shared<AreaHorseRaceViewModel>()->mapConfiguration(answer); }},
    {"areaHorseRace.mapEntered",
     [](const Value& answer) { std::make_shared<AreaHorseRaceViewModel>()->mapEntered(answer); }},
};

}  // namespace
