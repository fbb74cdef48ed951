/*
 * Registers two yingtianAc readers: `enterData` splits a list into mapAnswers' two arguments,
 * while `story` hands its answer over whole.
 */
#include "readers.hpp"
#include "scene/active/yingtianAc/model/yingtianAcViewModel.hpp"

namespace {

using yingtianAc::YingtianAcViewModel;

const Registered<AnswerReader> readers[] = {
    {"yingtianAc.enterData",
     [](const Value& answer) { std::make_shared<YingtianAcViewModel>()->mapAnswers(answer[1], answer[2]); }},
    {"yingtianAc.story",
     [](const Value& answer) { std::make_shared<YingtianAcViewModel>()->setStoryData(answer); }},
};

}  // namespace
