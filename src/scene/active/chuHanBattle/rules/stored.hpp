#pragma once

#include <vector>

#include "scene/active/chuHanBattle/rules/rows.hpp"

namespace chuHanBattle {

// `chuHanBattleInfo` of the user area store: what one edition leaves between visits.
struct StoredRecord {
  int64_t iStart = 0;
  int64_t iEndTime = 0;                // the fighting end as last mapped
  int64_t iExitTime = 0;               // the last close of the main screen; 0 when none
  std::vector<PlayerKey> tOutGeneral;  // the eliminated generals already reported
  std::vector<RoundRow> tRoundConfig;
  bool iCanGetAward = false;
  bool iIsSeeResoult = false;
  bool isCanJoin = false;
  bool isComplete = false;

  static StoredRecord from(const Value& stored);
  static StoredRecord fresh(int64_t iStart) { return {.iStart = iStart}; }
  Value toValue() const;
};

StoredRecord stored();
void store(const StoredRecord& record);
// Writes the user area store now.
void saveStored(const StoredRecord& record);

}  // namespace chuHanBattle
