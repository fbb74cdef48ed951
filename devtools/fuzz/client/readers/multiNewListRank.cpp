#include "readers.hpp"
#include "scene/active/multiNewListRank/multiNewListRankViewModel.hpp"

namespace {

const Registered<AnswerReader> readers[] = {
    {"multiNewListRank.mappingEnter",
     [](const Value& answer) { std::make_shared<MultiNewListRankViewModel>()->mappingEnter(answer); }},
};

}  // namespace
