#pragma once

#include <memory>
#include <string>

#include "platform/display/node.hpp"
#include "scene/active/heroPK/model/heroPKViewModel.hpp"

namespace heroPK {

struct ReplayParams {
  std::string myName;
  int64_t myArea = 0;
  std::string enemyName;  // empty: the opponent shows no player label
  int64_t enemyArea = 0;
  int reViewResult = 1;  // 1 won, 2 lost, 3 a bye
  RaceType raceType = RaceType::qualifier;
};

// The match in the model's replay data, fought again bout by bout over the screen; gone with its result box.
Node showReplay(Node parent, const std::shared_ptr<HeroPKViewModel>& model, const ReplayParams& params);

}  // namespace heroPK
