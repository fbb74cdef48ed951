#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gamelib/navigation/activityTime.hpp"
#include "model/award.hpp"
#include "model/rank.hpp"
#include "scene/active/trial/config.hpp"

namespace trial {

// The player's standing in the event.
struct Standing {
  int64_t reputation = 0;
  int64_t cases = 0;
  int64_t charges = 0;
  int64_t chargedAt = 0;  // the last change of the charges
  Rank rank;              // a place, or the server's text while unranked
  int64_t highest = 0;    // decides the evaluation awards
};

// Why the daily window is closed, where the screen is told: before play, after it, or on a day of play before
// or from the closing hour.
enum class Closed { none, notStarted, ended, beforeHours, afterHours };

struct Window {
  bool isOpen = false;
  Closed reason = Closed::none;
};

// Play runs from `aStart` to `aEnd`, both included, and each day from `pStart` o'clock to before `pEnd`.
Window dailyWindow(const ActivityTime& time, int64_t now);
// The screen gives way once `iEnd` has passed: claiming keeps its last second.
bool claimsHaveEnded(const ActivityTime& time, int64_t now);

// Whether the rank award may be claimed now.
bool mayClaimRank(bool isParticipant, bool isClaimed, const Rank& rank, const Config& config);
// Whether some evaluation award is reached and unclaimed.
bool hasGradeToClaim(bool isParticipant, const Config& config, int64_t highest,
                     const std::vector<int64_t>& claimed);
// The tier, from 1, that the evaluation panel scrolls to.
int firstUnclaimedTier(const Config& config, const std::vector<int64_t>& claimed);

// The charges regrown since the last change have reached the cap.
bool chargesAreFull(int64_t charges, int64_t chargedAt, const Config& config, int64_t now);

// An answer's awards: the hearing charges it gives and what goes to the player record.
struct AnswerAwards {
  int64_t charges = 0;
  Awards others;
};
bool isReputation(const Award& award);
bool isCharge(const Award& award);
AnswerAwards splitAnswerAwards(const Awards& awards);

}  // namespace trial
