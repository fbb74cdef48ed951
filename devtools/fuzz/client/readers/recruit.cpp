#include "readers.hpp"
#include "scene/active/recruit/recruitRules.hpp"
#include "scene/active/recruit/themes.hpp"

namespace {

using namespace recruit;

// The events' configuration rows, as the server sends them.
const Registered<AnswerReader> readers[] = {
    {"recruit.rows",
     [](const Value& answer) {
       for (const Value& row : answer) RecruitRow::from(row);
     }},
    {"recruit.themes",
     [](const Value& answer) {
       for (const Value& row : answer) Theme::from(row);
     }},
};

}  // namespace
