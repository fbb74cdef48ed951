/*
 * Fits the single-servant event to the shared recruit screen. The theme, the cards and the recruit
 * type sent to the server all follow from `openType_`, which a successful `getIsOpen` sets.
 */
#pragma once

#include "scene/active/recruit/recruitModel.hpp"

namespace recruit {

// The single-servant recruit of big types 4, 6, 7, 14, 18 and 21: each record offers the servant that its
// `smallType` names.
class RecruitingViewModel : public RecruitEvent {
 public:
  std::vector<ActivityTime> getOpenAcctive(int bigType) const;
  bool getIsOpen(int bigType) const override;
  // One recruitable servant among the open records is enough; the dot goes out when each is
  // unlocked or too dear.
  bool getIsAddRed(int bigType) const;
  bool isShowOutSideRed(int which) const override { return getIsAddRed(which); }
  void reqRecruit(int servantID, int recruitType, Callback done) {
    reqSingleRecruit(servantID, recruitType, std::move(done));
  }

  std::optional<Theme> theme() const override { return themeOfType(openType_); }
  std::vector<RecruitCard> cards() const override;
  bool refusesAfterEnd() const override { return false; }
  bool blocksTouch() const override { return true; }
  void recruit(const RecruitCard& card, Callback done) override {
    reqRecruit(card.servantID, openType_, done);
  }
};

}  // namespace recruit
