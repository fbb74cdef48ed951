/*
 * Adapts the activity's model to the shared visits dialog and adds what is peculiar to the
 * contest: refusals, the revenge check and the wording. The data stays in the model, and this
 * class only passes calls on or judges from it. The checks read the model at each call, so their
 * answers can change while the dialog is open.
 */
#pragma once

#include <memory>

#include "scene/active/jueDiYaMen/jueDiYaMenViewModel.hpp"
#include "scene/active/jueDiYaMen/sceneHooks.hpp"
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
  // Only the user ID reaches the model; the second number and the search mode have no effect.
  void reqEnemy(int64_t goalUserID, int64_t, yamen::SearchMode, Callback done) override {
    model_->reqEnemy(goalUserID, std::move(done));
  }
  std::optional<yamen::SearchTarget> chaseInfo() const override { return model_->chaseInfo; }
  // Reading and saving both ignore the mode, so a target saved under one mode shows under the
  // others.
  std::vector<yamen::RecentTarget> getStorageDataNumber(yamen::SearchMode) override {
    return model_->getStorageDataNumber();
  }
  void savaStorageDataNumber(const yamen::RecentTarget& target, yamen::SearchMode) override {
    model_->savaStorageDataNumber(target.userID, target.name);
  }
  std::string refusesSearch(int64_t goalUserID) const override;
  std::string refusesChase() const override;
  bool canRevenge(const yamen::EnemyRow& row) const override;
  yamen::VisitWording wording() const override {
    return {.hasProtect = false,
            .isByNumber = true,
            .defenceNote = "*来访消息为全联盟成员共享",
            .chaseNote = "*被追捕者将被扣除双倍分数",
            .gainKey = "createVisit_4",
            .lossKey = "createVisit_5"};
  }

 private:
  Model model_;
};

}  // namespace jueDiYaMen
