/*
 * Registers one raiseArmy reader, which needs two steps on the same model.
 */
#include "readers.hpp"
#include "scene/active/raiseArmy/model/raiseArmyViewModel.hpp"

namespace {

using raiseArmy::RaiseArmyViewModel;

const Registered<AnswerReader> readers[] = {
    {"raiseArmy.enter",
     [](const Value& answer) {
       const auto model = std::make_shared<RaiseArmyViewModel>();
       // The base configuration comes first, so mapInit finds it in place.
       model->initBaseConfig(240);
       model->mapInit(answer);
     }},
};

}  // namespace
