#pragma once

#include "scene/active/defendCity/config.hpp"
#include "scene/active/defendCity/pieces.hpp"

namespace defendCity {

// How far along the track a defence lies, counted in achievements: 1.5 is halfway from the first to the
// second.
double trackPosition(const std::vector<Achievement>& achievements, int64_t defence);

// The defence, and the bar on which it nears each achievement.
class AchievementTrack {
 public:
  AchievementTrack(Prefab board, const std::vector<Achievement>& achievements);

  void jumpTo(int64_t defence, int reachedCount) const;
  void animateTo(int64_t defence, int reachedCount) const;

 private:
  double percentOf(int64_t defence) const;
  std::vector<Node> tipsUpTo(int count) const;
  void follow(int64_t defence, int reachedCount) const;
  void updateArrows() const;

  const Prefab board_;
  const ScrollView track_;
  const std::vector<Achievement> achievements_;
  cui::Progress bar_;
  std::vector<Prefab> nodes_;
};

}  // namespace defendCity
