/*
 * Finds the open records of one big type and answers the screen and the entry dot from them.
 * `getIsOpen` has to succeed before `cards` is asked, because it stores the type whose records
 * `cards` lists.
 */
#include "scene/active/recruit/recruitingViewModel.hpp"

#include <algorithm>

#include "tools/timelib.hpp"

namespace recruit {

std::vector<ActivityTime> RecruitingViewModel::getOpenAcctive(int bigType) const {
  return openRecords(bigType, timelib::getCurTime());
}

bool RecruitingViewModel::getIsOpen(int bigType) const {
  // A closed type leaves the earlier `openType_` in place.
  if (getOpenAcctive(bigType).empty()) return false;
  openType_ = bigType;
  return true;
}

bool RecruitingViewModel::getIsAddRed(int bigType) const {
  return std::ranges::any_of(getOpenAcctive(bigType),
                             [](const ActivityTime& time) { return isRecruitable(time.smallType); });
}

std::vector<RecruitCard> RecruitingViewModel::cards() const {
  std::vector<RecruitCard> cards;
  for (const ActivityTime& time : getOpenAcctive(openType_)) cards.push_back({time.smallType, time});
  return cards;
}

}  // namespace recruit
