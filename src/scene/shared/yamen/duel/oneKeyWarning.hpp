#pragma once

#include <string>
#include <vector>

// Whether the one-key fight warns before it is sent, and with which lines.
namespace yamen::duel {

struct WarningLine {
  std::string text;     // numbered
  bool isDone = false;  // green, else red
};

// Empty: send at once.
std::vector<WarningLine> oneKeyWarning(int beaten, int chosenLevel, int buyLevel);

}  // namespace yamen::duel
