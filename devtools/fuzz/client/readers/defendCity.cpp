#include "readers.hpp"
#include "scene/active/defendCity/defendCityViewModel.hpp"

namespace {

using defendCity::DefendCityViewModel;

const Registered<AnswerReader> readers[] = {
    {"defendCity.mapEntry",
     [](const Value& answer) { std::make_shared<DefendCityViewModel>()->mapEntry(answer, answer); }},
};

}  // namespace
