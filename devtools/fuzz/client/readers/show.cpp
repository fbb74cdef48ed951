#include "readers.hpp"
#include "scene/active/show/showViewModel.hpp"

namespace {

using show::ShowViewModel;

const Registered<AnswerReader> readers[] = {
    {"show.enterData",
     [](const Value& answer) { std::make_shared<ShowViewModel>()->mappingEnterData(answer); }},
};

}  // namespace
