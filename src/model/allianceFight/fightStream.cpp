/*
 * Plays an alliance battle out as a chain of duels and returns the recorded pairs, the damage
 * ranking and the winning side. The Battle constructor puts each side's first fighter in place.
 * Then run loops: beforeFight applies the cards of newcomers, the duel is stored and settled, and
 * leave brings up whoever comes next. The damage rows gather in entries_ and order_ on the way,
 * and ranking sorts them once a side has run out.
 */
#include "model/allianceFight/fightStream.hpp"

#include <cmath>
#include <map>

#include "util/mathlib.hpp"
#include "util/tablelib.hpp"

namespace allianceFight {

Rules Rules::tournament(PlanTable plans, Fn<double(int, int)> allianceAdd) {
  return {.plans = std::move(plans), .allianceAdd = std::move(allianceAdd)};
}

Rules Rules::territoryWar(PlanTable plans, int comboBase, Fn<double(int, int)> allianceAdd) {
  return {.bonus = Bonus::positionAndMorale,
          .unfought = Unfought::notLongerSide,
          .comboBase = comboBase,
          .plans = std::move(plans),
          .allianceAdd = std::move(allianceAdd)};
}

namespace {

// One side's cursor over its line-up. A step that finds no fighter leaves the fields of the last one.
struct Fighter {
  int iType = 1;
  const Side* side = nullptr;
  size_t index = 0, servantIndex = 0;
  FighterRecord now;
  int comboNum = 0, maxComboNum = 0;

  int card() const { return now.plan.id; }
};

class Battle {
 public:
  Battle(const LineUp& lineUp, const Rules& rules) : lineUp_(lineUp), rules_(rules) {
    for (int side = 0; side < 2; ++side) {
      Fighter& fighter = fighters_[side];
      fighter.iType = side + 1;
      fighter.side = &lineUp[static_cast<size_t>(side)];
      totals_[side] = totalOf(*fighter.side);
      memberStep(fighter);
    }
  }

  FightResult run() {
    FightResult result;
    Fighter& one = fighters_[0];
    Fighter& two = fighters_[1];
    for (;;) {
      beforeFight(one, two);
      beforeFight(two, one);
      // Equal blood would leave no winner, so the side with the lower total base power gets one
      // point, or side two if the totals match as well. At 500 each with totals of 2000 and 3000,
      // side one fights with 501.
      if (one.now.curBlood == two.now.curBlood) {
        int64_t& weaker = (totals_[0] < totals_[1] ? one : two).now.curBlood;
        weaker = mathlib::added(weaker, 1);
      }
      // Making both rows before the duel is settled lets order_ follow the order in which members
      // first appear.
      entryOf(one);
      entryOf(two);
      result.tFightStream.push_back({one.now, two.now});

      Fighter& winner = one.now.curBlood > two.now.curBlood ? one : two;
      Fighter& loser = &winner == &one ? two : one;
      // The loser's remaining blood is the damage credited to both: at 800 against 500 the winner
      // keeps 300 and each row gains 500. This must precede leave, which may change the user that
      // entryOf looks up.
      const int64_t hurt = loser.now.curBlood;
      winner.now.curBlood = mathlib::subtracted(winner.now.curBlood, hurt);
      entryOf(winner).killNum += 1;
      entryOf(winner).totalHurt = mathlib::added(entryOf(winner).totalHurt, hurt);
      entryOf(loser).totalHurt = mathlib::added(entryOf(loser).totalHurt, hurt);

      winner.comboNum += 1;
      bool winnerGoesOn = true;
      // A winner retires at its streak limit even with blood left, and after a single win with
      // card 7. A limit of zero or less acts like one.
      if (winner.comboNum >= winner.maxComboNum || winner.card() == 7) winnerGoesOn = leave(winner);
      const bool loserGoesOn = leave(loser);
      if (winnerGoesOn && loserGoesOn) continue;

      // If the duel's winner retires as the last of its side while the loser has a successor, the
      // loser's side wins the battle. If both sides run out together, the winner of this last duel
      // takes it.
      const bool leftWins = !winnerGoesOn && loserGoesOn ? loser.iType == 1 : winner.iType == 1;
      if (!winnerGoesOn && loserGoesOn) {
        result.tFightStream.push_back({std::nullopt, two.now});
      } else {
        result.tFightStream.push_back({one.now, std::nullopt});
      }
      result.isLeftWin = leftWins;
      result.tHurtRank = ranking();
      return result;
    }
  }

 private:
  static int64_t totalOf(const Side& side) {
    int64_t total = 0;
    for (const Member& member : side.members) {
      for (const MemberServant& servant : member.servants) total = mathlib::added(total, servant.power);
    }
    return total;
  }

