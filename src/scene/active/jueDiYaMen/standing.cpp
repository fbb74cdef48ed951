/*
 * Derives yes/no answers about the player's and the activity's standing from the model at each
 * call, and keeps no state itself.
 */
#include "scene/active/jueDiYaMen/standing.hpp"

namespace jueDiYaMen {

// A player without a rank record counts as not out.
bool isOwnOut(const JueDiYaMenViewModel& model) {
  return model.myPerRankInfo && model.myPerRankInfo->state == RowState::out;
}

bool isQuiet(JueDiYaMenViewModel& model) {
  const Daily daily = model.getTimeStatus2().state;
  return model.getWeedNumTime().phase == Phase::settling || daily == Daily::before ||
         daily == Daily::closed || daily == Daily::notStarted;
}

bool isSettlingEnd(const JueDiYaMenViewModel& model) {
  const std::optional<ActivityTime>& time = model.activeTimeConfig;
  return time && time->phase(ActivityTime::settledThroughEnd) == ActivityTime::Phase::settling;
}

}  // namespace jueDiYaMen
