#pragma once

#include <map>

#include "scene/active/recruit/recruitModel.hpp"

namespace recruit {

// The currency recruit: each open record of big type 24 names a recruit group by its `smallType`, and row g
// of `recruitConfig` is group g. The groups that the player has looked at are kept in `tCurrencyRecruit`.
class CurrencyRecruitViewModel : public RecruitRequests, public entryBar::OwnDot {
 public:
  // Empties the seen list when nothing is open.
  bool getIsOpen(int which = 0) const override;
  bool getAllRed() const { return getIsHaveNewActive() || getOnlyOneItemRed(); }
  bool isShowOutSideRed(int) const override { return getAllRed(); }
  bool getIsHaveNewActive() const;
  bool getOnlyOneItemRed() const;
  bool getItemRed(int group) const;
  std::optional<RecruitRow> getRecrultConfig(int group) const { return recruitRow(group); }
  std::vector<ActivityTime> getHaveTimeAttiveConfig() const;
  // From the last row whose group is that number.
  std::map<int, ServantEntry> getActiveServant_new(int group) const;

  // Lists the open records in start order and marks their groups seen, an empty list too.
  void mapEntered(const Value&) override;
  // Always recruit type 1, with the group as `rankType`.
  void reqMultiRecruit(int group, int servantID, Callback done) {
    reqGroupRecruit(group, RecruitRow::Type::settled, servantID, std::move(done));
  }

  std::vector<ActivityTime> tActiveConfig;

  static std::vector<int> seenGroups();
  static void setSeenGroups(const std::vector<int>& groups);
};

// Stable, by `aStart`.
void sortActivebyStartTime(std::vector<ActivityTime>& records);

}  // namespace recruit
