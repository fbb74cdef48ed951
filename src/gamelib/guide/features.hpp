#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gamelib/guide/guideStep.hpp"

namespace gHint {

// A row of the client table `sceneUnlockConfig`.
struct Feature {
  enum class Condition { office = 1, campaign, servants, examinations, children, marriage, wives };

  int id = 0;
  std::string name, text;
  Condition cType{};
  int cNum = 0;
  bool containPrince = false;
  gGuide::Hole hole;
  std::optional<gGuide::Hole> themedHole;  // where one home theme moves the building
  int firstClear = 0;

  static Feature from(const Value& row);
  static const std::vector<Feature>& all();

  // Its switch is not off, and the player has come far enough.
  bool isAvailable() const;
};

}  // namespace gHint
