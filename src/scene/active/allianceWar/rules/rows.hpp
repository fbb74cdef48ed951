#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/award.hpp"

class Value;

// The territory war's rows, read once from the server's positional lists.
namespace allianceWar {

// The side a battle is fought from, as the server numbers it.
enum class WarSide : int { attack = 1, defence = 2 };

constexpr int activeType = 422;

// An alliance of some server: ids of different servers may be equal.
struct AllianceKey {
  int64_t area = 0, allianceID = 0;
  auto operator<=>(const AllianceKey&) const = default;
};

// The event's base list, by meaning.
struct BaseConfig {
  // The minutes may hold a fraction: half a minute is 30 seconds.
  double attackDispatchMinutes = 180;   // [1]
  double defenceDispatchMinutes = 240;  // [2]
  double warStartMinutes = 240;         // [3] from a declaration to its battle
  int64_t resultSeconds = 5;            // [4] from the battle to its result
  int maxDeclarations = 5;              // [5]
  int seatsPerMember = 3;               // [6]
  int attackUses = 1;                   // [7] battles in attack a servant may join
  int defenceUses = 1;                  // [8]
  int comboBase = 1;                    // [9]
  int startRegions = 5;                 // [10]
  int regionsPerCity = 25;              // [11]

  static BaseConfig from(const Value& list);
};

struct MoraleRow {
  int level = 0;
  int64_t cost = 0;  // alliance wealth
  double bonus = 0;  // servant power, percent

  static MoraleRow from(const Value& row);
};

// A band of ranks has a row of kind 1 and one of kind 2.
struct RewardRow {
  int firstRank = 0, lastRank = 0, kind = 0;
  Awards awards;

  static RewardRow from(const Value& row);
};

// [1] server, [2] alliance, [3] name, [4] leader, [5] level, [6] members, [7] power, [8] map position.
struct AllianceInfo {
  AllianceKey key;
  std::string name, leaderName;
  int level = 0, memberCount = 0;
  int64_t power = 0;
  int mapPosition = 0;

  static AllianceInfo from(const Value& row);
  Value toValue() const;
};

// [1] user, [2] nickname, [3] position in the alliance (1 leader, 2 deputy, ...).
struct MemberRow {
  int64_t userID = 0;
  std::string name;
  int position = 0;

  static MemberRow from(const Value& row);
  Value toValue() const;
};

// [1] server, [2] alliance, [3] regions.
struct RegionRow {
  AllianceKey key;
  int regions = 0;

  static RegionRow from(const Value& row);
};

// One declaration in force: [1] server, [2] the other alliance, [3] when it was made.
struct Relation {
  AllianceKey other;
  int64_t declaredAt = 0;

  static Relation from(const Value& row);
};

// The alliance's own declarations, then those made against it.
using Relations = std::array<std::vector<Relation>, 2>;

enum class DeclareState : int { own = 0, open = 1, declared = 2, unattackable = 3 };

// [1] server, [2] alliance, [3] regions, [4] attackable (0 not).
struct DeclareRow {
  AllianceKey key;
  int regions = 0;
  bool isAttackable = true;
  AllianceInfo info;  // from the alliance table
  DeclareState state = DeclareState::open;

  static DeclareRow from(const Value& row);
};

// [1] regions, [2] attackable, [3] activity rank.
struct AllianceRankInfo {
  int regions = 0;
  bool isAttackable = true;
  std::string rank;

  static AllianceRankInfo from(const Value& row);
};

// A strategy card on a seat: {card (0 none, 1 ambush), ambush servant, its power}.
struct SeatPlan {
  int planID = 0;
  int ambushServantID = 0;
  int64_t ambushPower = 0;
};

// [1] seat, [2] servant, [3] power at dispatch, [4] card.
struct SeatRow {
  int seatID = 0;
  int servantID = 0;
  int64_t power = 0;
  SeatPlan plan;

  static SeatRow from(const Value& row);
};

// -1 not settled, 1 the attacker won, 0 the defender won, 2 the attacker was out and lost unfought.
enum class ResultCode : int { pending = -1, defenderWon = 0, attackerWon = 1, attackerEliminated = 2 };

// A declared battle: [1] fight, [3] and [4] the opponent, [5] declared at, [6] own members, [7] own power,
// [8] the player's seats, [9] declarer, [10] the declarer's position, [11] opponent members.
struct WarEntry {
  int64_t fightID = 0;
  AllianceKey opponent;
  int64_t declaredAt = 0;
  int ownMembers = 0;
  int64_t ownPower = 0;
  std::vector<SeatRow> seats;
  std::string declarerName;
  int declarerPosition = 0;
  int opponentMembers = 0;

  static WarEntry from(const Value& row);
};

// A fought or pending battle: [1] fight, [2] own members, [3] result, [4] declared at, [5] {opponent server,
// alliance, members}, [6] fought at.
struct ReviewRow {
  int64_t fightID = 0;
  int ownMembers = 0;
  ResultCode result = ResultCode::pending;
  int64_t declaredAt = 0;
  AllianceKey opponent;
  int opponentMembers = 0;
  int64_t foughtAt = 0;

  static ReviewRow from(const Value& row);
};

// Whether the viewer's side won a settled battle: an attack with 1, a defence with 0 or 2.
bool isOwnWin(WarSide kind, ResultCode result);

// [1] member, [2] order key, [3] power dispatched, [4] servants dispatched; the member row is the cache's.
struct SendRow {
  int64_t userID = 0;
  int64_t orderKey = 0;
  int64_t power = 0;
  int servants = 0;
  MemberRow member;

  static SendRow from(const Value& row);
};

// [1] fight, [2] and [3] attacker, [4] and [5] defender, [6] result, [8] servants back, [9] cards back,
// [10] fought at, [11] the map position the attacker won.
struct FightReport {
  int64_t fightID = 0;
  AllianceKey attacker, defender;
  ResultCode result = ResultCode::pending;
  std::vector<int> servantsBack, cardsBack;
  int64_t foughtAt = 0;
  int wonPosition = 0;

  static FightReport from(const Value& row);
};

// What a card's value means.
enum class PlanKind : int { none = 0, percentage = 1, streakLimit = 2 };

// A row of the card table of this war.
struct PlanDicRow {
  int planID = 0, propID = 0;
  bool isShow = false;
  PlanKind planType = PlanKind::none;
  double value = 0;
  std::string name;

  static PlanDicRow from(const Value& row);
};

}  // namespace allianceWar
