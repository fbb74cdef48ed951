/*
 * Holds one contest's state and turns server answers into it. Entering settles the contest type
 * first, then obtains a contest model if none was handed over, and only then sends the yamen
 * request, whose answer mapEntered spreads over the shared `data` and the contest's own `area`.
 * The later requests lean on that mapping, for instance on the group and alliance ids it stores.
 * Alliance contests speak through a parallel set of request codes. A rival answer is cached until
 * a visit starts or the entry is mapped again.
 */
#include "scene/active/newAreaYamen/newAreaYamenViewModel.hpp"

#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/activityTime.hpp"
#include "gamelib/net/gNet.hpp"
#include "model/queries.hpp"
#include "model/userModel.hpp"
#include "scene/shared/contest/contestConfig.hpp"
#include "scene/shared/yamen/tables.hpp"
#include "tools/timelib.hpp"
#include "util/counts.hpp"
#include "util/tablelib.hpp"

namespace newAreaYamen {
namespace {

using yamen::Code;

// Stands for a group row without an outNumber. mapEntered checks for it before comparing scores,
// so a missing limit puts nobody out.
constexpr int64_t noElimination = -999999;

// Both tables list their entries in the same order, which ties each code to its field. The numbers
// skipped here, such as 090007, 090009 and 090010, are sent by this class itself through codeOf.
const yamen::Codes crossServerCodes{{"090001_GC"},       {"090002_GC", true}, {"090003_GC", true},
                                    {"090004_GC", true}, {"090005_GC", true}, {"090006_GC"},
                                    {"090008_GC"},       {"090011_GC", true}, {"090012_GC"}};
const yamen::Codes allianceCodes{{"140101_GC"},       {"140102_GC", true}, {"140103_GC", true},
                                 {"140104_GC", true}, {"140105_GC", true}, {"140106_GC"},
                                 {"140108_GC"},       {"140111_GC", true}, {"140112_GC"}};

const Value& groupRow(int activeType) { return serverData::table("multiAreaConfig")[activeType]; }

}  // namespace

// The player's own area comes from the user data where present, else from the runtime data.
NewAreaYamenViewModel::NewAreaYamenViewModel()
    : areaType(userModel::data().myArea.value_or(runtimeData::data().areaType)) {
  area.joinTime = timelib::getCurTime();
}

const yamen::Codes& NewAreaYamenViewModel::codes() const {
  return contestOf(area.activeType).usesAllianceCodes ? allianceCodes : crossServerCodes;
}

const char* NewAreaYamenViewModel::codeOf(const char* plain, const char* ofAlliance) const {
  return contestOf(area.activeType).usesAllianceCodes ? ofAlliance : plain;
}

RequestScope NewAreaYamenViewModel::scope() const {
  return {.rankType = area.activeType, .areaID = area.areaID, .areaType = areaType, .isByUserID = true};
}

std::string NewAreaYamenViewModel::refusesVisit() const {
  return area.isOut ? "大人已被淘汰，无法继续战斗" : "";
}

std::string NewAreaYamenViewModel::refusesProtect() const {
  return area.isOut ? "大人已被淘汰，无法使用保护符" : "";
}

// Dropping the cached rival makes the next reqRival ask the server instead of repeating the
// opponent just visited.
void NewAreaYamenViewModel::onVisitStarted(const yamen::ReadyArgs&) {
  area.isCallData.reset();
  getLastchallengeTime();
}

// Absent parameters leave the held type and contest model alone, which is what lets reqRefreshData
// call this with empty ones. The areaID set here is provisional: mapEntered prefers the one in the
// group row.
void NewAreaYamenViewModel::takeOpening(const SceneParams& params) {
  if (params["activeType"].isPresent()) area.activeType = params["activeType"].asInt();
  area.areaID = contest::areaID(area.activeType);
  area.joinTime = timelib::getCurTime();
  if (params.handed) contest = std::dynamic_pointer_cast<contest::ContestModel>(params.handed);
}

// The contest model has to be in place before the yamen request goes out, so with none handed over
// the request waits inside the enterAlone callback.
void NewAreaYamenViewModel::reqEnter(const SceneParams& params, Reply enter) {
  takeOpening(params);
  if (contest) return reqYamen(enter);
  // Opened alone, the scene enters its contest as the list would have.
  contest::enterAlone(area.activeType, [this, enter](std::shared_ptr<contest::ContestModel> entered) {
    contest = std::move(entered);
    reqYamen(enter);
  });
}

// The answer is mapped before `enter` runs, so the caller already finds the new state in the
// model.
void NewAreaYamenViewModel::reqYamen(Reply enter) {
  const Value fields{{"isPlayer", userModel::data().isPlayer},
                     {"SchoolFightCount", userModel::getServant60Num()}};
  send({codeOf("090000_GC", "140100_GC")}, fields, [this, enter](const Value& answer) {
    mapEntered(answer);
    enter();
  });
}

// Answer fields are read by number, with info[1] as the first one used here. Runs on each refresh
// as well as on entry, so lists filled by appending must be cleared first.
void NewAreaYamenViewModel::mapEntered(const Value& answer) {
  const Value& group = groupRow(area.activeType);
  area.areaID = group["areaID"].integer(contest::areaID(area.activeType));

  const Value& info = answer["info"];
  data.myServantID = info[1].asInt(-1);
  data.noReadVisitNum = info[2].asInt();
  data.fightTimes = info[3].asInt();
  data.nextFightTime = ActivityTime::secondsFrom(info[4]);
  data.haveAccept = info[5].flag();
  data.yamenIntegral = info[6].integer();
  const int type = info[7].asInt();
  // Only 1 to 5 may be cast to a fight type; a 0 or a 6 from the server becomes none.
  data.fightType = type >= 1 && type <= 5 ? yamen::FightType(type) : yamen::FightType::none;
  data.haveReceive = info[8].flag();
  data.hadFightList.clear();
  for (const int64_t id : info[9].integers()) data.hadFightList.push_back(static_cast<int>(id));
  data.lastCombo = countFrom(info[11]);
  data.noticeConditions = info[12].asInt();
  data.propTimes = info[13].asInt();
  data.isOpenOnekey = info[14].flag();
  area.allianceID = info[15].integer();

  data.noticeInfo = answer["base"][2].rows<yamen::NoticeRow>();
  area.aeraTotalInfo = answer["base"][1].rows<contest::AreaScore>();
  // A summit keeps the areas in the order the server sent them.
  if (!isNewSummit()) tablelib::bubbleSort(area.aeraTotalInfo, compares);

  area.myScore = contest::OwnScore::from(answer["myInfo"]);
  data.oneKeyNeedVIP = userModel::data().oneKeyNeedVIP;
  data.lastChallenge = yamen::LastChallenge::from(answer["lastChallenge"]);

  area.outNumber = group["outNumber"].integer(noElimination);
  // Reaching the limit is enough: with an outNumber of 100 a score of 100 is out and 101 stays in.
  // The step needs yamenIntegral mapped already, and comes after haveAccept is read so that its
  // false is not overwritten.
  if (area.outNumber != noElimination && data.yamenIntegral <= area.outNumber) {
    area.isOut = true;
    data.haveAccept = false;
  }
  const std::vector<int64_t> configured = group["areaList"].integers();
  if (isNewSummit()) {
    area.areaList = configured;
  } else {
    // Counts the configured areas before the player's own is dropped below. With areas 3, 1, 2,
    // own area 2 and a protect type other than 0, joinAreaNum is 3 while areaList ends as 1, 3.
    area.joinAreaNum = static_cast<int>(configured.size());
    area.areaList.clear();
    for (const int64_t each : configured) {
      if (getProtectType() == 0 || each != areaType) area.areaList.push_back(each);
    }
    std::sort(area.areaList.begin(), area.areaList.end());
  }
  data.tWinTimes = yamen::winTimesOf(yamen::tables().combo);
  data.protectInfo = answer["protect"].rows<yamen::Protection>();
  area.isCallData.reset();
}

// A fresh answer and a cached one go through the same `take`, so the enemy fields are filled alike
// on both paths.
void NewAreaYamenViewModel::reqRival(Callback done) {
  const auto take = [this, done](const Value& answer) {
    area.isCallData = answer;
    const Value& enemy = answer["enemy"];
    data.enemyUserID = enemy[1].integer();
    data.enemyName = enemy[2].text();
    data.enemyAreaType = enemy[3].optionalInteger();
    // An id of 0 means no opponent was found; `done` still runs after the toast, so callers have
    // to check enemyUserID themselves.
    if (data.enemyUserID == 0) gUI::toast("暂时未获取对手，请稍后再试！");
    done();
  };
  if (!area.isCallData) return send(codes().rival, {}, take);
  // The cached rival stands; the queue still keeps the turn.
  gNet::call({.cmd = codes().rival.cmd,
              .ackFunc = keepingAlive([this, take] { take(*area.isCallData); }),
              .isSend = false});
}

void NewAreaYamenViewModel::reqVisit(Callback done) {
  send({codeOf("090007_GC", "140107_GC")}, {}, [this, done](const Value& answer) {
    // Fetching the lists counts as reading them, so the unread number falls to nought before the
    // screens are told to redraw.
    data.noReadVisitNum = 0;
    area.enemyInfo = tablelib::reverse(answer["enemy"].rows<yamen::EnemyRow>());
    area.defendInfo = tablelib::reverse(answer["defend"].rows<yamen::DefendRow>());
    changed(Topic::visits);
    done();
  });
}

void NewAreaYamenViewModel::reqRank(Callback done) {
  send({codeOf("090009_GC", "140109_GC")}, {{"area", area.areaID}}, [this, done](const Value& answer) {
    // Only the winner's name is kept: field 2 of the first rank row.
    area.winName = answer["rank"][1][2].text();
    done();
  });
}

void NewAreaYamenViewModel::reqEnemy(int64_t goalUserID, int64_t goalAreaType, bool isChase, Callback done) {
  const Value fields{
      {"goalUserID", goalUserID}, {"goalAreaType", goalAreaType}, {"isChase", isChase ? 1 : 0}};
  send({codeOf("090010_GC", "140110_GC")}, fields, [this, done](const Value& answer) {
    // Chase and protection searches share this one slot, so a later search replaces the earlier
    // result.
    area.chaseInfo = yamen::SearchTarget::from(answer["enemy"]);
    done();
  });
}

void NewAreaYamenViewModel::reqGetAlliRankList(std::optional<int64_t> areaID, Callback done) {
  // Without an areaID the player's own group is asked for.
  const int64_t group = areaID.value_or(area.areaID);
  const Value fields{{"area", group},
                     {"areaID", group},
                     {"areaType", runtimeData::data().areaType},
                     {"allianceID", area.allianceID}};
  send({"140115_GC"}, fields, [this, done](const Value& answer) {
    area.rankList = answer["rank"].rows<contest::RankRow>();
    // The answer's own record is the alliance's group, as the contest screens read it.
    area.myScore = {Rank::outside(), contest::AllianceGroup::from(answer["info"]).score};
    for (size_t place = 1; place <= area.rankList.size(); ++place) {
      if (area.rankList[place - 1].id == area.allianceID) area.myScore.rank = Rank(static_cast<int>(place));
    }
    done();
  });
}

// Chooses among three ways to refresh: nothing is fetched while settling, an alliance contest
// without place awards reads only its rank list, and the rest repeat the entry request. On each
// way `done` is passed on or called.
void NewAreaYamenViewModel::reqRefreshData(Callback done) {
  const std::optional<ActivityTime> time = getRankActiveConfig();
  const bool hasPositionAwards = contest::hasPositionAwards(area.activeType);
  // While the server settles, the data held stands.
  if (time && settlementClock(*time).phase(ActivityTime::closed) == ActivityTime::Phase::settling)
    return done();
  if (isAllianceYamen() && !hasPositionAwards) return reqGetAlliRankList(std::nullopt, done);
  // The entry's own request again; the contest, entered or not at the opening, is not entered anew.
  takeOpening({});
  reqYamen([done](const Value&) { done(); });
}

}  // namespace newAreaYamen
