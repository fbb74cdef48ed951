/*
 * Keeps the siege contest's state and answers the screens' questions about rounds, camps, rankings
 * and end awards. An entry's answers pass from mapEntered through mapAnswers and mapState to
 * refreshCanGetAward, and the later steps read fields the earlier ones filled. The live state sits
 * in siege, while a StoredRecord holds what the entry's dot needs. That record is changed by
 * loading a copy with stored() and writing it back with store(), so a method must store its copy
 * before calling another that loads one, or one set of changes is lost.
 */
#include "scene/active/chuHanBattle/model/chuHanBattleViewModel.hpp"

#include <utility>

#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "model/userModel.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"

namespace chuHanBattle {
namespace {

const Value& groupRow() { return serverData::table("multiAreaConfig")[activeType]; }

std::optional<ActivityTime> lastRun() { return ActivityTime::last(activeBigType, activeType); }

// Gives the first five rows and makes sure the player's own row is among them when he has one.
// With 8 rows and the player ranked seventh, the result is rows 1 to 4 plus his own; with 3 rows
// that lack him, his becomes the fourth.
template <class Row>
std::vector<Row> topFiveWith(const std::vector<Row>& rows, const std::optional<Row>& own,
                             const ChuHanBattleViewModel& model) {
  std::vector<Row> top(rows.begin(), rows.begin() + std::min<std::ptrdiff_t>(std::ssize(rows), 5));
  // An empty ranking stays empty: the panel says so instead.
  if (top.empty()) return top;
  for (const Row& row : top) {
    if (model.isOwnRow(row.userID, row.areaType)) return top;
  }
  if (!own) return top;
  if (top.size() < 5) {
    top.push_back(*own);
  } else {
    top.back() = *own;
  }
  return top;
}

}  // namespace

// The player's own area wins when it is known; otherwise the area of the running session stands
// in. Only codes marked isOwnArea send this value, through scopeOf.
ChuHanBattleViewModel::ChuHanBattleViewModel()
    : areaType(userModel::data().myArea.value_or(runtimeData::data().areaType)) {}

RequestScope ChuHanBattleViewModel::contestScope() const {
  return {.areaID = siege.iAreaID, .areaType = runtimeData::data().areaType, .isByUserID = true};
}

RequestScope ChuHanBattleViewModel::scope() const {
  RequestScope made = contestScope();
  made.rankType = activeType;
  return made;
}

RequestScope ChuHanBattleViewModel::scopeOf(const yamen::Code& code) const {
  RequestScope made = scope();
  if (code.isOwnArea) made.areaType = areaType;
  return made;
}

// Refreshes siege.tCurActiveConfig as a side effect, even though the method is const, so callers
// that ask first then read the latest run. Without a run the earlier record stays in use, and an
// aStart of 0 means none was ever set, which counts as closed.
bool ChuHanBattleViewModel::getIsOpen(int) const {
  const std::optional<ActivityTime> run = lastRun();
  if (run) const_cast<ChuHanBattleViewModel*>(this)->siege.tCurActiveConfig = *run;
  const ActivityTime& time = siege.tCurActiveConfig;
  return time.aStart != 0 && time.isOpen();
}

NoticeGoto ChuHanBattleViewModel::getIsNoticeGoto(int) const {
  return !userModel::data().isOpenChuHan.isOff() && getIsOpen();
}

// Works from the stored record and the last run alone, not from siege, so the dot can be judged
// before any answer has been mapped.
bool ChuHanBattleViewModel::isShowRed() const { return isRedDot(stored(), lastRun(), timelib::getCurTime()); }

void ChuHanBattleViewModel::mapEntered(const Value& enterData) {
  mapAnswers(enterData[1], enterData[2], enterData[3]);
}

void ChuHanBattleViewModel::mapAnswers(const Value& state, const Value& config, const Value& awardFlags) {
  if (const std::optional<ActivityTime> run = lastRun()) siege.tCurActiveConfig = *run;
  siege.iAreaID = groupRow()["areaID"].integer();
  StoredRecord record = stored();
  // A record from another edition is recognised by its start time and replaced whole, which also
  // forgets the generals already reported.
  if (record.iStart != siege.tCurActiveConfig.iStart)
    record = StoredRecord::fresh(siege.tCurActiveConfig.iStart);
  siege.tRoundConfig = config["roundInfo"].rows<RoundRow>();
  record.tRoundConfig = siege.tRoundConfig;
  // Stored before mapState runs, because mapState loads its own copy and would otherwise start
  // from the old edition's record.
  store(record);

  const Value& flags = awardFlags["info"];
  // The flags arrive in cells 1 to 3 and are kept at 0 to 2, so cell 2, the personal award, lands
  // in tAwardState[1].
  for (int kind = 0; kind < 3; ++kind)
    siege.tAwardState[static_cast<size_t>(kind)] = flags[1][kind + 1].integer() == 1;
  siege.participantVoucher = flags[2][1].asInt();
  siege.generalCertificate = flags[2][2].asInt();
  siege.tGeneralAward = config["generalReward"].rows<AwardTier>();
  siege.tFieldAward = config["teamReward"].rows<AwardTier>();
  siege.tPersonalAward = config["personReward"].rows<AwardTier>();

  // The rounds, award rows, claimed flags and voucher ids above must be in place by now: mapState
  // uses them for the fighting end, the join state and the claimable flag.
  mapState(state);

  siege.tAreaConfig = config["teamInfo"].rows<CampAreaRow>();
  siege.tJoinArea = groupRow()["areaList"].integers();
  // Has to follow mapState, which fills both the camp list and the player's own campID compared
  // here.
  for (const CampRow& camp : siege.tFieldConfig) {
    if (camp.campID != siege.tMyData.campID) siege.iEnemyFieldID = camp.campID;
  }
  siege.iFieldNameLimit = config["baseConfig"][1].asInt(4);
  siege.isOpenChuHanOneKey = config["baseConfig"][2].integer() == 1;
}

void ChuHanBattleViewModel::mapState(const Value& state) {
  const Value& activity = state["activityInfo"];
  StoredRecord record = stored();
  siege.iCurRoundIndex = activity[4].asInt();
  siege.tFieldConfig = state["teamInfo"].rows<CampRow>();
  siege.isActiveOver = activity[2].integer() == 1;
  record.isComplete = siege.isActiveOver;
  siege.isShowChangeName = activity[3].integer() == 1;
  siege.tWinFieldData = Winner::from(state["winTeam"]);
  MyData& mine = siege.tMyData;
  mine.campID = activity[5].asInt();

  const Value& myInfo = state["myInfo"];
  mine.personalRank = rankOf(myInfo[1][1]);
  mine.causeHurt = myInfo[1][2].integer();
  mine.servantRank = rankOf(myInfo[2][1]);
  mine.takeHurt = myInfo[2][2].integer();

  const bool isEntitled = activity[1].integer() == 1;
  siege.iJoinState = joinStateOf({.isEntitled = isEntitled,
                                  .servantRank = mine.servantRank,
                                  .personalRank = mine.personalRank,
                                  .certificates = userModel::propNumber(siege.generalCertificate),
                                  .vouchers = userModel::propNumber(siege.participantVoucher)});
  // Without the entitlement the stored answer is left alone instead of being set to false.
  if (isEntitled) record.isCanJoin = siege.iJoinState != JoinState::none;

  siege.tServantPank = state["npcRank"].rows<GeneralRow>();
  // Once the contest is over the fighting ended with the current round; until then the last
  // configured round is assumed. If round 3 of 5 decided it, the end is round 3's outTime,
  // otherwise round 5's. With no round found the end becomes 0.
  const std::optional<RoundRow> endRound =
      siege.isActiveOver
          ? getCurTurnInfo()
          : (siege.tRoundConfig.empty() ? std::nullopt : std::optional(siege.tRoundConfig.back()));
  siege.iActiveEarlyEndTime = endRound ? endRound->outTime : 0;
  record.iEndTime = siege.iActiveEarlyEndTime;
  // Written before refreshCanGetAward, which loads the record again and would otherwise store it
  // back without these changes.
  store(record);
  refreshCanGetAward();
}

// Awards open computeTime after the fighting end, that moment included: an end at 10000 with a
// computeTime of 600 gives true from 10600 on. The contest must also be over and at least one
// award kind still be due to the player.
void ChuHanBattleViewModel::refreshCanGetAward() {
  StoredRecord record = stored();
  const int64_t claimFrom = mathlib::added(siege.iActiveEarlyEndTime, siege.tCurActiveConfig.computeTime);
  record.iCanGetAward = siege.isActiveOver && claimFrom <= timelib::getCurTime() && hasClaimable();
  store(record);
}

std::optional<PhaseResult> ChuHanBattleViewModel::getWeedNumTime() const {
  return phaseAt(timelib::getCurTime(), {.run = siege.tCurActiveConfig,
                                         .fightingEnd = siege.iActiveEarlyEndTime,
                                         .isActiveOver = siege.isActiveOver,
                                         .rounds = siege.tRoundConfig});
}

// Without a position the current round is looked up; a position the list does not hold gives
// nullopt, so callers must handle a missing round.
std::optional<RoundRow> ChuHanBattleViewModel::getCurTurnInfo(std::optional<int> position) const {
  const RoundRow* round = tablelib::at(siege.tRoundConfig, position.value_or(siege.iCurRoundIndex));
  return round ? std::optional(*round) : std::nullopt;
}

std::optional<ActivityTime> ChuHanBattleViewModel::getRankActiveConfig() const {
  return ActivityTime::first(activeBigType, activeType);
}

std::vector<MainEntry> ChuHanBattleViewModel::getMainViewRank() const {
  return mainList(siege.tServantPank, getCurTurnInfo().value_or(RoundRow{}), siege.isActiveOver,
                  timelib::getCurTime());
}

// Both values must match: a row with the same userID from another area belongs to someone else.
bool ChuHanBattleViewModel::isOwnRow(int64_t userID, int64_t area) const {
  return area == runtimeData::data().areaType && userID == userModel::data().userID;
}

// Only a player who joined as a general gets an own row. It is filled by position, so its values
// must follow the field order of GeneralRow.
std::vector<GeneralRow> ChuHanBattleViewModel::getGeneralTopFive() const {
  std::optional<GeneralRow> own;
  const PlayerData& player = userModel::data();
  const MyData& mine = siege.tMyData;
  if (siege.iJoinState == JoinState::general)
    own = GeneralRow{mine.campID,     player.userID, player.nickName, runtimeData::data().areaType,
                     mine.takeHurt,   mine.takeHit,  mine.failTime,   PlayerLook::own(),
                     player.influence};
  return topFiveWith(siege.tServantPank, own, *this);
}

// Any join state but none earns an own row here, so a general appears in this ranking too.
std::vector<PersonalRow> ChuHanBattleViewModel::getPersonalTopFive() const {
  std::optional<PersonalRow> own;
  const PlayerData& player = userModel::data();
  if (siege.iJoinState != JoinState::none)
    own = PersonalRow{siege.tMyData.campID,         player.userID,           player.nickName,
                      runtimeData::data().areaType, siege.tMyData.causeHurt, PlayerLook::own()};
  return topFiveWith(siege.tPersonalRank, own, *this);
}

// Complements getDeathNumByFieldID: at one moment a general of the camp is in exactly one of the
// two lists, as isOutAt decides. Without a campID the player's own camp is meant.
std::vector<GeneralRow> ChuHanBattleViewModel::getSurvivalNumByFieldID(std::optional<int> campID) const {
  const int camp = campID.value_or(siege.tMyData.campID);
  const int64_t now = timelib::getCurTime();
  std::vector<GeneralRow> living;
  for (const GeneralRow& row : siege.tServantPank) {
    if (row.campID == camp && !row.isOutAt(now)) living.push_back(row);
  }
  return living;
}

std::vector<GeneralRow> ChuHanBattleViewModel::getDeathNumByFieldID(std::optional<int> campID) const {
  const int camp = campID.value_or(siege.tMyData.campID);
  const int64_t now = timelib::getCurTime();
  std::vector<GeneralRow> fallen;
  for (const GeneralRow& row : siege.tServantPank) {
    if (row.campID == camp && row.isOutAt(now)) fallen.push_back(row);
  }
  return fallen;
}

std::string ChuHanBattleViewModel::getFieldNameByFieldID(int campID) const {
  for (const CampRow& camp : siege.tFieldConfig) {
    if (camp.campID == campID) return camp.name;
  }
  return "";
}

std::vector<int64_t> ChuHanBattleViewModel::getAreaByFieldID(int campID) const {
  for (const CampAreaRow& camp : siege.tAreaConfig) {
    if (camp.campID == campID) return camp.areas;
  }
  return {};
}

// The first area listed for the own camp speaks for the whole camp; a camp without areas falls
// back to the session's area.
int64_t ChuHanBattleViewModel::getTeamAreaType() const {
  const std::vector<int64_t> areas = getAreaByFieldID(siege.tMyData.campID);
  return areas.empty() ? runtimeData::data().areaType : areas.front();
}

// Not a plain question: the first call for a general records him and returns true, and later calls
// return false. Calling it just to look would swallow his report.
bool ChuHanBattleViewModel::isShowGeneral(const PlayerKey& general) {
  StoredRecord record = stored();
  if (tablelib::contains(record.tOutGeneral, general)) return false;
  record.tOutGeneral.push_back(general);
  store(record);
  return true;
}

// Uses up the news it returns, since isShowGeneral records each general on the way; a second call
// lists only those eliminated since.
std::vector<GeneralRow> ChuHanBattleViewModel::getReportGeneral() {
  std::vector<GeneralRow> news;
  for (const GeneralRow& row : getDeathNumByFieldID()) {
    if (isShowGeneral(row.key())) news.push_back(row);
  }
  return news;
}

// Places count from 1, so a match at entries[2] returns 3. Dividing lines and eliminated generals
// are passed over but still counted; with nobody challenged, or the general no longer listed as
// living, the first place is returned.
int ChuHanBattleViewModel::getLastChallengeIndex(const std::vector<MainEntry>& entries) const {
  if (!siege.tChallenge) return 1;
  for (int place = 1; place <= std::ssize(entries); ++place) {
    const MainEntry& entry = entries[static_cast<size_t>(place - 1)];
    if (entry.kind != EntryKind::eliminated && entry.kind != EntryKind::line &&
        entry.row.key() == *siege.tChallenge)
      return place;
  }
  return 1;
}

int ChuHanBattleViewModel::getFashionID() const {
  for (const AwardTier& tier : siege.tGeneralAward) {
    for (const Award& award : tier.awards) {
      if (award.kind == Award::Kind::prop && award.id == victoryFashion) return victoryFashion;
    }
  }
  return plainFashion;
}

bool ChuHanBattleViewModel::hasClaimable() const {
  for (const int kind : {1, 2, 3}) {
    if (checkInRankByRankType(activeType, kind) != 2) return true;
  }
  return false;
}

bool ChuHanBattleViewModel::isWinner() const { return siege.tWinFieldData.campID == siege.tMyData.campID; }

// Returns 0 for an award already claimed, 1 for one not yet claimed and 2 for a kind the player
// cannot have because of how he joined. The camp award has no such condition here.
int ChuHanBattleViewModel::rankState(int, int awardType, const Rank&) const {
  const auto kind = AwardKind(awardType);
  if (kind == AwardKind::general && siege.iJoinState != JoinState::general) return 2;
  if (kind == AwardKind::personal && siege.iJoinState == JoinState::none) return 2;
  // The server lists the flags camp first.
  const size_t flag = kind == AwardKind::general ? 2 : kind == AwardKind::personal ? 1 : 0;
  return siege.tAwardState[flag] ? 0 : 1;
}

// Narrows the three results of rankState to two: 1 when the award can be claimed, 2 for everything
// else, claimed awards included. The ranks come from siege.tMyData, not from the unnamed Rank
// argument.
int ChuHanBattleViewModel::checkInRankByRankType(int type, int awardType, const Rank&) const {
  if (rankState(type, awardType) != 1) return 2;
  // The battle entry leaves the server's -1 for no rank as it came.
  const auto within = [](const std::vector<AwardTier>& tiers, const Rank& rank) {
    return !tiers.empty() && rank.isPlaced() && rank.place() <= tiers.back().worst;
  };
  switch (AwardKind(awardType)) {
    case AwardKind::general: return within(siege.tGeneralAward, siege.tMyData.servantRank) ? 1 : 2;
    case AwardKind::personal: return within(siege.tPersonalAward, siege.tMyData.personalRank) ? 1 : 2;
    case AwardKind::camp: {
      // Row 1 holds the winning camp's award and row 2 the losing camp's; a row without an award
      // cell gives nothing to claim.
      const AwardTier* row = tablelib::at(siege.tFieldAward, isWinner() ? 1 : 2);
      return row && row->hasAwardCell ? 1 : 2;
    }
  }
  return 2;
}

std::string ChuHanBattleViewModel::getVisitTime(int64_t time) const { return timelib::getTimePass(time); }

bool ChuHanBattleViewModel::isClaimingOver() const { return siege.tCurActiveConfig.phase() == Phase::over; }

// exchange sets the flag and hands back its old value, so the first call returns true and every
// later one false.
bool ChuHanBattleViewModel::takeFirstDetails() { return !std::exchange(siege.isShowDetail, true); }

void ChuHanBattleViewModel::noteLeft() const {
  StoredRecord record = stored();
  record.iExitTime = timelib::getCurTime();
  store(record);
}

void ChuHanBattleViewModel::noteResultSeen() const {
  StoredRecord record = stored();
  record.iIsSeeResoult = true;
  store(record);
}

}  // namespace chuHanBattle
