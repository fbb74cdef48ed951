/*
 * Answers questions about the player's standing by joining live player data with rows of the
 * server tables. A level or stage that is left out falls back to the player's own value. A missing
 * row travels as an empty optional, which the callers turn into a default text, false or zeros.
 */
#include "data/serverData.hpp"
#include "model/lookup.hpp"
#include "model/queries.hpp"
#include "util/tablelib.hpp"

namespace userModel {
namespace {

constexpr int lastOldFightStage = 200;
constexpr int rankTypesWithLimit[] = {1, 2, 3, 7, 8, 9, 11, 101, 102, 103, 104, 105};
constexpr int64_t thresholdOfKind[] = {10, 2, 5, 3, 4, 5};

std::optional<OfficeConfig> office(int64_t level) {
  return rowIfPresent<OfficeConfig>(serverData::table("office")[level]);
}

std::optional<MapConfig> stageRow(int64_t stage) {
  return rowIfPresent<MapConfig>(serverData::table("map")[stage]);
}

VipConfig vipOrZeros(std::optional<int> level = {}) { return getVipConfig(level).value_or(VipConfig{}); }

}  // namespace

std::string getOfficeName(std::optional<int> level) {
  const auto row = getOfficeCfg(level);
  return row ? row->name : "无";
}

std::optional<OfficeConfig> getOfficeCfg(std::optional<int> level) {
  return office(level.value_or(data().officeLV));
}

std::optional<OfficeConfig> getNextOfficeCfg(std::optional<int> level) {
  // Widened before the addition, so that the largest int cannot overflow.
  return office(int64_t{level.value_or(data().officeLV)} + 1);
}

bool getIsCanUp() {
  const auto next = getNextOfficeCfg();
  return next && data().exp >= next->exp;
}

std::optional<VipConfig> getVipConfig(std::optional<int> level) {
  return rowIfPresent<VipConfig>(serverData::table("vip")[level.value_or(data().vipLV)]);
}

int getEnergy() { return vipOrZeros().energy; }
int getPhysicalMax() { return vipOrZeros().physical; }
int getVitalityMax(std::optional<int> level) { return vipOrZeros(level).vitality; }

Value getVipMiracle(int vipLV) {
  for (const Value& row : serverData::table("miracle")) {
    if (row["vipLV"] == vipLV) return row;
  }
  return {};
}

std::optional<MapConfig> getCurMapConfig(std::optional<int> stage) {
  int64_t shown = stage.value_or(data().stage());
  // While the new fight is off, later stages are held at the limit: 350 shows the row of 200.
  if (data().isOpenNewFight.isOff()) shown = std::min<int64_t>(shown, lastOldFightStage);
  const auto row = stageRow(shown);
  // One step back covers a stage just past the last row; a wider gap still gives nothing.
  return row ? row : stageRow(shown - 1);
}

std::optional<MapConfig> getPreMapConfig() { return stageRow(int64_t{data().stage()} - 1); }

bool hasLimitAc(int rankType) { return tablelib::contains(rankTypesWithLimit, rankType); }

bool checkLimit(int kind, int64_t value) {
  // Kinds count from 1 and the array from 0, so kind 3 needs at least 5. A kind outside 1 to 6 has
  // no threshold and passes.
  return kind < 1 || kind > std::ssize(thresholdOfKind) || value >= thresholdOfKind[kind - 1];
}

bool getRedInfo(int bigType, int smallType) {
  const auto* counts = lookUp(data().newRedInfo, bigType);
  return counts && lookUpOr(*counts, smallType) >= 1;
}

}  // namespace userModel
