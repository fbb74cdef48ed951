#pragma once

#include <optional>
#include <vector>

#include "scene/active/heroPK/rules/rows.hpp"

namespace heroPK {

// `heroPKStorageInfo` of the user area store: one tournament's marks, replaced when a new one starts.
struct StoredRecord {
  int64_t iStart = 0;
  // `redStorage`: the last qualifier race, the participant flag, the last opening of the own match panel,
  // and whether the auto-enlist popup was shown.
  int64_t lastQualifierTime = 0;
  bool isParticipant = false;
  int64_t matchOpenedAt = 0;  // 0: never
  bool isAutoEnlistShown = false;
  // `tPopResInfo`: the last round whose promotion notice showed, and whether a final notice did.
  int lastPromotionRound = 0;
  bool isFinalNoticeShown = false;
  std::vector<SavedSearch> selectStorage;
  Value powerRank = -2;
  bool needFreeStr = true;

  static StoredRecord from(const Value& stored);
  static StoredRecord fresh(int64_t iStart) { return {.iStart = iStart}; }
  Value toValue() const;
  // A number above -2 counts as fetched.
  bool hasPowerRank() const { return powerRank.isNumber() && powerRank.integer() > -2; }
  // A rank that is not a number reads as 0.
  int64_t powerRankOrZero() const { return powerRank.isNumber() ? powerRank.integer() : 0; }
};

StoredRecord stored();
void store(const StoredRecord& record);
// Writes the user area store now.
void saveStored(const StoredRecord& record);

}  // namespace heroPK
