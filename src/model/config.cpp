/*
 * Turns rows of the configuration tables into typed structs and looks up the ones that concern
 * servants. The `from` functions read cells by column name and do not check whether the row
 * exists. That check lies in `rowIfPresent`, which the lookups returning an optional go through;
 * the honour lookup skips it and always returns a struct.
 */
#include "model/config.hpp"

#include "data/clientData.hpp"
#include "data/serverData.hpp"
#include "util/minutes.hpp"

namespace {

// Shared by the four cool-downs of an office, so that they are converted alike: 1.5 minutes become
// 90 seconds.
int64_t spanSeconds(const Value& minutes) { return secondsOfMinutes(minutesFrom(minutes)); }

}  // namespace

// The order of columns in the table does not matter, but designated initializers must follow the
// order in which the struct declares its fields.
OfficeConfig OfficeConfig::from(const Value& row) {
  return {.officeLV = row["officeLV"].asInt(),
          .name = row["name"].text(),
          .exp = row["exp"].integer(),
          .unLockServantID = row["unLockServantID"].asInt(),
          .moneyMaxTimes = row["moneyMaxTimes"].asInt(),
          .foodMaxTimes = row["foodMaxTimes"].asInt(),
          .soldierMaxTimes = row["soldierMaxTimes"].asInt(),
          .affairsMaxTimes = row["affairsMaxTimes"].asInt(),
          .salaryFormat = Award::listFrom(row["salaryFormat"]),
          .demonSpanSeconds = spanSeconds(row["demonSpanMinutes"]),
          .imperialSpanSeconds = spanSeconds(row["imperialSpanMinutes"]),
          .areaDemonSpanSeconds = spanSeconds(row["areaDemonSpanMinutes"]),
          .areaImperialSpanSeconds = spanSeconds(row["areaImperialSpanMinutes"])};
}

VipConfig VipConfig::from(const Value& row) {
  return {.vipLV = row["vipLV"].asInt(),
          .minRMB = row["minRMB"].integer(),
          .minGold = row["minGold"].integer(),
          .childProperty = row["childProperty"].asInt(),
          .physical = row["physical"].asInt(),
          .energy = row["energy"].asInt(),
          .freeLuck = row["freeLuck"].asInt(),
          .vitality = row["vitality"].asInt(),
          .miracle = row["miracle"].asInt(),
          .openSkipPoint = row["openSkipPoint"].asInt(),
          .joinFeastNum = row["joinFeastNum"].asInt()};
}

// The boss and prisoner ids are kept as bare numbers; no other table is consulted here.
MapConfig MapConfig::from(const Value& row) {
  return {.mapID = row["mapID"].asInt(),
          .name = row["name"].text(),
          .title = row["title"].text(),
          .imageID = row["imageID"].asInt(),
          .bossID = row["bossID"].asInt(),
          .bossName = row["bossName"].text(),
          .bossScript = row["bossScript"].text(),
          .bossSynopsis = row["bossSynopsis"].text(),
          .bossOfficeLV = row["bossOfficeLV"].asInt(),
          .prestige = row["prestige"].integer(),
          .prisonerID = row["prisonerID"].asInt()};
}

// The two values are matched by position and both are `int`, so swapping the fields in the struct
// would still compile and exchange the limits.
ServantHonorConfig ServantHonorConfig::from(const Value& row) {
  return {row["maxServantLV"].asInt(), row["maxBookLV"].asInt()};
}

// The cast does not check the number against the attributes that exist; an unknown one is carried
// along unchanged.
ServantPropConfig ServantPropConfig::from(const Value& row) {
  return {row["propID"].asInt(), Attribute(row["specialtyID"].asInt()), row["value"].number()};
}

namespace servantModel {

std::optional<ServantLvConfig> getCurLvConfig(int lv) {
  return rowIfPresent<ServantLvConfig>(serverData::table("servantLV")[lv]);
}

// Widened before adding, since `lv` + 1 would overflow at the largest `int`. When the table has no
// row for the following level the result is empty, which is how the top level shows itself.
std::optional<ServantLvConfig> getNextLvConfig(int lv) {
  return rowIfPresent<ServantLvConfig>(serverData::table("servantLV")[int64_t{lv} + 1]);
}

ServantHonorConfig getHonorConfig(int honorID) {
  return ServantHonorConfig::from(serverData::table("servantHonor")[honorID]);
}

// The sub id only selects the row; `propID` in the result comes from the row's own cell.
std::optional<ServantPropConfig> getPropByIndex(int subID) {
  return rowIfPresent<ServantPropConfig>(clientData::table("servantPropsIndex")[subID]);
}

}  // namespace servantModel
