#pragma once

#include "gamelib/navigation/activityTime.hpp"
#include "model/awardTier.hpp"
#include "model/rank.hpp"
#include "scene/shared/phaseStrip/phaseStrip.hpp"
#include "scene/shared/team/rows.hpp"

namespace boss {

using team::PlayerKey;

// The values are those of the award state and the requests.
enum class RankKind { server = 1, personal = 2 };

// A server's row has no user id and no name.
struct RankRow {
  team::PlayerKey key;
  std::string name;
  int64_t score = 0;

  // [area, score]
  static RankRow serverFrom(const Value& row);
  // [area, name, _, score, userID]
  static RankRow personalFrom(const Value& row);
};

struct RankList {
  std::vector<RankRow> rows;  // best first
  Rank ownRank;
  int64_t ownScore = 0;
};

// The answer to a rank list: the personal rows as sent, the servers' ranked by `sortServers`, with the own
// server's place and score among them.
RankList rankListFrom(const Value& answer, RankKind kind, int64_t ownArea);

// What the rank screens ask of an event. `done` runs once the model holds the answer, and never after a
// failure.
class RankModel : public phaseStrip::AwardState {
 public:
  virtual int activeType() const = 0;
  virtual const ActivityTime& timeConfig() const = 0;
  // Holds no voucher: may not rank personally.
  virtual bool isSpectator() const = 0;

  virtual const AwardTiers& tiers(RankKind kind) const = 0;
  // As the last `reqOwnRanks` gave it.
  virtual Rank ownRank(RankKind kind) const = 0;
  virtual void reqOwnRanks(Callback done) = 0;
  virtual void reqRankList(RankKind kind, Fn<void(const RankList&)> done) = 0;
  // The model has applied the awards and marked the kind claimed.
  virtual void reqClaim(RankKind kind, Fn<void(const Awards&)> done) = 0;

  // From when the tab dots may show.
  virtual int64_t claimsFrom() const { return timeConfig().settledAt(); }

  bool mayClaim(RankKind kind) const {
    return checkInRankByRankType(activeType(), int(kind), ownRank(kind)) == 1;
  }
};

}  // namespace boss
