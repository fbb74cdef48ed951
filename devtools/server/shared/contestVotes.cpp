/*
 * Forwards an event's vote requests to the contest handlers registered under the two "_GC" codes,
 * after writing the missing `rankType` into the call's own fields.
 */
#include "server/shared/contestVotes.hpp"

namespace server {
namespace {

Value asContest(Call& call, const char* code, int rankType) {
  call.fields.set("rankType", rankType);
  return Registered<Handler>::find(code)->answer(call);
}

}  // namespace

Value contestVotes(Call& call, int rankType) { return asContest(call, "140007_GC", rankType); }

Value contestVote(Call& call, int rankType) { return asContest(call, "140008_GC", rankType); }

}  // namespace server
