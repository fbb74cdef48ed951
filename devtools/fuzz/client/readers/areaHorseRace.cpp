#include "readers.hpp"
#include "scene/active/areaHorseRace/areaHorseRaceViewModel.hpp"

namespace {

using areaHorseRace::AreaHorseRaceViewModel;

const Registered<AnswerReader> readers[] = {
    {"areaHorseRace.mappingEnter",
     [](const Value& answer) { std::make_shared<AreaHorseRaceViewModel>()->mappingEnter(answer); }},
    {"areaHorseRace.mappingEnter2",
     [](const Value& answer) { std::make_shared<AreaHorseRaceViewModel>()->mappingEnter2(answer); }},
    {"areaHorseRace.mappingEnter3",
     [](const Value& answer) { std::make_shared<AreaHorseRaceViewModel>()->mappingEnter3(answer); }},
    {"areaHorseRace.mappingEnterData",
     [](const Value& answer) { std::make_shared<AreaHorseRaceViewModel>()->mappingEnterData(answer); }},
};

}  // namespace
