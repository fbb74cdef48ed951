/*
 * Registers the layouts of the elimination schedules and alliance award tiers, and reads them as
 * typed rows. The release passed in names the table, so callers never choose between the two sets.
 */
#include "scene/active/jueDiYaMen/rules/config.hpp"

#include "data/schema.hpp"
#include "data/serverData.hpp"

namespace jueDiYaMen {
namespace {

serverData::Schema scheduleSchema(const char* id) { return {id, {"outTime", "outNum", "outType"}}; }

// Each tier covers ranks from min to max and nests its rewards as position and rewardFormat pairs.
serverData::Schema allianceTierSchema(const char* id) {
  return {id, {"min", "max", {"getAllianceRankreward", {"position", "rewardFormat"}}}};
}

const Registered<serverData::Schema> schemas[] = {
    {"jueDiYaMenTaoTaiConfig", scheduleSchema("9430")},
    {"jueDiYaMenAllianceAward", allianceTierSchema("9431")},
    {"newJueDiYaMenTaoTaiConfig", scheduleSchema("9432")},
    {"newJueDiYaMenAllianceAward", allianceTierSchema("9433")},
};

}  // namespace

std::vector<OutEntry> scheduleOf(const Release& release) {
  return serverData::table(release.own.scheduleTable).rows<OutEntry>();
}

std::vector<AllianceTier> allianceTiersOf(const Release& release) {
  return serverData::table(release.own.allianceAwardTable).rows<AllianceTier>();
}

}  // namespace jueDiYaMen
