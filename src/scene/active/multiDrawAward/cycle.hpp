#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/award.hpp"

namespace multiDraw {

struct DrawConfig {
  int activeID = 0;
  std::string activityUrl;
  int64_t activityVer = 0;
  Awards costDetail;  // by the number of the draw within a cycle; prop id and amount
  bool isShowTxt = false;
  std::string showTxt;

  static DrawConfig from(const Value& row);
  // The cost of draw `number` (1 for a cycle's first); past the list's end, its last entry.
  std::optional<Award> costOf(int64_t number) const;
  // Whether every draw costs the same amount.
  bool isUnchanged() const;
};

// What the server sends of a cycle.
struct Cycle {
  int64_t draws = 0;       // made in this cycle
  int layer = 0;           // the current one; 1 is the top
  std::vector<int> flags;  // of the current layer's positions: 1 taken

  static Cycle from(const Value& info);
};

// The position, from 1, of the first flag that differs from `before`.
std::optional<int> awardLocation(const std::vector<int>& before, const std::vector<int>& after);
// The zeros of `after` up to and including that position: the won prize's index among those left free.
std::optional<int> lightLocation(const std::vector<int>& before, const std::vector<int>& after);

}  // namespace multiDraw
