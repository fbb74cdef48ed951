/*
 * Registers a server table indexed by its first field, and reads a row's `gcid` as the server id
 * for a key.
 */
#include "gamelib/requests/serverIds.hpp"

#include "data/schema.hpp"
#include "data/serverData.hpp"

namespace {

const Registered<serverData::Schema> schema{"serverId",
                                            {.id = "9300", .fields = {"id", "gcid"}, .indexBy = 1}};

}  // namespace

std::optional<int64_t> gReqLong::serverIdOf(int64_t key) {
  return serverData::table("serverId")[key]["gcid"].optionalInteger();
}
