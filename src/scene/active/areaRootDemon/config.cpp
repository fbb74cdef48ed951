/*
 * Declares the columns of the event's four server tables and reads them into typed rows. The
 * schemas are registered at program start under the same names that read() asks for, so a renamed
 * table must change in both places.
 */
#include "scene/active/areaRootDemon/config.hpp"

#include "data/schema.hpp"
#include "data/serverData.hpp"

namespace areaRootDemon {
namespace {

const Registered<serverData::Schema> schemas[] = {
    {"areaDemonNPC", {"9480", {"npcID", "npcName", "npcOpen", "infoOrder"}, 1}},
    {"areaDemonShop", {"9481", {"buyID", "rewardFormat", "gold", "limitTimes"}}},
    {"areaDemonExchange", {"9482", {"exchangeID", "rewardFormat", "integral", "limitTimes"}}},
    {"areaDemonKillAward", {"9483", {"npcID", "killAward", "randomAward"}}},
};

}  // namespace

Tables Tables::read() {
  Tables read;
  for (const auto& [id, row] : serverData::table("areaDemonNPC").fields()) {
    // Filled by position: npcOpen becomes keyPropID, the prop that opens a chest.
    read.npcs[id.asInt()] = {row["npcName"].text(), row["npcOpen"].asInt(), row["infoOrder"].asInt()};
  }
  read.shop = serverData::table("areaDemonShop").rows<boss::PackRow>();
  read.exchange = serverData::table("areaDemonExchange").rows<boss::ExchangeRow>();
  for (const Value& row : serverData::table("areaDemonKillAward")) {
    // The npcID is not kept; rows stay in the table's order.
    read.killAwards.push_back({Award::listFrom(row["killAward"]), Award::listFrom(row["randomAward"])});
  }
  return read;
}

const Tables& tables() { return serverData::typed<Tables>(); }

const Npc& Tables::npc(int npcID) const {
  // Static, so the reference returned for an unknown id stays valid.
  static const Npc none;
  const auto found = npcs.find(npcID);
  return found == npcs.end() ? none : found->second;
}

}  // namespace areaRootDemon
