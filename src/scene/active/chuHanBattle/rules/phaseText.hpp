#pragma once

#include <string>

#include "scene/active/chuHanBattle/rules/rules.hpp"

namespace chuHanBattle {

// The two lines of a countdown strip: what the phase is, and its countdown as a pattern of the time left.
struct PhaseText {
  std::string line;
  std::string countdown;  // "{1}" takes the time left

  std::string countdownAt(int64_t secondsLeft) const;
};

PhaseText phaseText(const PhaseResult& phase, int64_t now);

// "03月06日09点~03月09日22点": from the preview to the end of play as the record sets it, whatever a win
// changed.
std::string playDates(const ActivityTime& run);

}  // namespace chuHanBattle
