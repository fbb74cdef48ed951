/*
 * Answers for the group recruit whether the record at a position is open, which servants it offers
 * and how a recruit is requested. A successful getIsOpen stores its position in `openType_`, and
 * cards, isSettled and recruit all work from that position, so it has to come first.
 */
#include "scene/active/recruit/multiRecrultViewModel.hpp"

#include <algorithm>

#include "tools/timelib.hpp"

namespace recruit {

std::optional<ActivityTime> MultiRecrultViewModel::getOpenAcctive(int position) const {
  const std::vector<ActivityTime> all = ActivityTime::all(static_cast<int>(Family::group));
  // Positions count from 1 over all records, open or not, so one record's end does not shift the
  // others.
  if (position < 1 || position > static_cast<int>(all.size())) return std::nullopt;
  const ActivityTime& time = all[position - 1];
  if (!isOpenRecord(time, timelib::getCurTime())) return std::nullopt;
  return time;
}

// Without its row an open record offers nothing, and stays closed.
bool MultiRecrultViewModel::getIsOpen(int position) const {
  const std::optional<RecruitRow> row = getRecrultConfig(position);
  if (!getOpenAcctive(position) || !row) return false;
  // Only a row whose servants are all hidden closes the record; a row with an empty list still
  // counts as open.
  const bool isNoneOffered =
      !row->servants.empty() &&
      std::ranges::none_of(row->servants, [](const ServantEntry& entry) { return entry.isShown(); });
  if (isNoneOffered) return false;
  // Set only on success, so asking about a closed position leaves the current choice alone.
  openType_ = position;
  return true;
}

bool MultiRecrultViewModel::getIsAddRed(int position) const {
  const std::optional<RecruitRow> row = getRecrultConfig(position);
  if (!row || row->type != RecruitRow::Type::settled) return false;
  return std::ranges::any_of(row->servants, [](const ServantEntry& entry) {
    // The dot needs a servant who is both open and recruitable now; a servant merely shown is not
    // enough.
    return entry.openFlag == 1 && isRecruitable(entry.servantID);
  });
}

std::vector<RecruitCard> MultiRecrultViewModel::cards() const {
  // The record is looked up again on each call, so the list comes back empty once the event has
  // ended.
  const std::optional<ActivityTime> time = getOpenAcctive(openType_);
  const std::optional<RecruitRow> row = getRecrultConfig(openType_);
  std::vector<RecruitCard> cards;
  if (!time || !row) return cards;
  for (const ServantEntry& entry : row->servants) {
    if (entry.isShown()) cards.push_back({entry.servantID, *time});
  }
  return cards;
}

bool MultiRecrultViewModel::isSettled() const {
  const std::optional<RecruitRow> row = getRecrultConfig(openType_);
  return !row || row->type == RecruitRow::Type::settled;
}

void MultiRecrultViewModel::recruit(const RecruitCard& card, Callback done) {
  const std::optional<RecruitRow> row = getRecrultConfig(openType_);
  // The request carries the record's `smallType`, while the row that gives the type is found by
  // position.
  reqMultiRecruit(card.time.smallType, row ? row->type : RecruitRow::Type::settled, card.servantID, done);
}

}  // namespace recruit
