// The alliance table and member lists as the device keeps them, by the version that the entry names.
#include "data/runtimeData.hpp"
#include "data/storageData.hpp"
#include "scene/active/allianceWar/model/allianceWarViewModel.hpp"
#include "util/tablelib.hpp"
#include "util/text.hpp"

namespace allianceWar {
namespace {

const char* const storeKey = "allianceWarInfo";

// For writing. Reads go through `[]` on the user's data instead.
Value& store() { return storageData::tUserPerData().slot(storeKey); }

}  // namespace

// Rebuilds the memory copy from the ordered list alone; the keyed copy that saveTable also writes
// is not read here. Members are stored three levels deep, by area, alliance and user.
void AllianceWarViewModel::loadTable() {
  const Value& stored = storageData::tUserPerData()[storeKey];
  table = {};
  for (const Value& row : stored["alianceConfigInfo2"]) {
    const AllianceInfo info = AllianceInfo::from(row);
    table.inOrder.push_back(info);
    table.alliances[info.key] = info;
  }
  for (const auto& [area, alliances] : stored["alianceMemberConfigInfo"].fields())
    for (const auto& [id, members] : alliances.fields())
      for (const auto& [user, row] : members.fields()) {
        const MemberRow member = MemberRow::from(row);
        table.members[{area.integer(), id.integer()}][member.userID] = member;
      }
}

// Writes the whole table each time. Member 7 of alliance 45 in area 3 lands under "3", "45", "7".
// The version is deliberately not touched here: reqAlianceConfigInfo sets it.
void AllianceWarViewModel::saveTable() const {
  Value& stored = store();
  Value inOrder = Value::list(), keyed = Value::record(), members = Value::record();
  for (const AllianceInfo& info : table.inOrder) {
    inOrder.push(info.toValue());
    keyed.slot(concat(info.key.area)).set(concat(info.key.allianceID), info.toValue());
  }
  for (const auto& [key, rows] : table.members)
    for (const auto& [userID, row] : rows)
      members.slot(concat(key.area)).slot(concat(key.allianceID)).set(concat(userID), row.toValue());
  stored.set("alianceConfigInfo2", inOrder);
  stored.set("alianceConfigInfo", keyed);
  stored.set("alianceMemberConfigInfo", members);
}

void AllianceWarViewModel::reqAlianceConfigInfo(const Value& version, Callback done) {
  // The stored version matches, so the table read by loadTable is current and `done` runs at once,
  // without a request.
  if (version == storageData::tUserPerData()[storeKey]["verNo2"]) return done();
  // The old version's members are dropped from the device before the answer comes. They are
  // fetched again alliance by alliance when asked for.
  table.members.clear();
  saveTable();
  baseCall("280018_GC", {}, [this, version, done](const Value& answer) {
    table.inOrder = answer["info"].rows<AllianceInfo>();
    table.alliances.clear();
    for (const AllianceInfo& info : table.inOrder) table.alliances[info.key] = info;
    saveTable();
    // The version is recorded only after the new table is saved. If no answer comes, the old
    // version stays and the next entry asks again.
    store().set("verNo2", version);
    done();
  });
}

AllianceInfo AllianceWarViewModel::getAlianceInfo(const AllianceKey& alliance) const {
  const auto found = table.alliances.find(alliance);
  return found == table.alliances.end() ? AllianceInfo{} : found->second;
}

// Looks only in the cache and sends no request: nullopt means either that the alliance's members
// were not fetched or that the user is not among them.
std::optional<MemberRow> AllianceWarViewModel::getAlianceMemberInfo(const AllianceKey& alliance,
                                                                    int64_t userID) const {
  const auto found = table.members.find(alliance);
  if (found == table.members.end()) return std::nullopt;
  const auto member = found->second.find(userID);
  return member == found->second.end() ? std::nullopt : std::optional(member->second);
}

std::vector<MemberRow> AllianceWarViewModel::getAlianceMemberInfo(const AllianceKey& alliance) const {
  std::vector<MemberRow> rows;
  if (const auto found = table.members.find(alliance); found != table.members.end())
    for (const auto& [userID, row] : found->second) rows.push_back(row);
  // Lower positions come first: position 3 user 4, position 1 user 9 and position 3 user 2 come
  // out as users 9, 2, 4.
  tablelib::bubbleSort(rows, [](const MemberRow& a, const MemberRow& b) {
    return a.position != b.position ? a.position < b.position : a.userID < b.userID;
  });
  return rows;
}

// A list that is present but empty counts as not fetched, so reqGetAlliMemberList asks for it
// again.
bool AllianceWarViewModel::hasMembersOf(const AllianceKey& alliance) const {
  const auto found = table.members.find(alliance);
  return found != table.members.end() && !found->second.empty();
}

// On a cache hit `done` runs before this method returns; otherwise it runs after the rows are
// merged in and saved. Cached members are kept until the table's version changes.
void AllianceWarViewModel::reqGetAlliMemberList(const AllianceKey& alliance, Callback done) {
  if (hasMembersOf(alliance)) return done();
  const Value fields{{"goalAllianceID", alliance.allianceID}, {"goalAreaType", alliance.area}};
  baseCall("280019_GC", fields, [this, alliance, done](const Value& answer) {
    for (const Value& row : answer["info"]) {
      const MemberRow member = MemberRow::from(row);
      table.members[alliance][member.userID] = member;
    }
    saveTable();
    done();
  });
}

void AllianceWarViewModel::setMyAlliMember() {
  if (data.isPlayer2) reqGetAlliMemberList(ownKey(), {});
}

// If two alliances share a map position, the later one wins. myInPosID keeps its former value when
// the own alliance is not in the table.
void AllianceWarViewModel::rebuildAllianceIndex() {
  data.alianceConfigInfoIndex.clear();
  for (const AllianceInfo& info : table.inOrder) {
    data.alianceConfigInfoIndex[info.mapPosition] = info;
    if (info.key == ownKey()) data.myInPosID = info.mapPosition;
  }
}

}  // namespace allianceWar
