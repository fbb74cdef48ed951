#pragma once

#include <memory>

#include "cUI/bindings.hpp"
#include "cUI/prefab.hpp"
#include "scene/active/recruit/recruitModel.hpp"

namespace recruit {

// One card of a recruit screen, read afresh from the player record when it is built.
struct CardView {
  Prefab root;
  double height = 0;
  int64_t held = 0, needed = 0;  // of the token, as the card shows them
  std::shared_ptr<int64_t> now;  // the time its count-down shows

  static CardView build(const Theme& theme, const RecruitCard& card);
  // The count-down, or "活动已结束" from `aEnd`.
  void update(int64_t now) const;
  // The button and count make way for the stamp.
  void stamp(Callback landed) const;

 private:
  static cui::Bindings bindings(const Theme& theme, const RecruitCard& card, const CardView& view);
};

}  // namespace recruit
