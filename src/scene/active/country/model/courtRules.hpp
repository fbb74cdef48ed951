#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "scene/active/country/model/countryViewModel.hpp"

namespace country {

// One regain step at `now`: the text the issue count shows, empty when it keeps its text.
std::string regainStep(EdictCounter& counter, int64_t now);

// The step a slider value picks: the track is shared out among all the steps, so every step can be reached.
int sliderStep(double value, size_t steps);

// An answer as the news board, progress panel and offline report write it; `amount` the text after "+".
struct AnswerLine {
  std::string text;
  bool isRefusal = false;
};
AnswerLine answerLine(const AnswerRow& row, int kind, const std::string& amount);

}  // namespace country
