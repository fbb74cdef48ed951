#pragma once

#include <string>
#include <vector>

#include "gamelib/navigation/activityTime.hpp"
#include "model/awardTier.hpp"
#include "model/rank.hpp"
#include "scene/active/unionClash/rules/rows.hpp"
#include "scene/shared/yamen/variantModels.hpp"

// The coalition war's rules: pure, so that tables test them.
namespace unionClash {

// The war's phases: the clock's, with each war day parted by its battle hours. Attacks of every kind need
// `battle`.
enum class Phase : int {
  notShown = -1,
  naming = 0,
  beforeBattle = 1,
  battle = 2,
  afterBattle = 3,
  settling = 4,
  claiming = 5,
  over = 6,
};

struct PhaseAt {
  Phase phase = Phase::notShown;
  int64_t next = 0;  // its last second, which the count-downs count to
};

// Every phase of the war keeps its last second, and so do the battle hours: they run from the second after
// `pStart` o'clock through `pEnd` o'clock.
inline constexpr ActivityTime::Edges warEdges = ActivityTime::throughEachEnd;

PhaseAt phaseAt(const ActivityTime& time, int64_t now);

struct RuleRow {
  std::string title, text;
};

struct RuleInputs {
  std::string prop1, prop2;  // the voucher names
  int oneKeyVIP = 0;
  double oneKeyLimitHours = 0;
  WarConfig config;
  int64_t outBlood = noOutLimit;
};

std::vector<RuleRow> rulesOf(const RuleInputs& inputs);

// What the screens answer when the mapping stays broken, and when a name is taken.
inline constexpr const char* mappingBrokenText = "城池匹配异常，请稍候再试";
inline constexpr const char* nameTakenText = "该名称已被选定";

// The imperial city opens once every border city has fallen.
bool isCanAttack(const Coalition& coalition);
// Some city is down to a third of its maximum.
bool isCanFire(const Coalition& coalition, const BloodConfig& blood);

yamen::PostInfo posInfo(Position position, int cityID);
// What beating a lord or deputy adds over beating a member.
int64_t posSub(const WarConfig& config, Position position, bool isChase);

enum class RankType : int { personal = 1, coalition = 2, inCoalition = 3 };
// The `rewardType` that a claim sends, and the index of the award list: both swap the first two.
int rewardTypeOf(RankType type);

enum class ClaimState : int { spectator = 1, claimed = 2, notEntitled = 3, claimable = 4 };

struct AwardInputs {
  bool isPlayer = false;
  bool isClaimed = false;
  Rank rank;
  const AwardTiers* tiers = nullptr;
  bool isOwnMvp = false;  // only the MVP award asks
};

ClaimState awardStateOf(RankType type, const AwardInputs& inputs);
// For the phase strip: 0 claimed, 1 claimable, 2 otherwise.
int rankStateOf(ClaimState state);

// Hit points left, then the second value, descending; then the imperial city's area, ascending.
void sortCoalitionRanks(std::vector<CoalitionRank>& rows, const std::vector<Coalition>& coalitions);
// Those still fighting first; by output, office, state and damage suffered.
std::vector<Defender> sortedDefenders(std::vector<Defender> rows);
std::vector<HurtRow> sortedHurtRows(std::vector<HurtRow> rows);

}  // namespace unionClash
