#pragma once

#include <cstdint>

#include "util/value.hpp"

namespace raiseArmy {

// Whether the intro story of a theme's run has been shown: {the run's start, 0 or 1}.
struct PlotMark {
  int64_t start = 0;
  bool isShown = false;
  static PlotMark from(const Value& cells) { return {cells[1].integer(), cells[2].asInt() == 1}; }
  Value toValue() const { return Value::list({start, isShown ? 1 : 0}); }
};

// Once per run of a theme, and only for a participant. Brings the mark up to the run and sets it when due.
bool takePlot(PlotMark& mark, int64_t aStart, bool isParticipant);

}  // namespace raiseArmy
