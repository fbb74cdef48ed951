/*
 * Decides which currency recruit groups are open, which are new to the player and which have a
 * servant to recruit now. The red dots combine two sources: the seen list in the player's stored
 * data, and the rows of `recruitConfig`. Entering the list through mapEntered fills
 * `tActiveConfig` and writes its groups to the seen list, which is what puts out the dot for new
 * groups.
 */
#include "scene/active/recruit/currencyRecruitViewModel.hpp"

#include <algorithm>

#include "data/serverData.hpp"
#include "data/storageData.hpp"
#include "tools/timelib.hpp"
#include "util/tablelib.hpp"

namespace recruit {
namespace {

constexpr std::string_view seenKey = "tCurrencyRecruit";

}  // namespace

void sortActivebyStartTime(std::vector<ActivityTime>& records) {
  tablelib::bubbleSort(records,
                       [](const ActivityTime& a, const ActivityTime& b) { return a.aStart < b.aStart; });
}

std::vector<int> CurrencyRecruitViewModel::seenGroups() {
  std::vector<int> groups;
  for (const int64_t group : storageData::tUserPerData()[seenKey].integers())
    groups.push_back(static_cast<int>(group));
  return groups;
}

void CurrencyRecruitViewModel::setSeenGroups(const std::vector<int>& groups) {
  Value list = Value::list({});
  for (const int group : groups) list.push(group);
  storageData::tUserPerData().set(seenKey, list);
}

std::vector<ActivityTime> CurrencyRecruitViewModel::getHaveTimeAttiveConfig() const {
  return openRecords(static_cast<int>(Family::group), timelib::getCurTime());
}

bool CurrencyRecruitViewModel::getIsOpen(int) const {
  if (!getHaveTimeAttiveConfig().empty()) return true;
  // Clearing the list here makes a group that returns in a later event count as new again.
  setSeenGroups({});
  return false;
}

bool CurrencyRecruitViewModel::getIsHaveNewActive() const {
  const std::vector<int> seen = seenGroups();
  // An empty seen list counts as news by itself, without a look at the open records.
  if (seen.empty()) return true;
  return std::ranges::any_of(getHaveTimeAttiveConfig(), [&seen](const ActivityTime& time) {
    return std::ranges::find(seen, time.smallType) == seen.end();
  });
}

bool CurrencyRecruitViewModel::getOnlyOneItemRed() const {
  return std::ranges::any_of(getHaveTimeAttiveConfig(),
                             [this](const ActivityTime& time) { return getItemRed(time.smallType); });
}

bool CurrencyRecruitViewModel::getItemRed(int group) const {
  const std::optional<RecruitRow> row = getRecrultConfig(group);
  // Rows of another type give no dot, whatever their servants' state.
  if (!row || row->type != RecruitRow::Type::settled) return false;
  return std::ranges::any_of(row->servants, [](const ServantEntry& entry) {
    return entry.openFlag == 1 && isRecruitable(entry.servantID);
  });
}

std::map<int, ServantEntry> CurrencyRecruitViewModel::getActiveServant_new(int group) const {
  std::map<int, ServantEntry> entries;
  for (const Value& row : serverData::table("recruitConfig")) {
    if (row[1].asInt() != group) continue;
    // There is no break: a later row of the same group replaces the earlier one whole, so the
    // servants of two rows never mix.
    entries.clear();
    for (const ServantEntry& entry : RecruitRow::from(row).servants) entries[entry.servantID] = entry;
  }
  return entries;
}

void CurrencyRecruitViewModel::mapEntered(const Value&) {
  const std::vector<ActivityTime> open = getHaveTimeAttiveConfig();
  tActiveConfig.insert(tActiveConfig.end(), open.begin(), open.end());
  sortActivebyStartTime(tActiveConfig);
  // Later places keep what they held.
  std::vector<int> seen = seenGroups();
  // The list only grows. With {3, 5, 7} stored and groups 1 and 2 listed, the result is {1, 2, 7}.
  if (seen.size() < open.size()) seen.resize(open.size());
  // The open records were appended above, so `tActiveConfig` has at least open.size() entries and
  // the index stays in range.
  for (size_t i = 0; i < open.size(); ++i) seen[i] = tActiveConfig[i].smallType;
  setSeenGroups(seen);
}

}  // namespace recruit
