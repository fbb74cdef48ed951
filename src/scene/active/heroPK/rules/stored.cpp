/*
 * Keeps one StoredRecord in a storage slot and converts it to and from the stored value. stored()
 * hands out a record by value, so a change to it reaches the slot only through store() or
 * saveStored(). The two conversions mirror each other, and a new field has to be added to both.
 */
#include "scene/active/heroPK/rules/stored.hpp"

#include "data/storageData.hpp"
#include "data/storedSlot.hpp"

namespace heroPK {
namespace {

const storageData::Slot<StoredRecord> record{storageData::tUserPerData, {"heroPKStorageInfo"}};

Value searches(const std::vector<SavedSearch>& rows) {
  Value made = Value::list();
  for (const SavedSearch& row : rows) made.push(row.toValue());
  return made;
}

}  // namespace

StoredRecord StoredRecord::from(const Value& stored) {
  const Value& red = stored["redStorage"];
  const Value& pop = stored["tPopResInfo"];
  // A record without powerRank gets -2, which keeps the missing entry apart from a rank of 0.
  StoredRecord made{.iStart = stored["iStart"].integer(),
                    .lastQualifierTime = red[1].integer(),
                    .isParticipant = red[2].integer() == 1,
                    .matchOpenedAt = red[3].integer(),
                    .isAutoEnlistShown = red[4].integer() == 1,
                    .lastPromotionRound = pop[1].asInt(),
                    .isFinalNoticeShown = pop[2].integer() == 1,
                    .selectStorage = stored["selectStorage"].rows<SavedSearch>(),
                    .powerRank = stored.has("powerRank") ? stored["powerRank"] : Value(-2),
                    .needFreeStr = stored["needFreeStr"].integer(1) == 1};
  return made;
}

Value StoredRecord::toValue() const {
  // The positions are those from() reads back as red[1] to red[4], and flags go out as 1 or 0
  // because from() tests for 1.
  Value red =
      Value::list({lastQualifierTime, isParticipant ? 1 : 0, matchOpenedAt, isAutoEnlistShown ? 1 : 0});
  Value pop = Value::list({lastPromotionRound, isFinalNoticeShown ? 1 : 0});
  return {{"iStart", iStart},       {"redStorage", red},
          {"tPopResInfo", pop},     {"selectStorage", searches(selectStorage)},
          {"powerRank", powerRank}, {"needFreeStr", needFreeStr ? 1 : 0}};
}

StoredRecord stored() { return record.get(); }

void store(const StoredRecord& value) { record.set(value); }

void saveStored(const StoredRecord& value) {
  // The slot is set first, so that the save that follows works on the new record.
  store(value);
  storageData::saveUserAreaStroage();
}

}  // namespace heroPK
