#pragma once

#include "gamelib/navigation/activityTime.hpp"
#include "platform/display/node.hpp"
#include "scene/shared/mvpVote/voteRows.hpp"

namespace contest {

struct MvpVoteOptions {
  ActivityTime timeData;
  VoteData resData;
  Fn<void(int64_t candidateID, Voted done)> voteFun;
};

// A full-screen panel for the caller to insert.
Node allianceMvpVoteView(const MvpVoteOptions& options);

}  // namespace contest
