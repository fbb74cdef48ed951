#include "scene/active/newAreaYamen/newAreaYamenViewBook.hpp"

namespace newAreaYamen {
namespace {

int listOf(yamen::SearchMode mode) { return mode == yamen::SearchMode::chase ? chaseList : protectList; }

}  // namespace

void SceneVisitBook::reqEnemy(int64_t goalUserID, int64_t goalAreaType, yamen::SearchMode mode,
                              Callback done) {
  model_->reqEnemy(goalUserID, goalAreaType, mode == yamen::SearchMode::chase, std::move(done));
}

std::optional<yamen::SearchTarget> SceneVisitBook::chaseInfo() const {
  const std::optional<FoundPlayer>& found = model_->area.chaseInfo;
  if (!found) return std::nullopt;
  return yamen::SearchTarget{found->name,     found->honorID,      found->figureID,    found->officeLv,
                             found->power,    found->servantCount, found->score,       found->place,
                             found->areaType, found->fashionID,    found->allianceName};
}

std::vector<yamen::RecentTarget> SceneVisitBook::getStorageDataNumber(yamen::SearchMode mode) {
  std::vector<yamen::RecentTarget> recent;
  for (const RecentPlayer& row : model_->getStorageDataNumber(listOf(mode)))
    recent.push_back({row.userID, row.name, row.areaType});
  return recent;
}

void SceneVisitBook::savaStorageDataNumber(const yamen::RecentTarget& target, yamen::SearchMode mode) {
  model_->savaStorageDataNumber(target.userID, target.name, listOf(mode), target.areaType);
}

}  // namespace newAreaYamen
