#pragma once

#include "scene/active/defendCity/achievementTrack.hpp"
#include "scene/active/defendCity/token.hpp"

namespace defendCity {

// The city, and the playback of a patrol on it. The model already holds the outcome: this only shows it.
class Board {
 public:
  Board(Prefab root, DefendCityViewModel& model);

  // Nothing on the board can be touched until `done`.
  void play(const std::vector<Step>& steps, bool isOneKey, Callback done);
  bool isIdle() const { return !shield_; }

 private:
  void refreshEventIcons() const { ring_.showEvents(model_.events, model_.config); }
  void addStep(Sequence& show, const Step& step, Millis pace) const;
  void addAllTop(Sequence& show, const Step& step) const;
  void addLanding(Sequence& show, const Step& step) const;
  void addEvent(Sequence& show, const Step& step) const;
  void addAchievements(Sequence& show, const Milestone& milestone) const;
  void finish() const;

  const Prefab root_;
  DefendCityViewModel& model_;
  const WallRing ring_;
  const Token token_;
  const AchievementTrack track_;
  Node shield_;
};

}  // namespace defendCity
