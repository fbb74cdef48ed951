#pragma once

#include "server/server.hpp"

// The alliance contests' MVP vote, for an event that sends it under codes of its own: the contests know the
// event by the `rankType` that these requests lack.
namespace server {

Value contestVotes(Call& call, int rankType);
Value contestVote(Call& call, int rankType);

}  // namespace server
