/*
 * Adapts the activity's model to the shared visits dialog, so that the dialog can list defences
 * and enemies, chase a player and keep recent targets without knowing this activity. Lists, chases
 * and history calls go straight to `model_`, and the model keeps that data, not this class.
 */
#pragma once

#include <memory>

#include "scene/active/jueDiYaMen/model/jueDiYaMenViewModel.hpp"
#include "scene/active/jueDiYaMen/screens/stage.hpp"
#include "scene/shared/yamen/visits/visitBook.hpp"

namespace jueDiYaMen {

// The own alliance's defence records, the player's enemies and the chase, for the shared visits dialog. A
// chase searches the own server only.
class SceneVisitBook : public yamen::VisitBook {
 public:
  explicit SceneVisitBook(Model model) : model_(std::move(model)) {}

  const std::vector<yamen::DefendRow>& getDefendListTimes() override { return model_->getDefendListTimes(); }
  const std::vector<yamen::EnemyRow>& getEnemyListTimes() override { return model_->getEnemyListTimes(); }
  std::string getVisitTime(int64_t time) const override;
  bool isAllianceYamen() const override { return true; }
  std::vector<int64_t> areaList() const override;
  bool showsServerPicker() const override { return false; }
  // The second number and the search mode are dropped: the model is asked by user ID alone.
  void reqEnemy(int64_t goalUserID, int64_t, yamen::SearchMode, Callback done) override {
    model_->reqEnemy(goalUserID, std::move(done));
  }
  std::optional<yamen::SearchTarget> chaseInfo() const override { return model_->chaseInfo; }
  // The mode is ignored here and in the save below, so both use one history.
  std::vector<yamen::RecentTarget> getStorageDataNumber(yamen::SearchMode) override {
    return model_->getStorageDataNumber();
  }
  // Of the target only the ID and name are handed on.
  void saveStorageDataNumber(const yamen::RecentTarget& target, yamen::SearchMode) override {
    model_->saveStorageDataNumber(target.userID, target.name);
  }
  yamen::VisitLook look() const override;
  const Model& model() const { return model_; }

 private:
  Model model_;
};

}  // namespace jueDiYaMen
