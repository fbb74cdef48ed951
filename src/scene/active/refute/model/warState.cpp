// The war of one match: its members, hit points and the rule that guards the leader.
#include "gamelib/navigation/activityTime.hpp"
#include "model/userModel.hpp"
#include "scene/active/refute/model/refuteViewModel.hpp"
#include "scene/shared/yamen/tables.hpp"
#include "tools/timelib.hpp"
#include "util/counts.hpp"
#include "util/tablelib.hpp"

namespace refute {

// Buying needs both the server's flag and the player's own alliance on side 1, so side 1 has to be
// set before this runs. When another alliance's war is watched, its morale shows but can't be
// raised.
void RefuteViewModel::mapBuff(const Value& buff) {
  buffData.rows = buff[1].rows<MoraleStep>();
  buffData.canUpgrade = buff[2] == 1 && isOwnSide();
}

bool RefuteViewModel::isOwnSide() const {
  // With own area 1 and alliance 7, a shown alliance 7 of area 2 is not the player's.
  return allianceList[0].area == areaType_ && allianceList[0].id == myRankInfo.allianceID;
}

// Takes in a running war. It fills the member rows but not the sums in `tBloodList`, so
// `getBloodState` has to follow before totals or the leader are read.
void RefuteViewModel::mapWarList(const Value& reply) {
  mapBuff(reply["buff"]);
  for (size_t side = 0; side < 2; ++side)
    tAllianceListInfo[side] = reply["allUser"][static_cast<int>(side + 1)].rows<Member>();
  // Cleared first, or members of the alliance shown before would remain. The entries are copies:
  // hit points changed later in `tAllianceListInfo` don't reach them until the next war entry.
  myAllianceMenInfo.clear();
  for (const Member& member : tAllianceListInfo[0]) myAllianceMenInfo[member.userID] = member;

  const Value& school = reply["school"];
  data.myServantID = school[1].asInt(-1);
  data.noReadVisitNum = school[2].asInt();
  data.fightTimes = school[3].asInt();
  data.nextFightTime = ActivityTime::secondsFrom(school[4]);
  data.haveAccept = school[5] == 1;
  data.fightType = yamen::fightTypeOf(school[7]);
  data.haveReceive = school[8].flag();
  data.hadFightList.clear();
  for (const int64_t id : school[9].integers()) data.hadFightList.push_back(static_cast<int>(id));
  data.lastCombo = countFrom(school[11]);
  data.noticeConditions = school[12].asInt();
  data.propTimes = school[13].asInt();
  data.isOpenOnekey = school[14].flag();
  // Start of the debate as of the war entry; `onPreFightMapped` replaces it once a visit is
  // opened.
  debateBegan_ = school[16].integer();

  data.oneKeyNeedVIP = userModel::data().oneKeyNeedVIP;
  data.noticeInfo = noticesOf(reply["newNotice"]);
  data.lastChallenge = yamen::LastChallenge::from(reply["lastChallenge"]);
  data.tWinTimes = yamen::winTimesOf(yamen::tables().combo);
  data.enemyAreaType = allianceList[1].area;
}

void RefuteViewModel::mapWarOver(const Value& reply) {
  const Value& blood = reply["blood"];
  for (const Value& row : blood[1]) {
    // A row finds its side by area and id, not by its place in the answer. Whatever doesn't match
    // side 1 is written to side 2.
    const bool isFirst = row[1].integer() == allianceList[0].area && row[2].integer() == allianceList[0].id;
    AllianceRow& side = allianceList[isFirst ? 0 : 1];
    side.pNum = row[7].asInt();
    side.pNumNow = row[6].asInt();
    side.leaderName = row[8].text();
    side.figureID = row[9].asInt();
    side.officeLV = row[10].asInt();
    side.honorID = row[11].asInt();
    side.fashionID = row[12].asInt();
    const double total = row[4].number();
    // The share is hit points left over the total: 300 of 1200 passes 0.25 to `getBloodNum`. A
    // total of 0 gives 0 instead of a division by zero.
    side.blood = total > 0 ? getBloodNum(row[3].number() / total).shown : 0;
    side.leaderBlood = row[5].integer();
  }
  tEndInfo.leaderKiller = blood[2].text();
}

// Derives sums, leader and head counts from the member rows. Nothing here follows a later change
// by itself, so call it again after `refreshBlood` or `takeMemberCard`. The rows are sorted in
// place, so indexes and references into them don't hold across the call.
void RefuteViewModel::getBloodState() {
  for (size_t k = 0; k < 2; ++k) {
    orderMembers(tAllianceListInfo[k]);
    tBloodList[k] = sumBlood(tAllianceListInfo[k], refuteViewInfo.bloodConfigIndex);
    AllianceRow& side = allianceList[k];
    // With no leader among the rows, the details from the preparation stay rather than being
    // blanked.
    if (const auto& leader = tBloodList[k].leader) {
      side.leaderName = leader->name;
      side.leaderID = leader->userID;
      side.figureID = leader->figureID;
      side.officeLV = leader->officeLV;
      side.honorID = leader->honorID;
      side.fashionID = leader->fashionID;
    }
    side.pNum = tBloodList[k].members;
    side.pNumNow = tBloodList[k].alive;
  }
}

// Touches side 2 alone, the side the player's visits go against. An unknown id changes nothing,
// and `tBloodList` keeps the old sums until `getBloodState`.
void RefuteViewModel::refreshBlood(int64_t userID, int64_t hp) {
  for (Member& member : tAllianceListInfo[1])
    if (member.userID == userID) member.hp = hp;
}

double RefuteViewModel::moralePercent(int kind) const {
  double percent = 0;
  // Steps of kind 1 at 5, kind 2 at 10 and kind 1 at 8 give 8 for kind 1 and 0 for kind 3.
  for (const MoraleStep& step : buffData.rows)
    if (step.kind == kind) percent = step.percent;  // the last row of a kind holds
  return percent;
}

bool RefuteViewModel::isMyGameOver() const {
  const auto own = myAllianceMenInfo.find(userModel::data().userID);
  // A player who isn't on side 1, as when watching a war of others, doesn't count as out.
  return own != myAllianceMenInfo.end() && !own->second.isAlive();
}

std::optional<std::string> RefuteViewModel::noAttackLeader(int64_t userID, AttackKind fightType) const {
  // Stays empty when the id isn't on side 2, so that an unknown target can be told from one with 0
  // hit points.
  std::optional<int64_t> targetHP;
  for (const Member& member : tAllianceListInfo[1])
    if (member.userID == userID) targetHP = member.hp;
  // Gathers the state that `refusalOf` judges by; an empty result means that nothing forbids the
  // attack. The target's hit points come from its row but the enemy's sums from `tBloodList`, so
  // `getBloodState` has to have run for this war.
  return refusalOf({.isRoundFighting = curTimeState.state == RoundStage::fighting,
                    .isWithinHours = isWithinDebateHours(),
                    .pStart = activeTimeConfig.pStart,
                    .pEnd = activeTimeConfig.pEnd,
                    .isEliminated = isMyGameOver(),
                    .targetHP = targetHP,
                    .isVisitRunning = data.haveAccept,
                    .targetID = userID,
                    .fightType = fightType,
                    .enemy = &tBloodList[1],
                    .threshold = refuteViewInfo.leaderThreshold});
}

const std::vector<DefendMessage>& RefuteViewModel::getDefendListTimes() {
  // Newest first, sorted in place. The reference points at the model's own list, whose contents
  // the next `reqVisit` replaces.
  tablelib::bubbleSort(defendInfo,
                       [](const DefendMessage& a, const DefendMessage& b) { return a.time > b.time; });
  return defendInfo;
}

const std::vector<Foe>& RefuteViewModel::getEnemyListTimes() {
  tablelib::bubbleSort(enemyInfo, [](const Foe& a, const Foe& b) { return a.time > b.time; });
  return enemyInfo;
}

void RefuteViewModel::chooseMatch(const AllianceMatch& row) {
  curRoundID = row.roundID;
  curMatchID = row.matchID;
  AllianceRow& opponent = allianceList[1];
  // Assigns a whole new record, so the leader, head counts and hit points of the previous opponent
  // don't linger. Level and power are set afterwards for that reason.
  opponent = {.id = row.opponent.allianceID, .area = row.opponent.area, .name = row.opponent.name};
  opponent.lv = row.lv;
  opponent.power = row.power;
  data.enemyAreaType = opponent.area;
}

std::optional<CardMember> RefuteViewModel::takeMemberCard(int side, int64_t userID) {
  // Any side other than 2 is taken as side 1.
  for (Member& member : tAllianceListInfo[side == 2 ? 1 : 0]) {
    if (member.userID != userID) continue;
    // Has to be read before the hit points are overwritten: a row that was down and gets 500 from
    // the card returns with 500 and `wasDown` true. That lets the caller see that the map is out
    // of date.
    const bool wasDown = !member.isAlive();
    member.hp = tUserInfo.hp;
    return CardMember{member, wasDown};
  }
  return std::nullopt;
}

void RefuteViewModel::showAlliance(const MatchSide& alliance) {
  AllianceRow& shown = allianceList[0];
  shown.area = alliance.area;
  shown.id = alliance.allianceID;
  shown.name = alliance.name;
}

MatchSide RefuteViewModel::shownAlliance() const {
  return {allianceList[0].area, allianceList[0].id, allianceList[0].name};
}

int64_t RefuteViewModel::bloodOf(int position) const {
  const auto found = refuteViewInfo.bloodConfigIndex.find(position);
  // A position that the configuration doesn't list is worth 0.
  return found == refuteViewInfo.bloodConfigIndex.end() ? 0 : found->second;
}

}  // namespace refute
