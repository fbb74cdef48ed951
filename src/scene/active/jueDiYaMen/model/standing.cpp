#include "scene/active/jueDiYaMen/model/standing.hpp"

namespace jueDiYaMen {

bool isOwnOut(const JueDiYaMenViewModel& model) {
  return model.myPerRankInfo && model.myPerRankInfo->state == RowState::out;
}

bool isQuiet(JueDiYaMenViewModel& model) {
  const Daily daily = model.getDailyStatus().state;
  return model.getWeedNumTime().phase == Phase::settling || daily == Daily::before ||
         daily == Daily::closed || daily == Daily::notStarted;
}

bool isSettlingEnd(const JueDiYaMenViewModel& model) {
  // Past the end of claiming too, where the clock has ended the run.
  const std::optional<ActivityTime>& time = model.activeTimeConfig;
  return time && time->isSettling(ActivityTime::settledThroughEnd);
}

}  // namespace jueDiYaMen
