#include "readers.hpp"
#include "scene/active/yingtianAc/yingtianAcViewModel.hpp"

namespace {

using yingtianAc::YingtianAcViewModel;

const Registered<AnswerReader> readers[] = {
    {"yingtianAc.enterData",
     [](const Value& answer) { std::make_shared<YingtianAcViewModel>()->mappingEnterData(answer); }},
    {"yingtianAc.story",
     [](const Value& answer) { std::make_shared<YingtianAcViewModel>()->setStoryData(answer); }},
};

}  // namespace
