#pragma once

#include <optional>
#include <string>

namespace phaseStrip {

// Why the player may not enter an activity.
struct EntryLock {
  std::string reason;
  bool isOffice = false;
};

// Where the player record has a rank bound under that index, it alone decides.
std::optional<EntryLock> entryLock(int rankLimitIndex, int neededOffice);

}  // namespace phaseStrip
