#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Value;

// The records of an alliance battle, shared by both alliance wars, their playback and the stand-in server.
// Nothing here reaches beyond the utilities, so the stand-in resolves battles with the client's arithmetic.
namespace allianceFight {

// A strategy card as a member carries it. Card 1 brings in an ambush servant when its fighter leaves.
struct Plan {
  int id = 0;  // 0 none, 1 to 8
  int ambushServantID = 0;
  int64_t ambushPower = 0;
  int ambushSkinID = 0;

  // A card list: [1] the card, [3] to [5] the ambush servant's id, power and skin.
  static Plan from(const Value& list);
  bool operator==(const Plan&) const = default;
};

struct MemberServant {
  int servantID = 0;
  int64_t power = 0;
  int skinID = 0;
  Plan plan;
};

struct Member {
  int64_t userID = 0;
  int positionID = 4;  // 1 leader, 2 deputy, 3 elite, 4 member
  std::string nickName;
  std::vector<MemberServant> servants;  // in fighting order; the tournament fields one

  // The tournament's row: [4] servant, [5] power, [6] card list, [7] skin.
  static Member fromTournament(const Value& row);
  // The territory war's row: [4] servants, each {servant, power, skin, card list}.
  static Member fromTerritoryWar(const Value& row);
};

// The leader's figure that stands for the alliance in the line-ups.
struct Look {
  int figureID = 0, honourID = 0, officeLevel = 0, fashionID = 0;

  // [3] figure, [4] honour, [5] office level, [6] fashion.
  static Look from(const Value& record);
};

inline constexpr int64_t byeAllianceID = -999;

struct Side {
  int64_t area = 0;  // the alliance's server
  int64_t allianceID = 0;
  std::string name;
  int allianceLV = 0;  // in the points variant, the points of the match
  std::vector<Member> members;
  Look look;
  double moraleAdd = 0;  // the territory war's morale bonus, in percent

  bool isBye() const { return allianceID == byeAllianceID; }
  // Positional: [1] area, [2] alliance id, [3] name, [4] level, [5] members, [6] look.
  static Side fromTournament(const Value& record);
  static Side fromTerritoryWar(const Value& record, double moraleAdd);
};

// Side 1 is the viewer's and stands on the left.
using LineUp = std::array<Side, 2>;

// One side of one duel: the fighter as it stands at the start of the duel.
struct FighterRecord {
  int64_t userID = 0;
  std::string nickName;
  int allianceLV = 0;
  int positionID = 0;
  int servantID = 0;
  Plan plan;  // an ambush servant's is card 0
  int64_t initBlood = 0, curBlood = 0, maxBlood = 0;
  int skinID = 0;
  bool isAmbush = false;
  double buffAdd = 0;

  bool operator==(const FighterRecord&) const = default;
};

// A side that has no fighter left has no record.
struct FightPair {
  std::optional<FighterRecord> left, right;
};

struct HurtRow {
  std::string name;
  int killNum = 0;
  int64_t totalHurt = 0;
  int iType = 1;  // the side
  int64_t userID = 0;
};
using HurtRank = std::array<std::vector<HurtRow>, 2>;

// One strategy card of the configuration.
struct PlanSlot {
  std::string name;
  double value = 0;  // percent; 0 for a card without one
  int winNum = 5;    // the streak limit with card 8
  std::string spriteName;
  std::string color;  // a named colour
};

struct PlanTable {
  std::array<PlanSlot, 8> slots;
  // Card 0 and unknown cards read as an empty slot.
  const PlanSlot& operator[](int planID) const;
};

// A row of the card table, which lists cards 1 to 8 in order.
struct PlanRow {
  int planType = 0;  // 1 a percentage, 2 a higher streak limit
  double value = 0;
  std::string name;

  static PlanRow from(const Value& row);
};

// Both wars build their card table this way, each with its own streak base.
PlanTable planConfig(const std::vector<PlanRow>& rows, int comboBase);

}  // namespace allianceFight
