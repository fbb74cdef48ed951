/*
 * Declares the columns of four configuration tables and gathers their rows into one Tables value,
 * which tables() hands out by reference.
 */
#include "scene/shared/yamen/tables.hpp"

#include "data/schema.hpp"
#include "data/serverData.hpp"

namespace yamen {
namespace {

const Registered<serverData::Schema> schemas[] = {
    {"yamenCombo", {"9770", {"levelID", "WinTimes"}}},
    {"yamenCombo_reward", {"9771", {"levelID", "reward"}, 1}},
    {"yamenBuff_first", {"9772", {"levelID", "buffType", "gold", "star"}}},
    {"yamenBuff", {"9773", {"levelID", "buffType", "gold", "star"}}},
};

}  // namespace

Tables Tables::read() {
  Tables read{.combo = serverData::table("yamenCombo").rows<ComboStep>(),
              .buffFirst = serverData::table("yamenBuff_first").rows<BuffPrice>(),
              .buff = serverData::table("yamenBuff").rows<BuffPrice>()};
  // The pools are keyed by levelID, so of two rows with the same levelID the later one's list
  // would replace the earlier one's.
  for (const Value& pool : serverData::table("yamenCombo_reward"))
    read.comboRewards[pool["levelID"].asInt()] = Award::listFrom(pool["reward"]);
  return read;
}

const Tables& tables() { return serverData::typed<Tables>(); }

}  // namespace yamen
