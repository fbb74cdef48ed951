#pragma once

#include <string>

#include "scene/active/chuHanBattle/rules.hpp"

namespace chuHanBattle {

// The two lines of a countdown strip: what the phase is, and its countdown as a pattern of the time left.
struct PhaseText {
  std::string line;
  std::string countdown;  // "{1}" takes the time left

  std::string countdownAt(int64_t secondsLeft) const;
};

PhaseText phaseText(const PhaseResult& phase, int64_t now);

}  // namespace chuHanBattle
