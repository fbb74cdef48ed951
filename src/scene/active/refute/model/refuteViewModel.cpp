/*
 * Maps the server's replies for an alliance knockout into the state that its screens read, and
 * answers from it about rounds, placings and claims. `mapEntered` depends on its order: the award
 * states bring the run and `propID`, the bracket needs `propID` to decide whether the player may
 * join, and the configuration builds `roundConfig` from the bracket's alliances. `getTimeState`
 * then stores the current round for `getRoundState`. The red dot record is written and saved along
 * the way.
 */
#include "scene/active/refute/model/refuteViewModel.hpp"

#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "data/storageData.hpp"
#include "gamelib/player/redPoint.hpp"
#include "model/prop.hpp"
#include "model/userModel.hpp"
#include "tools/timelib.hpp"
#include "util/logging.hpp"
#include "util/mathlib.hpp"
#include "util/stringUtil.hpp"

namespace refute {
namespace {

constexpr const char* redPointName = "refuteView";
// Cells count from 1: in the list that `redPoint` makes, the fifth is the inner list for the days
// and the sixth the last 0.
constexpr int redFlagCell = 3, roundDaysCell = 5, lastEntryCell = 6;

// The entry bar makes the record; an entry before it makes one of the same form.
RedPoint redPoint(const ActivityTime& time) {
  RedPoint point(redPointName);
  // Only a missing record is made, so the flag and the days of an existing one are kept.
  if (!point.exists()) point.replace(Value::list({time.iStart, time.aEnd, 0, 0, Value::list(), 0}));
  return point;
}

}  // namespace

RefuteViewModel::RefuteViewModel() : areaType_(runtimeData::data().areaType) {
  // Gives the default configuration its id, as it stays in use while `currentRun` finds no record.
  activeTimeConfig.smallType = debateSmallID;
}

std::optional<ActivityTime> RefuteViewModel::currentRun() const {
  return ActivityTime::last(debateBigID, debateSmallID);
}

int64_t RefuteViewModel::debateSeconds() const {
  // The product is rounded, not the minutes: 0.33 minutes is 19.8 seconds and gives 20.
  return mathlib::wholeOf(std::round(refuteViewInfo.debateMinutes * 60));
}

bool RefuteViewModel::getIsOpen(int) const {
  const auto run = currentRun();
  return run && run->isOpen();
}

NoticeGoto RefuteViewModel::getIsNoticeGoto(int) const { return getIsOpen(); }

void RefuteViewModel::mapRankUrl() {
  // The loop runs to its end, so the last of several matching addresses stays; with no match the
  // earlier address is kept.
  for (const auto& [type, address] : userModel::data().crossUrl)
    if (type == debateSmallID) runtimeData::data().areaRankUrl = address;
}

void RefuteViewModel::mapAwardStates(const Value& reply) {
  activeTimeConfig = currentRun().value_or(activeTimeConfig);
  isAward.clear();
  for (const int64_t state : reply["info"][1].integers()) isAward.push_back(static_cast<int>(state));
  // A reply without an item id keeps the one already known.
  propID = reply["info"][2][1].asInt(propID);
  mapRankUrl();
  // Must come before the next line, which picks the reward rows by this area.
  areaID = serverData::table("multiAreaConfig")[debateSmallID]["areaID"].integer();
  awardConfig = serverData::table("multiTeamPositionRankAward")[areaID]["rankDetail"];
}

void RefuteViewModel::mapBracket(const Value& reply) {
  teamInfo = reply["roundInfo"].rows<BracketRound>();
  myRankInfo = MyRankInfo::from(reply["info"]);
  getIsCanJoin(myRankInfo.joinFlag);
  allianceList[0].rank = myRankInfo.won;
  allianceList[0].id = myRankInfo.allianceID;
  allianceList[0].name = myRankInfo.allianceName;
  // The own alliance stands for the player's server until the battle information names another.
  allianceList[0].area = areaType_;
}

void RefuteViewModel::mapEntered(const Value& enterData) {
  mapAwardStates(enterData[1]);
  mapBracket(enterData[2]);
  mapConfig(enterData[3]);
}

void RefuteViewModel::getIsCanJoin(int flag) {
  if (propID == 0) logging::info("道具配置错误，道具ID为0");
  const bool holds = propID != 0 && userModel::propNumber(propID) >= 1;
  // 1 lets the player take part and 2 does not: flag 1 with one item held gives 1, flag 1 with
  // none gives 2.
  userModel::data().isPlayer = flag == 1 && holds ? 1 : 2;
}

void RefuteViewModel::mapConfig(const Value& answer) {
  refuteViewInfo = Config::from(answer);
  roundConfig = buildSchedule(refuteViewInfo.rounds, myRankInfo.alliances);
  const RedPoint point = redPoint(activeTimeConfig);
  // Built afresh at each entry, so a changed schedule replaces the stored days as a whole.
  Value days = Value::list();
  for (const RoundRow& row : roundConfig)
    days.push(Value::list({timelib::getZeroTime(row.fightEnd), timelib::get24Sec(row.fightEnd)}));
  point.set(roundDaysCell, days);
  point.set(lastEntryCell, timelib::getCurTime());
  storageData::saveRedPointData();
}

void RefuteViewModel::getTimeState() { curTimeState = currentRound(roundConfig, timelib::getCurTime()); }

RoundState RefuteViewModel::getRoundState(std::optional<int> roundID) const {
  return roundState(roundConfig, curTimeState, roundID, timelib::getCurTime());
}

bool RefuteViewModel::isWithinDebateHours() const {
  // The `refute::` prefix reaches the free function; the bare name would find this member instead.
  return refute::isWithinDebateHours(activeTimeConfig, timelib::getCurTime());
}

std::vector<std::pair<std::string, std::string>> RefuteViewModel::getRuleTxt() const {
  const std::string texts[] = {
      stringUtil::format(".大人凭【{1}】参与本次活动；", propModel::getPropName(propID)),
      ".活动为联盟一对一淘汰赛，直至决出冠军与亚军；",
      ".联盟之间以衙门战的方式比拼，盟员与对方联盟的盟员展开论战；",
      ".每位大人的血量由其在发放凭证的活动结束时所任的联盟职位决定；",
      ".血量降为0的大人即被淘汰，本轮无法再参与任何论战；",
      stringUtil::format(".每位大人同一时间只能被1名对手论战，论战限时{1}分钟；",
                         refuteViewInfo.debateMinutes),
      stringUtil::format(".联盟血量百分比低于{1}%或仅剩盟主存活时才可挑战盟主；",
                         refuteViewInfo.leaderThreshold),
      ".盟主血量降为0，或比赛时间结束时联盟血量百分比较低的一方落败。",
  };
  std::vector<std::pair<std::string, std::string>> rows;
  // The number is kept apart from the text, which brings its own leading dot.
  for (size_t i = 0; i < std::size(texts); ++i) rows.emplace_back(std::to_string(i + 1), texts[i]);
  return rows;
}

std::string RefuteViewModel::getFightRank(int64_t iRank, PlacingBy rankType) const {
  if (rankType == PlacingBy::band) return std::to_string(bandSize(iRank, roundConfig));
  if (rankType == PlacingBy::position) return placingByPosition(iRank, roundConfig);
  return placingByWins(iRank, roundConfig);
}

int RefuteViewModel::rankState(int, int awardType, const Rank&) const {
  // `awardType` counts from 1 and `isAward` from 0, so type 2 reads entry 1. A type outside the
  // list counts as unclaimed, which is answered with 1.
  const bool isClaimed = awardType >= 1 && awardType <= std::ssize(isAward) && isAward[awardType - 1] == 1;
  return isClaimed ? 0 : 1;
}

// More than a query: each call also stores its result as the red flag and saves it, so the last
// award type asked about decides the dot.
int RefuteViewModel::checkInRankByRankType(int type, int awardType, const Rank& rank) const {
  const int64_t band = bandOf(myAllianceRank, roundConfig);
  // Rows count from 1, so `size()` names the last one. With a last `max` of 4, band 4 passes
  // below, while 5 and 0 fail.
  const int64_t lastMax = awardConfig.empty() ? 0 : awardConfig[awardConfig.size()]["max"].integer();
  const bool may = !awardConfig.empty() && userModel::data().isPlayer == 1 &&
                   rankState(type, awardType, rank) == 1 && band > 0 && band <= lastMax;
  const int result = may ? 1 : 2;
  // Written 1 or 2: only 1 shows a dot.
  redPoint(activeTimeConfig).set(redFlagCell, result);
  storageData::saveRedPointData();
  return result;
}

}  // namespace refute
