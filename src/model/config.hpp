#pragma once

#include <optional>
#include <string>

#include "model/attributes.hpp"
#include "model/award.hpp"

struct OfficeConfig {
  int officeLV = 0;
  std::string name;
  int64_t exp = 0;
  int unLockServantID = 0;
  int moneyMaxTimes = 0, foodMaxTimes = 0, soldierMaxTimes = 0, affairsMaxTimes = 0;
  Awards salaryFormat;
  // The cool-downs that the table gives in minutes, which may hold a fraction, in whole seconds.
  int64_t demonSpanSeconds = 0, imperialSpanSeconds = 0, areaDemonSpanSeconds = 0,
          areaImperialSpanSeconds = 0;

  static OfficeConfig from(const Value& row);
};

struct VipConfig {
  int vipLV = 0;
  int64_t minRMB = 0, minGold = 0;
  int childProperty = 0, physical = 0, energy = 0, freeLuck = 0, vitality = 0, miracle = 0;
  int openSkipPoint = 0, joinFeastNum = 0;

  static VipConfig from(const Value& row);
};

struct MapConfig {
  int mapID = 0;
  std::string name, title;
  int imageID = 0;
  int bossID = 0;
  std::string bossName, bossScript, bossSynopsis;
  int bossOfficeLV = 0;
  int64_t prestige = 0;
  int prisonerID = 0;

  static MapConfig from(const Value& row);
};

struct ServantLvConfig {
  int lv = 0;
  int64_t exp = 0;

  static ServantLvConfig from(const Value& row) { return {row["lv"].asInt(), row["exp"].integer()}; }
};

struct ServantHonorConfig {
  int maxServantLV = 0, maxBookLV = 0;

  static ServantHonorConfig from(const Value& row);
};

// A pill that raises one attribute of a servant for good.
struct ServantPropConfig {
  int propID = 0;
  Attribute specialtyID = Attribute::none;
  double value = 0;

  static ServantPropConfig from(const Value& row);
};

template <class Row>
std::optional<Row> rowIfPresent(const Value& row) {
  return row.isPresent() ? std::optional(Row::from(row)) : std::nullopt;
}

namespace servantModel {

std::optional<ServantLvConfig> getCurLvConfig(int lv);
std::optional<ServantLvConfig> getNextLvConfig(int lv);
// Zeros for an unknown grade.
ServantHonorConfig getHonorConfig(int honorID);
// By the sub id of an award.
std::optional<ServantPropConfig> getPropByIndex(int subID);

}  // namespace servantModel
