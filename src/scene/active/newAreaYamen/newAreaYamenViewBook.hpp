/*
 * Adapts the scene's model to the interface that the shared visits dialog works with. It holds no
 * data of its own: each call goes straight to the model, so the dialog sees the current lists.
 */
#pragma once

#include "scene/active/newAreaYamen/newAreaYamenViewModel.hpp"
#include "scene/shared/yamen/visits/visitBook.hpp"

namespace newAreaYamen {

// The scene's visit lists and number search, for the shared visits dialog.
class SceneVisitBook : public yamen::VisitBook {
 public:
  // Shares ownership, so the model lives at least as long as the book does.
  explicit SceneVisitBook(std::shared_ptr<NewAreaYamenViewModel> model) : model_(std::move(model)) {}

  // Returns a reference into the model after sorting there, so a later change of the model's list
  // shows through it.
  const std::vector<yamen::DefendRow>& getDefendListTimes() override { return model_->getDefendListTimes(); }
  const std::vector<yamen::EnemyRow>& getEnemyListTimes() override { return model_->getEnemyListTimes(); }
  std::string getVisitTime(int64_t time) const override { return model_->getVisitTime(time); }
  bool isAllianceYamen() const override { return model_->isAllianceYamen(); }
  // Returned by value, unlike the visit lists above.
  std::vector<int64_t> areaList() const override { return model_->area.areaList; }
  // The server picker is left out in a two-area contest.
  bool showsServerPicker() const override { return !model_->isTwoArea(); }
  void reqEnemy(int64_t goalUserID, int64_t goalAreaType, yamen::SearchMode mode, Callback done) override;
  std::optional<yamen::SearchTarget> chaseInfo() const override { return model_->area.chaseInfo; }
  std::vector<yamen::RecentTarget> getStorageDataNumber(yamen::SearchMode mode) override;
  void saveStorageDataNumber(const yamen::RecentTarget& target, yamen::SearchMode mode) override;

 private:
  std::shared_ptr<NewAreaYamenViewModel> model_;
};

}  // namespace newAreaYamen
