#pragma once

#include "scene/active/recruit/recruitModel.hpp"

namespace recruit {

// The group recruit: record n of big type 24, by position, offers the servants of row n of `recruitConfig`.
class MultiRecrultViewModel : public RecruitEvent {
 public:
  std::optional<RecruitRow> getRecrultConfig(int position) const { return recruitRow(position); }
  // The record at that position while it is open.
  std::optional<ActivityTime> getOpenAcctive(int position) const;
  bool getIsOpen(int position) const override;
  bool getIsAddRed(int position) const;
  bool isShowOutSideRed(int which) const override { return getIsAddRed(which); }
  void reqMultiRecruit(int rankType, RecruitRow::Type type, int servantID, Callback done) {
    reqGroupRecruit(rankType, type, servantID, std::move(done));
  }

  std::optional<Theme> theme() const override { return themeOfGroup(openType_); }
  std::vector<RecruitCard> cards() const override;
  bool refusesAfterEnd() const override { return true; }
  bool blocksTouch() const override { return false; }
  bool isSettled() const override;
  void recruit(const RecruitCard& card, Callback done) override;
};

}  // namespace recruit
