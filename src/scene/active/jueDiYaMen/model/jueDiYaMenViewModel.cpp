/*
 * Maps the entry answers into the contest's state and answers what the screens ask about the
 * clock, the daily hours and the player's voucher. mapEntered runs mapAwardStates before
 * mapContest, which needs the area id and the voucher found there. mapContest then sets up the
 * survivors, the schedule and the own alliance before it has getMyInfoFill merge the rankings. The
 * clock is worked out anew at each question, and getWeedNumTime also moves the elimination line
 * that the ranking code measures places against.
 */
#include "scene/active/jueDiYaMen/model/jueDiYaMenViewModel.hpp"

#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "gamelib/navigation/activityTime.hpp"
#include "model/prop.hpp"
#include "model/userModel.hpp"
#include "scene/active/jueDiYaMen/rules/config.hpp"
#include "scene/shared/yamen/tables.hpp"
#include "tools/timelib.hpp"
#include "util/counts.hpp"
#include "util/mathlib.hpp"

namespace jueDiYaMen {
namespace {

yamen::Code codeOf(const Release& release, Op operation) { return {release.codes[size_t(operation)], true}; }

}  // namespace

// Only a reference to the release is kept, so the release must outlive the model.
JueDiYaMenViewModel::JueDiYaMenViewModel(const Release& release)
    : release_(release),
      codes_{.rival = codeOf(release, rival),
             .preFight = codeOf(release, preFight),
             .ready = codeOf(release, ready),
             .fight = codeOf(release, fight),
             .buff = codeOf(release, buff),
             .award = codeOf(release, award),
             .notice = codeOf(release, notice),
             .oneKey = {release.codes[oneKey], false},
             .protect = {}} {}

bool JueDiYaMenViewModel::getIsOpen(int) const {
  const std::optional<ActivityTime> time =
      ActivityTime::last(codeOf(Family::crossServer), release_.activeType);
  // For the second release a start of 0 counts as no contest at all, even when an entry is found.
  return time && !(release_.own.isRankWindowed && time->aStart == 0) && time->isOpen();
}

RequestScope JueDiYaMenViewModel::scope() const {
  // areaID is 0 until mapAwardStates has read it from the table, so requests scoped earlier carry
  // 0.
  return {.areaID = areaID, .areaType = runtimeData::data().areaType, .isByUserID = release_.isByUserID};
}

void JueDiYaMenViewModel::mapEntered(const Value& enterData) {
  mapAwardStates(enterData[1]);
  mapContest(enterData[2]);
}

void JueDiYaMenViewModel::mapAwardStates(const Value& answer) {
  const int type = release_.activeType;
  const auto& addresses = userModel::data().crossUrl;
  if (addresses.contains(type)) runtimeData::data().areaRankUrl = addresses.at(type);
  for (const Value& row : answer["rankInfo"]) {
    // Without a row for this contest the former award state stays; with several, the last one
    // counts.
    if (row[1].asInt() == type) awardState = jueDiYaMen::AwardState::from(row);
  }
  areaID = serverData::table("multiAreaConfig")[type]["areaID"].integer();
}

void JueDiYaMenViewModel::mapContest(const Value& answer) {
  takeGameOver(answer);
  const Value& info = answer["info"];
  // Only the first release's rows are numbered by position; the second's bring their own places.
  tSurvivalPserSon = survivorsOf(answer["rank"], !release_.own.isRankWindowed);
  tSurvivalAlliance = alliancesOf(answer["allianceRank"], release_.own.strengthField);
  schedule = scheduleOf(release_);
  const WeedTime weed = getWeedNumTime();
  // Taken over in whatever phase the contest is, whereas getWeedNumTime moves the line only in a
  // round or a settling. This gives the line a value on entry.
  weedLine = weed.outNum;
  weedSeconds = weed.seconds;
  // Must come before getMyInfoFill, which finds the own alliance's rows by this id.
  rankData.allianceID = info[16].integer();
  getMyInfoFill();

  data.myServantID = info[1].asInt();
  data.noReadVisitNum = info[2].asInt();
  data.fightTimes = info[3].asInt();
  data.nextFightTime = ActivityTime::secondsFrom(info[4]);
  data.haveAccept = info[5].flag();
  data.yamenIntegral = info[6].integer();
  data.fightType = yamen::FightType(info[7].asInt());
  data.haveReceive = info[8].flag();
  data.hadFightList.clear();
  for (const int64_t id : info[9].integers()) data.hadFightList.push_back(mathlib::heldTo<int>(id));
  data.noticeInfo = noticesOf(info[10]);
  data.lastCombo = countFrom(info[11]);
  data.noticeConditions = info[12].asInt();
  data.propTimes = info[13].asInt();
  data.isOpenOnekey = info[14].flag();
  data.oneKeyNeedVIP = userModel::data().oneKeyNeedVIP;
  oneKeyLimitTime = userModel::data().oneKeyLimitTimeJuedi;
  if (release_.own.isRankWindowed) {
    numShowRank = info[17].asInt(200);
    curSurvivalNum = answer["rankInfo"][1].integer();
    data.lastChallenge = yamen::LastChallenge::from(answer["lastChallenge"]);
    data.lastChallenge.allianceID = answer["lastChallenge"][4].integer();
    // Comes after getMyInfoFill, which leaves the own place and score alone in the second release;
    // they are taken from `myrank` instead.
    takeOwnRank(answer["myrank"]);
  }

  perAward = serverData::table("multiPerRankAward")[areaID]["rankDetail"].rows<AwardTier>();
  aliAward = allianceTiersOf(release_);
  data.tWinTimes = yamen::winTimesOf(yamen::tables().combo);
  // A voucher id of 0 means none is set, so the player does not count as taking part.
  isExistPlay = awardState.voucherProID != 0 && userModel::propNumber(awardState.voucherProID) > 0;
}

int64_t JueDiYaMenViewModel::survivorsForWindow() const {
  // The second release sends only part of the ranking, so its survivors are a number from the
  // server rather than the length of the list.
  return release_.own.isRankWindowed ? curSurvivalNum : std::ssize(tSurvivalPserSon);
}

WeedTime JueDiYaMenViewModel::getWeedNumTime() {
  activeTimeConfig = ActivityTime::last(codeOf(Family::crossServer), release_.activeType);
  if (!activeTimeConfig) return {};
  const WeedTime weed =
      weedNumTime(*activeTimeConfig, schedule, survivorsForWindow(), isDecided, timelib::getCurTime());
  // In other phases the last line and count stay as they were. In these two the seconds are
  // measured from now: an elimination at 1300 seen at 1000 leaves 300.
  if (weed.phase == Phase::round || weed.phase == Phase::settling) {
    weedLine = weed.outNum;
    weedSeconds = weed.outTime - timelib::getCurTime();
  }
  return weed;
}

DailyStatus JueDiYaMenViewModel::getDailyStatus() const {
  const std::optional<ActivityTime> time =
      ActivityTime::last(codeOf(Family::crossServer), release_.activeType);
  // Without a contest entry the day counts as ended, so refusesVisit turns visits away with this
  // text.
  if (!time) return {Daily::ended, 0, "活动已结束"};
  return dailyStatus(*time, timelib::getCurTime(), timelib::get24Sec());
}

std::string JueDiYaMenViewModel::todayBattle() {
  return eliminationNotice(getWeedNumTime(), weedLine, timelib::getCurTime());
}

std::optional<int> JueDiYaMenViewModel::isHavePzActivity() {
  return participation(getWeedNumTime(), isExistPlay);
}

std::optional<ActivityTime> JueDiYaMenViewModel::getRankActiveConfig() {
  std::optional<ActivityTime> time = ActivityTime::first(codeOf(Family::crossServer), release_.activeType);
  // Kept as a side effect: the stored chase list is compared with this end to tell whether it
  // belongs to the current contest.
  if (time) activeTimeIEnd = time->iEnd;
  return time;
}

std::string JueDiYaMenViewModel::refusesVisit() const {
  const DailyStatus daily = getDailyStatus();
  // An empty string means the visit may go ahead; reqReady toasts anything else.
  return daily.state == Daily::open ? "" : daily.text;
}

std::string JueDiYaMenViewModel::voucherName() const {
  // The award state is trusted for the name only if it belongs to this contest; otherwise, or when
  // the prop has no name, the release's own wording is used.
  const bool isOwn = awardState.activeType == release_.activeType && awardState.voucherProID != 0;
  const std::string name = isOwn ? propModel::getPropName(awardState.voucherProID) : "";
  return name.empty() ? release_.own.voucherName : name;
}

std::string JueDiYaMenViewModel::getPositionName(Post post) {
  switch (post) {
    // The wide space stretches a two-character title to the width of a three-character one, so the
    // posts line up in a column.
    case Post::leader: return "盟\u3000主";
    case Post::deputy: return "副盟主";
    case Post::elite: return "精\u3000英";
    case Post::member: return "成\u3000员";
    default: return "";
  }
}

}  // namespace jueDiYaMen
