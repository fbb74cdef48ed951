#include "readers.hpp"
#include "scene/active/findChouheung/findChouheungViewModel.hpp"

namespace {

using findChouheung::FindChouheungViewModel;

const Registered<AnswerReader> readers[] = {
    {"findChouheung.mappingEnter",
     [](const Value& answer) { std::make_shared<FindChouheungViewModel>()->mappingEnter(answer); }},
};

}  // namespace
