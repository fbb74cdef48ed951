/*
 * Keeps the siege's local record in one slot of the per-user data and converts it to and from a
 * keyed value. Callers read a copy with stored, change it and hand the whole record back.
 */
#include "scene/active/chuHanBattle/rules/stored.hpp"

#include "data/storageData.hpp"
#include "data/storedSlot.hpp"

namespace chuHanBattle {
namespace {

const storageData::Slot<StoredRecord> record{storageData::tUserPerData, {"chuHanBattleInfo"}};

// Flags are kept as 1 or 0 because from accepts only 1 as true; a missing field therefore reads as
// false.
int flagOf(bool on) { return on ? 1 : 0; }

}  // namespace

StoredRecord StoredRecord::from(const Value& stored) {
  return {.iStart = stored["iStart"].integer(),
          .iEndTime = stored["iEndTime"].integer(),
          .iExitTime = stored["iExitTime"].integer(),
          .tOutGeneral = stored["tOutGeneral"].rows<PlayerKey>(),
          .tRoundConfig = stored["tRoundConfig"].rows<RoundRow>(),
          .iCanGetAward = stored["iCanGetAward"].integer() == 1,
          .iIsSeeResoult = stored["iIsSeeResoult"].integer() == 1,
          .isCanJoin = stored["isCanJoin"].integer() == 1,
          .isComplete = stored["isComplete"].integer() == 1};
}

Value StoredRecord::toValue() const {
  // Both start as lists, so an empty record still stores lists under these keys.
  Value out = Value::list(), rounds = Value::list();
  for (const PlayerKey& key : tOutGeneral) out.push(key.toValue());
  for (const RoundRow& round : tRoundConfig) rounds.push(round.toValue());
  return {{"iStart", iStart},
          {"iEndTime", iEndTime},
          {"iExitTime", iExitTime},
          {"tOutGeneral", out},
          {"tRoundConfig", rounds},
          {"iCanGetAward", flagOf(iCanGetAward)},
          {"iIsSeeResoult", flagOf(iIsSeeResoult)},
          {"isCanJoin", flagOf(isCanJoin)},
          {"isComplete", flagOf(isComplete)}};
}

StoredRecord stored() { return record.get(); }

// Sets the slot without asking for the storage to be saved; saveStored does both, in that order,
// so the save includes the new value.
void store(const StoredRecord& value) { record.set(value); }

void saveStored(const StoredRecord& value) {
  store(value);
  storageData::saveUserAreaStroage();
}

}  // namespace chuHanBattle
