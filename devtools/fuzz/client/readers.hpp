#pragma once

#include "util/registry.hpp"
#include "util/value.hpp"

// What reads an activity's answers, fed any answer at all. Each activity registers its own in a file of
// `readers/`, by a name that the seeds begin with:
//   const Registered<AnswerReader> readers[] = {{"raiseArmy.enter", [](const Value& answer) { ... }}};
using AnswerReader = void (*)(const Value& answer);
