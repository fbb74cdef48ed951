#pragma once

#include "scene/shared/allianceFight/slot.hpp"

// The lines of the battle log, apart from their drawing.
namespace allianceFight {

struct LogSides {
  std::string left, right;  // the alliances' names
  int64_t leftTotal = 0, rightTotal = 0;
  std::string txt;  // the variant's word for the battle
};

std::string positionName(int positionID);
// What a slot's report writes; empty when it writes nothing and takes no number.
std::string reportLine(const Slot& slot, Report phase, const LogSides& sides);
// The two lines that open the log, numbered from 1.
std::pair<std::string, std::string> headerLines(const LogSides& sides);
// The two that close it, numbered from `n`.
std::pair<std::string, std::string> closingLines(int n, bool isLeftWin, const LogSides& sides);

}  // namespace allianceFight
