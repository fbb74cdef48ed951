/*
 * Fills in the parts of the visits dialog that need the clock, the own area or the player's
 * standing in the contest. A refusal is a text to show, and an empty one means there is no
 * objection.
 */
#include "scene/active/jueDiYaMen/visitBook.hpp"

#include "data/runtimeData.hpp"
#include "scene/active/jueDiYaMen/standing.hpp"
#include "tools/timelib.hpp"

namespace jueDiYaMen {
std::string SceneVisitBook::getVisitTime(int64_t time) const { return timelib::getTimePass(time); }

std::vector<int64_t> SceneVisitBook::areaList() const { return {runtimeData::data().areaType}; }

std::string SceneVisitBook::refusesSearch(int64_t goalUserID) const {
  return model_->getIsTaoTai({runtimeData::data().areaType, goalUserID}) == 0 ? "查找人已被淘汰" : "";
}

// The end of the activity is tested first, so it hides the player's own elimination.
std::string SceneVisitBook::refusesChase() const {
  if (model_->getWeedNumTime().phase == Phase::over) return "活动时间已结束";
  return isOwnOut(*model_) ? "大人已在比赛中被淘汰" : "";
}

// Looks the enemy up in the row's own area.
bool SceneVisitBook::canRevenge(const yamen::EnemyRow& row) const {
  return !isOwnOut(*model_) && model_->getWeedNumTime().phase != Phase::over &&
         model_->getIsTaoTai({row.areaType, row.userID}) != 0;
}

}  // namespace jueDiYaMen
