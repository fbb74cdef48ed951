#pragma once

#include <memory>
#include <string>

#include "platform/display/node.hpp"
#include "scene/shared/allianceFight/model.hpp"

// The war that the shared alliance battle playback shows, as the screen that opens it hands it over.
namespace allianceFight {

enum class Variant : int { points = 1, tournament = 2, territoryWar = 3 };

struct Labels {
  std::string txt;       // fills the "{1}" of the playback's messages
  std::string txtTotal;  // the result box's total
  int streakLimit = 5;   // 0: the model's `comboBase`
  std::string title;     // the screen's title picture
  double titleRaise = 0;
  std::string music;  // after closing
};

const Labels& tStr(Variant variant);

// The model of the war on screen, the group that the replay's cover goes into and the display variant.
struct War {
  std::shared_ptr<const allianceFight::Model> model;
  Node gPar;  // the stage when absent
  Variant activeType = Variant::points;

  Node parent() const;
  const Labels& labels() const { return tStr(activeType); }
  // The normal streak limit of the variant.
  int streakLimit() const;
};

}  // namespace allianceFight
