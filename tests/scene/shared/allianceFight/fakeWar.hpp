/*
 * Lets tests build a war by hand and give it to the playback. warMember and warSide make the
 * sides, fight stores them and calculates the battle, and onScreen wraps the model in a War. The
 * model's answers read battle_, so fight comes before them. The functions are inline, so several
 * sources may include the header.
 */
#pragma once

#include "scene/shared/allianceFight/war.hpp"

using namespace allianceFight;

// A small war for the playback: the tournament's card table, a position bonus of 10 for leaders and
// none for others, and a battle resolved with the tournament's rules.
class FakeWar : public Model {
 public:
  FakeWar();

  const Battle& battle() const override { return battle_; }
  const PlanTable& planConfig() const override { return table_; }
  double getAllianceAdd(int allianceLV, int positionID) const override;
  Outcome myIsWin() const override;
  bool bothIsNormalFight(int kind) const override;
  std::pair<int64_t, int64_t> getVsAllianceFightValue() const override;

  // Sets the line-up and resolves it when both sides fielded members.
  void fight(LineUp lineUp);
  // The war as a screen hands it to the playback.
  allianceFight::War onScreen(allianceFight::Variant variant = allianceFight::Variant::tournament);

  Battle battle_;
  PlanTable table_;
  std::optional<Outcome> outcome;
};

Member warMember(int64_t userID, const std::string& name, int64_t power, int plan = 0, int positionID = 4);
Side warSide(int64_t allianceID, const std::string& name, std::vector<Member> members);

// planConfig has to be qualified: inside the class the plain name finds the member function, which
// takes no arguments.
inline FakeWar::FakeWar()
    : table_(allianceFight::planConfig({{0, 0, "伏兵"},
                                        {1, 20, "强攻"},
                                        {1, 10, "鼓舞"},
                                        {1, -30, "离间"},
                                        {0, 0, "守备"},
                                        {0, 0, "疑兵"},
                                        {1, 10, "死士"},
                                        {2, 5, "连环"}},
                                       5)) {}

inline double FakeWar::getAllianceAdd(int, int positionID) const { return positionID == 1 ? 10 : 0; }

// Without a set outcome only the size of side 0 decides. The calculated fight is not consulted, so
// a defeat with enough members needs outcome to be set.
inline allianceFight::Outcome FakeWar::myIsWin() const {
  if (outcome) return *outcome;
  return static_cast<int>(battle_.tFightList[0].members.size()) < battle_.minJoinPerNum ? Outcome::lost
                                                                                        : Outcome::won;
}

inline bool FakeWar::bothIsNormalFight(int) const {
  return !battle_.tFightList[1].isBye() && !battle_.tFightList[0].members.empty() &&
         !battle_.tFightList[1].members.empty();
}

inline std::pair<int64_t, int64_t> FakeWar::getVsAllianceFightValue() const {
  const auto total = [](const Side& side) {
    int64_t sum = 0;
    // Only a member's first servant counts; a member without servants adds 0.
    for (const Member& member : side.members) sum += member.servants.empty() ? 0 : member.servants[0].power;
    return sum;
  };
  return {total(battle_.tFightList[0]), total(battle_.tFightList[1])};
}

inline void FakeWar::fight(LineUp lineUp) {
  // Stored first, because bothIsNormalFight reads battle_. With a bye or an empty side the early
  // return leaves the rest of battle_ as it was.
  battle_.tFightList = std::move(lineUp);
  if (!bothIsNormalFight(0)) return;
  battle_.take(
      calculateFightStream(battle_.tFightList, Rules::tournament(table_, [this](int level, int position) {
                             return getAllianceAdd(level, position);
                           })));
}

// The ambush servant is one above the member's own, so the two never match. For userID 10, power
// 900 and plan 1: 10 % 8 = 2 gives servant 3, and ambush servant 4 with power 450.
inline Member warMember(int64_t userID, const std::string& name, int64_t power, int plan, int positionID) {
  Plan card{.id = plan};
  if (plan == 1)
    card = {.id = 1, .ambushServantID = static_cast<int>(userID % 8) + 2, .ambushPower = power / 2};
  return {.userID = userID,
          .positionID = positionID,
          .nickName = name,
          .servants = {{.servantID = static_cast<int>(userID % 8) + 1, .power = power, .plan = card}}};
}

inline Side warSide(int64_t allianceID, const std::string& name, std::vector<Member> members) {
  return {.area = allianceID % 5 + 1,
          .allianceID = allianceID,
          .name = name,
          .allianceLV = 3,
          .members = std::move(members),
          .look = {.figureID = 1, .officeLevel = 9}};
}

// The aliasing constructor over an empty shared_ptr keeps a pointer that owns nothing, so the War
// never deletes this model and must not outlive it.
inline allianceFight::War FakeWar::onScreen(allianceFight::Variant variant) {
  // The war keeps a share of the model, which the test owns.
  return {.model = std::shared_ptr<const Model>(std::shared_ptr<const Model>(), this), .activeType = variant};
}
