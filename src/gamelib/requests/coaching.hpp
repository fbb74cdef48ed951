#pragma once

#include "gamelib/net/gNet.hpp"

namespace gReq {

enum class CoachRefusal { coachedToday = 1, allyIsFull, allyHasLeft };

// `msgTime` is the invitation's, in seconds or as a date text.
void reqCoach(int64_t userID, const Value& msgTime, Callback done, Fn<void(CoachRefusal)> onRefused = {});
// Gives rows of [user id, nickname].
void reqQuickCoach(gNet::Handler onCoached);

}  // namespace gReq
