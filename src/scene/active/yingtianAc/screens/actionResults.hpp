#pragma once

#include "scene/active/yingtianAc/screens/academy.hpp"

namespace yingtianAc {

enum class Interlude { outing = 1, lecture = 2, recruitment = 3 };
// A full-screen picture that takes every tap for 2.5 s, then `done`.
void showInterlude(const Academy& academy, Interlude kind, Callback done);

enum class ResultKind { outing = 1, lecture = 2, dispatch = 3 };
struct ResultOptions {
  ResultKind kind = ResultKind::outing;
  std::optional<int64_t> learning;  // the model's `totalKnow` when not given
  Awards awards;
  Callback onComplete;
};
// The gains of a lesson or a dispatch. The students' gains still queued are applied as it opens, so that a
// tap before the last row loses nothing.
void showResult(const Academy& academy, const ResultOptions& options);

// The students a cottage upgrade brought.
void showRecruits(const Academy& academy);

// "+5" in green, or "-3" in red.
std::string signedAmount(int64_t amount);

}  // namespace yingtianAc
