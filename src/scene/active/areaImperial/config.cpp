/*
 * Registers the dig's three server tables with their field names and reads them into typed rows.
 * Other code reaches them through tables(), which gets the typed form from serverData.
 */
#include "scene/active/areaImperial/config.hpp"

#include "data/schema.hpp"
#include "data/serverData.hpp"

namespace areaImperial {
namespace {

const Registered<serverData::Schema> schemas[] = {
    {"areaImperialConfig",
     {"9490", {"npcID", "npcName", "maxBlood", "struckScore", "struckAward", "userProp"}, 1}},
    {"areaImperialShop", {"9491", {"buyID", "rewardFormat", "gold", "limitTimes"}}},
    {"areaImperialExchange", {"9492", {"exchangeID", "rewardFormat", "limitTimes", "integral"}}},
};

}  // namespace

Tables Tables::read() {
  Tables read;
  for (const auto& [id, row] : serverData::table("areaImperialConfig").fields()) {
    // A negative maxBlood becomes 0, so such a row counts as a chest: -5 is stored as 0, and
    // isGuardian() needs more than 0.
    read.contents[id.asInt()] = {row["npcName"].text(), std::max<int64_t>(row["maxBlood"].integer(), 0),
                                 row["struckScore"].integer(), Award::listFrom(row["struckAward"]),
                                 row["userProp"].asInt()};
  }
  read.shop = serverData::table("areaImperialShop").rows<boss::PackRow>();
  // The rows do not carry this value, so each pack is given it after reading.
  for (boss::PackRow& pack : read.shop) pack.charmValue = charmValueID;
  read.exchange = serverData::table("areaImperialExchange").rows<boss::ExchangeRow>();
  return read;
}

const Tables& tables() { return serverData::typed<Tables>(); }

const Content& Tables::content(int id) const {
  // Static, so the reference returned for an unknown id stays valid after the call.
  static const Content none;
  const auto found = contents.find(id);
  return found == contents.end() ? none : found->second;
}

}  // namespace areaImperial
