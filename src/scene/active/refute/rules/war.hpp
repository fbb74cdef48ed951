#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "util/value.hpp"

// The hit points of a war and the rule that guards the leader. Pure, so a table tests it.
namespace refute {

enum class Post : int { leader = 1, deputy = 2, elite = 3, member = 4 };

struct Member {
  int64_t userID = 0;
  std::string name;
  int post = 0;
  int64_t hp = 0;  // left
  int figureID = 0, officeLV = 0, honorID = 0, fashionID = 0;

  bool isAlive() const { return hp > 0; }
  static Member from(const Value& row);
};

// By post, then by user id.
void orderMembers(std::vector<Member>& members);

struct SideBlood {
  int64_t total = 0, left = 0;
  int members = 0, alive = 0;
  std::optional<Member> leader;
};

// Full hit points come from the post's configured value.
SideBlood sumBlood(const std::vector<Member>& members, const std::map<int, int64_t>& bloodConfigIndex);

struct Percent {
  double percent = 0;  // exact
  double shown = 0;    // rounded up to two decimals, never 0 while any is left
};
Percent getBloodNum(double ratio);
Percent percentOf(const SideBlood& side);

// What the leader rule looks at.
// What the leader rule asks of an attack: a revenge may strike the leader at any blood.
enum class AttackKind : int { attack = 1, revenge = 2 };

struct AttackCheck {
  bool isRoundFighting = false;
  bool isWithinHours = false;
  int pStart = 0, pEnd = 0;
  bool isEliminated = false;        // the player
  std::optional<int64_t> targetHP;  // absent: the target is not in side 2
  bool isVisitRunning = false;
  int64_t targetID = 0;
  AttackKind fightType = AttackKind::attack;
  const SideBlood* enemy = nullptr;
  double threshold = 0;  // percent
};

// The refusal, or nothing when the attack may go ahead.
std::optional<std::string> refusalOf(const AttackCheck& check);

}  // namespace refute