  // Set-up of the member and servant under the cursor, with its bonuses on the base power.
  bool memberStep(Fighter& fighter) const {
    const std::vector<Member>& members = fighter.side->members;
    if (fighter.index >= members.size()) return false;
    const Member& member = members[fighter.index];
    if (fighter.servantIndex >= member.servants.size()) return false;
    const MemberServant& servant = member.servants[fighter.servantIndex];
    FighterRecord& now = fighter.now;
    // Replacing the whole record keeps isAmbush and buffAdd of the previous fighter from carrying
    // over.
    now = {.userID = member.userID,
           .nickName = member.nickName,
           .allianceLV = fighter.side->allianceLV,
           .positionID = member.positionID,
           .servantID = servant.servantID,
           .plan = servant.plan,
           .initBlood = servant.power,
           .curBlood = servant.power,
           .maxBlood = servant.power,
           .skinID = servant.skinID};
    fighter.comboNum = 0;
    fighter.maxComboNum = 0;
    const double position = rules_.allianceAdd(now.allianceLV, now.positionID);
    const auto base = static_cast<double>(now.initBlood);
    double add = 0;
    if (rules_.bonus == Rules::Bonus::position) {
      add = std::floor(base * position / 100);
    } else {
      now.buffAdd = fighter.side->moraleAdd;
      add = std::floor(base * (position / 100 + now.buffAdd / 100));
    }
    // Powers and bonuses come from answers and tables: a sum past the range holds at its end.
    now.curBlood = mathlib::added(now.curBlood, mathlib::wholeOf(add));
    now.maxBlood = now.curBlood;
    // The card's share is taken from the base power, so bonuses add up without compounding: 1000
    // with a position bonus of 20 and a card of 10 becomes 1300, not 1320.
    if (const int card = fighter.card(); card == 2 || card == 3 || card == 7) {
      now.curBlood =
          mathlib::added(now.curBlood, mathlib::wholeOf(std::floor(base * rules_.plans[card].value / 100)));
      now.maxBlood = now.curBlood;
    }
    return true;
  }

  // The next servant of the member, else the first of the next member.
  bool toNext(Fighter& fighter) const {
    ++fighter.servantIndex;
    if (memberStep(fighter)) return true;
    ++fighter.index;
    fighter.servantIndex = 0;
    return memberStep(fighter);
  }

  // A fighter that leaves: its ambush servant takes over, or the side moves on. False when none is left.
  bool leave(Fighter& fighter) const {
    // An ambush servant keeps the member's userID, so its damage goes to the same row, and it
    // fights with its plain power. Clearing the plan makes its own departure move the cursor on;
    // with card 1 kept, it would replace itself for ever.
    if (fighter.card() != 1) return toNext(fighter);
    const Plan card = fighter.now.plan;
    FighterRecord& now = fighter.now;
    now.servantID = card.ambushServantID;
    now.initBlood = now.curBlood = now.maxBlood = card.ambushPower;
    now.skinID = card.ambushSkinID;
    now.plan = {};
    now.isAmbush = true;
    fighter.comboNum = 0;
    fighter.maxComboNum = rules_.comboBase;
    return true;
  }

  void beforeFight(Fighter& fighter, Fighter& enemy) const {
    // No wins yet means the fighter's first duel, so card 4 acts on the first enemy only.
    if (fighter.comboNum != 0) return;
    if (fighter.card() == 4) {
      const auto base = static_cast<double>(enemy.now.initBlood);
      // The share is of the enemy's power before bonuses, and floor rounds a negative one away
      // from zero: -15 percent of 999 takes 150.
      enemy.now.curBlood = mathlib::added(enemy.now.curBlood,
                                          mathlib::wholeOf(std::floor(base * (rules_.plans[4].value / 100))));
      if (enemy.now.curBlood <= 0) enemy.now.curBlood = 1;
    }
    fighter.maxComboNum = fighter.card() == 8 ? rules_.plans[8].winNum : rules_.comboBase;
  }

  // Keyed by side and user: ids of different servers may meet.
  HurtRow& entryOf(const Fighter& fighter) {
    const std::pair key{fighter.iType, fighter.now.userID};
    auto [found, isNew] = entries_.try_emplace(key);
    if (isNew) {
      found->second = {.name = fighter.now.nickName, .iType = fighter.iType, .userID = fighter.now.userID};
      order_.push_back(key);
    }
    return found->second;
  }

  HurtRank ranking() const {
    HurtRank rank;
    for (const auto& key : order_) rank[static_cast<size_t>(key.first - 1)].push_back(entries_.at(key));
    addUnfought(rank);
    for (std::vector<HurtRow>& rows : rank) {
      tablelib::bubbleSort(rows, [](const HurtRow& a, const HurtRow& b) {
        return a.totalHurt != b.totalHurt ? a.totalHurt > b.totalHurt : a.killNum > b.killNum;
      });
    }
    return rank;
  }

  void addUnfought(HurtRank& rank) const {
    const size_t a = rank[0].size(), b = rank[1].size();
    const size_t membersA = lineUp_[0].members.size(), membersB = lineUp_[1].members.size();
    const bool strict = rules_.unfought == Rules::Unfought::strictlyShorterSide;
    // At most one side is filled up. With four rows each, the tournament adds nothing, while the
    // territory war takes side one if it has members left over, else side two.
    if (strict ? a < b : a <= b && a < membersA) {
      addFrom(rank[0], 1);
    } else if (strict ? b < a : b <= a && b < membersB) {
      addFrom(rank[1], 2);
    }
  }

  void addFrom(std::vector<HurtRow>& rows, int iType) const {
    const std::vector<Member>& members = lineUp_[static_cast<size_t>(iType - 1)].members;
    // Members fight in line-up order and share one row among their servants, so the row count is
    // the index of the first who never fought: two rows of five members add indexes 2, 3 and 4.
    for (size_t index = rows.size(); index < members.size(); ++index) {
      rows.push_back({.name = members[index].nickName, .iType = iType, .userID = members[index].userID});
    }
  }

  const LineUp& lineUp_;
  const Rules& rules_;
  std::array<Fighter, 2> fighters_;
  std::array<int64_t, 2> totals_{};
  std::map<std::pair<int, int64_t>, HurtRow> entries_;
  std::vector<std::pair<int, int64_t>> order_;
};

}  // namespace

FightResult calculateFightStream(const LineUp& lineUp, const Rules& rules) {
  return Battle(lineUp, rules).run();
}

}  // namespace allianceFight
