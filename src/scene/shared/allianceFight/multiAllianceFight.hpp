#pragma once

#include <memory>
#include <string>

#include "platform/display/node.hpp"
#include "scene/shared/allianceFight/model.hpp"

// The one binding of the shared alliance battle playback: the model of the war on screen, the group that
// the replay's cover goes into and the display variant. The last `init` wins.
namespace multiAllianceFight {

enum class Variant : int { points = 1, tournament = 2, territoryWar = 3 };

struct Labels {
  std::string txt;       // fills the "{1}" of the playback's messages
  std::string txtTotal;  // the result box's total
  int streakLimit = 5;   // 0: the model's `comboBase`
  std::string title;     // the screen's title picture
  double titleRaise = 0;
  std::string music;  // after closing
};

struct Options {
  std::shared_ptr<allianceFight::Model> model;
  Node gPar;  // the stage when absent
  Variant activeType = Variant::points;
};

void init(Options options);

// Null before the first `init`.
allianceFight::Model* model();
// The bound group while it exists, else the stage.
Node parent();
Variant variant();
const Labels& tStr(Variant variant);
const Labels& labels();
// The normal streak limit of the bound variant.
int streakLimit();

}  // namespace multiAllianceFight
