#include "readers.hpp"
#include "scene/active/multiDrawAward/multiDrawAwardViewModel.hpp"

namespace {

using multiDraw::MultiDrawAwardViewModel;

const Registered<AnswerReader> readers[] = {
    {"multiDrawAward.mappingEnter",
     [](const Value& answer) { std::make_shared<MultiDrawAwardViewModel>()->mappingEnter(answer); }},
};

}  // namespace
