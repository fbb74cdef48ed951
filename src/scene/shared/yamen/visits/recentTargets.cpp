/*
 * Keeps the searched players in the stored yamen table, by section and then by the user's own
 * number. Reading and saving both go through entryOf, which first wipes an entry of an earlier
 * event, so even a read can change the store.
 */
#include "scene/shared/yamen/visits/recentTargets.hpp"

#include "data/storageData.hpp"
#include "model/userModel.hpp"
#include "util/text.hpp"

namespace yamen {
namespace {

constexpr int recentRows = 10;

// The section's entry, emptied when it belongs to an earlier event.
Value& entryOf(std::string_view section, int64_t iEnd) {
  Value& entry = storageData::tYaMenAndMarriage().slot(std::string(section));
  // With 100 stored, a call with 100 or less keeps the list, and 101 starts a new one.
  const bool isCurrent = entry["iEnd"].isPresent() && iEnd <= entry["iEnd"].integer();
  if (!isCurrent) {
    entry.set("iEnd", iEnd);
    entry.set("tList", Value::record());
  }
  return entry;
}

}  // namespace

std::vector<RecentTarget> recentTargets(std::string_view section, int64_t iEnd) {
  return entryOf(section, iEnd)["tList"][concat(userModel::data().userID)].rows<RecentTarget>();
}

void saveRecentTarget(std::string_view section, int64_t iEnd, const RecentTarget& target) {
  Value& list = entryOf(section, iEnd).slot("tList").slot(concat(userModel::data().userID));
  // A row is number, name and, if known, server, and its fields count from 1. The new target goes
  // in first, so at most nine old rows follow. An old row with the same number is dropped even if
  // its server differs.
  Value kept = Value::list({target.areaType ? Value::list({target.userID, target.name, *target.areaType})
                                            : Value::list({target.userID, target.name})});
  for (const Value& row : list) {
    if (row[1].integer() != target.userID && kept.size() < recentRows) kept.push(row);
  }
  list = kept;
}

}  // namespace yamen
