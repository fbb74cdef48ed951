#pragma once

#include <array>
#include <cstddef>
#include <string>

// What tells one release of an activity from another, where one screen and one model serve them all. `Op`
// numbers the activity's requests, up to its `opCount`; `Own` holds whatever else only that activity varies.
template <class Op, class Own>
struct Release {
  int activeType = 0;
  const char* scene = "";
  std::array<const char*, size_t(Op::opCount)> codes{};  // by `Op`; empty where a release has no such request
  // The player is named by `userID`, not by the channel's `guid`.
  bool isByUserID = false;
  Own own{};

  std::string code(Op operation) const { return codes[size_t(operation)]; }
};
