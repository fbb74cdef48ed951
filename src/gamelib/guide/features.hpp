#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gamelib/guide/guideStep.hpp"

namespace gHint {

namespace feature {
constexpr int matchmaker = 3, prison = 4, visits = 5, yamen = 6, feast = 7, academy = 11, inLaws = 12;
constexpr int cabinet = 15, capital = 16, clanHall = 17, sutra = 18;
}  // namespace feature

// A row of the client table `sceneUnlockConfig`.
struct Feature {
  enum class Condition { office = 1, campaign, servants, examinations, children, marriage, wives };

  int id = 0;
  std::string name, text;
  Condition cType{};
  int cNum = 0;
  bool containPrince = false;
  bool isOnMap = false;
  gGuide::Hole hole;
  std::optional<gGuide::Hole> themedHole;  // where one home theme moves the building
  int firstClear = 0;

  static Feature from(const Value& row);
  static const std::vector<Feature>& all();

  // Its switch is not off, and the player has come far enough.
  bool isAvailable() const;
};

}  // namespace gHint
