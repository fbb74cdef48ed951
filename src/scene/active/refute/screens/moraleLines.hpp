#pragma once

#include <string_view>
#include <vector>

#include "cUI/prefab.hpp"
#include "scene/active/refute/model/refuteViewModel.hpp"

namespace refute {

// The morale of each kind, a line of `builder` each, `step` (a named number of the map's layout) apart in
// `box`. They are written again by `update()`, once the morale dialog has closed, not while it is open.
class MoraleLines {
 public:
  MoraleLines(const RefuteViewModel& model, Node box, std::string_view builder, std::string_view step);
  void update() const;

 private:
  std::vector<Prefab> lines_;
};

}  // namespace refute
