/*
 * Keeps the decoded tables by name, and reaches the raw entries they come from, which lie by id in
 * an area cache and a common cache. addBuiltInTables fills gaps in the common cache and so belongs
 * before loadAllConfig, which decodes both caches into the tables that table and has read.
 */
#include "data/serverData.hpp"

#include <set>

#include "data/clientData.hpp"
#include "data/runtimeData.hpp"
#include "data/schema.hpp"
#include "data/storageData.hpp"
#include "platform/codec/crypto.hpp"

namespace serverData {
namespace {

struct Tables {
  std::map<std::string, Value, std::less<>> byName;  // never erased: callers hold references
  Value absent;
  int revision = 0;
};

const Value& builtInTables() { return clientData::table("fixationConfig"); }

}  // namespace

// An unknown name yields the shared absent value, so the reference is valid in either case.
const Value& table(std::string_view name) {
  const Tables& tables = state<Tables>();
  const auto found = tables.byName.find(name);
  return found == tables.byName.end() ? tables.absent : found->second;
}

bool has(std::string_view name) { return table(name).isPresent(); }

void setTable(const std::string& name, Value decoded) {
  Tables& tables = state<Tables>();
  // Assigns into the existing entry, so a reference taken earlier sees the new content.
  tables.byName[name] = std::move(decoded);
  ++tables.revision;
}

int revision() { return state<Tables>().revision; }

// Depends on the chosen area, so setAreaType has to come first.
Value& areaCache() { return storageData::getAreaConfig(runtimeData::data().areaType).slot("server"); }
Value& commonCache() { return storageData::commonData().slot("CommonConfig"); }

void clearCaches() {
  storageData::getAreaConfig(runtimeData::data().areaType) = Value::record();
  commonCache() = Value::record();
}

void addBuiltInTables() {
  for (const auto& [id, entry] : builtInTables().fields()) {
    // An entry already cached wins over the built-in one.
    if (!commonCache().has(id)) commonCache().set(id, entry);
  }
}

// The server computes the same digest, so its oddities must stay: an id held by both caches counts twice, and
// a built-in table counts only when it comes first.
std::string getCurtTotalVersion() {
  const Value area = areaCache(), common = commonCache();
  // Sorted as text. If 9001 is only in common with version "3" and 9002 only in the area with "5",
  // the digest is of "35"; were 9001 in both, it would be of "335".
  std::multiset<std::string> ids;
  for (const Value& cache : {area, common}) {
    for (const auto& field : cache.fields()) ids.insert(field.key.text());
  }
  std::string versions;
  bool isFirst = true;
  for (const std::string& id : ids) {
    const bool isBuiltIn = common.has(id) && builtInTables().has(common[id][1]);
    // The exchange stands first so that it runs on each pass and is true for the first id alone.
    if (std::exchange(isFirst, false) || !isBuiltIn)
      versions += (common.has(id) ? common : area)[id][2].text();
  }
  return ids.empty() ? "" : crypto::md5Hex(versions);
}

void loadAllConfig(SchemaSet set) {
  const Value area = areaCache(), common = commonCache();
  for (const auto& [name, schema] : Registered<Schema>::all()) {
    // Here the area's entry wins, whereas the digest prefers the common one.
    const Value& entry = (area.has(schema.id) ? area : common)[schema.id];
    const bool isWanted = set == SchemaSet::full || isNewModeId(schema.id);
    // Cell 3 of an entry holds the rows. Tables not wanted or not cached are set to absent, which
    // clears what an earlier server left.
    setTable(name, isWanted && entry.isPresent() ? mapKeyValue(schema, entry[3]) : Value());
  }
}

}  // namespace serverData
