/*
 * Passes the dialog's searches and saved targets on to the scene's model, adapting the arguments.
 */
#include "scene/active/newAreaYamen/newAreaYamenViewBook.hpp"

namespace newAreaYamen {
void SceneVisitBook::reqEnemy(int64_t goalUserID, int64_t goalAreaType, yamen::SearchMode mode,
                              Callback done) {
  // The model takes a flag, so every mode other than `chase` counts as protect.
  model_->reqEnemy(goalUserID, goalAreaType, mode == yamen::SearchMode::chase, std::move(done));
}

std::vector<yamen::RecentTarget> SceneVisitBook::getStorageDataNumber(yamen::SearchMode mode) {
  return model_->getStorageDataNumber(mode);
}

void SceneVisitBook::saveStorageDataNumber(const yamen::RecentTarget& target, yamen::SearchMode mode) {
  // The target is split into fields because the model expects the mode between the name and the
  // area.
  model_->saveStorageDataNumber(target.userID, target.name, mode, target.areaType);
}

}  // namespace newAreaYamen
