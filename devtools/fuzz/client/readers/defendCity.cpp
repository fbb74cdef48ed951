/*
 * Registers one defendCity reader, which passes the same answer as both arguments of mapAnswers.
 */
#include "readers.hpp"
#include "scene/active/defendCity/defendCityViewModel.hpp"

namespace {

using defendCity::DefendCityViewModel;

const Registered<AnswerReader> readers[] = {
    {"defendCity.mapAnswers",
     [](const Value& answer) { std::make_shared<DefendCityViewModel>()->mapAnswers(answer, answer); }},
};

}  // namespace
