// What the cross-server yamen scene asks of its model beside the shared yamen state.
#include "data/serverData.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/userModel.hpp"
#include "scene/active/newAreaYamen/newAreaYamenViewModel.hpp"
#include "scene/shared/yamen/visits/recentTargets.hpp"
#include "tools/timelib.hpp"
#include "util/tablelib.hpp"
#include "util/text.hpp"

namespace newAreaYamen {
namespace {

// The number of unlocked servants from which `getIsOpen` answers true.
constexpr int openingServants = 15;

const Value& groupRow(int activeType) { return serverData::table("multiAreaConfig")[activeType]; }

// The storage section comes from the contest's row, so contests whose rows name the same key, such
// as the summit ones, also share the section.
const char* sectionOf(int activeType, yamen::SearchMode list) {
  const Contest& contest = contestOf(activeType);
  return list == yamen::SearchMode::chase ? contest.chaseKey : contest.protectKey;
}

}  // namespace

std::string NewAreaYamenViewModel::getVisitTime(int64_t time) const { return timelib::getTimePass(time); }

// Sorts the model's own list in place, latest first, and hands out a reference to it, not a copy.
// The order is made anew on each call.
const std::vector<yamen::EnemyRow>& NewAreaYamenViewModel::getEnemyListTimes() {
  tablelib::bubbleSort(area.enemyInfo, [](const auto& a, const auto& b) { return a.time > b.time; });
  return area.enemyInfo;
}

const std::vector<yamen::DefendRow>& NewAreaYamenViewModel::getDefendListTimes() {
  tablelib::bubbleSort(area.defendInfo, [](const auto& a, const auto& b) { return a.time > b.time; });
  return area.defendInfo;
}

// The higher score leads. On equal scores the earlier time leads, but only if both have one;
// otherwise neither goes before the other.
bool NewAreaYamenViewModel::compares(const contest::AreaScore& a, const contest::AreaScore& b) {
  if (a.score != b.score) return a.score > b.score;
  return a.time && b.time && *a.time < *b.time;
}

// A missing score counts as 0. Ties go to the lower position and then to the earlier time.
bool NewAreaYamenViewModel::sortAlliPer(const contest::Member& a, const contest::Member& b) {
  const int64_t scoreA = a.score.value_or(0), scoreB = b.score.value_or(0);
  if (scoreA != scoreB) return scoreA > scoreB;
  if (a.position != b.position) return a.position < b.position;
  return a.time < b.time;
}

// Besides naming the leading area, this puts the standings in order, which `getAreaRank` relies
// on. The new summit's list keeps the order it already has. An empty list gives no leader.
std::optional<int64_t> NewAreaYamenViewModel::getWinAreaType() {
  if (!isNewSummit()) tablelib::bubbleSort(area.aeraTotalInfo, compares);
  if (area.aeraTotalInfo.empty()) return std::nullopt;
  return area.aeraTotalInfo.front().area;
}

// Counts from 1 in the list's present order, without sorting: the third entry gives 3, and an area
// that is not listed gives 0.
int NewAreaYamenViewModel::getAreaRank() const {
  for (int place = 1; place <= std::ssize(area.aeraTotalInfo); ++place) {
    if (area.aeraTotalInfo[static_cast<size_t>(place - 1)].area == areaType) return place;
  }
  return 0;
}

std::vector<std::string> NewAreaYamenViewModel::getNoEntryHint(NoEntry kind, bool canClaimAreaAward,
                                                               const std::string& allianceName) {
  // Asked before the switch because it may reorder the standings that the `over` case goes on to
  // read.
  const std::optional<int64_t> leader = getWinAreaType();
  const std::string label = leader ? gFunc::getPlatString(*leader) : "错误的区服";
  switch (kind) {
    case NoEntry::over:
      return {concat("活动已结束！恭喜 ", label, " 取得胜利！"),
              getAreaRank() == 0 ? "本区无人参与活动无法领取奖励" : "请参赛区服所有玩家领取奖励哦~"};
    case NoEntry::spectatorWithAward:
      return {"大人暂无资格参与活动", "但可领取区服奖励，请大人为参赛者呐喊助威吧~"};
    case NoEntry::eliminated:
      return {"大人已被淘汰，无法继续参与战斗", "大人仍可观战，请为参赛者呐喊助威吧~"};
    case NoEntry::settling: return {"活动已结束", "活动结算中，大人请稍后进入~"};
    case NoEntry::spectator: return {"大人暂无资格参与活动", "但仍可为参赛者呐喊助威~"};
    case NoEntry::spectatorMaybeAward:
      return {"大人暂无资格参与活动",
              canClaimAreaAward ? "但可领取区服奖励，请大人为参赛者呐喊助威吧" : "但仍可为参赛者呐喊助威"};
    // The one case with a single line; the caller has to cope with a missing second one.
    case NoEntry::allianceOver: return {concat("活动已结束！恭喜联盟 ", allianceName, " 取得胜利！")};
  }
  return {};
}

int NewAreaYamenViewModel::getProtectType() const {
  return groupRow(area.activeType)["protectType"].asInt(1);
}

// True for someone on the other side of an alliance contest. Protect type 0 compares alliances,
// the other types compare areas, and a missing area counts as 0.
bool NewAreaYamenViewModel::isAllYamenTzhan(int64_t allianceID, std::optional<int64_t> areaTypeOf) const {
  if (!isAllianceYamen()) return false;
  if (getProtectType() == 0) return allianceID != area.allianceID;
  return areaTypeOf.value_or(0) != areaType;
}

// The row holds a pointer to a member, so each contest reads its own switch without a branch here.
bool NewAreaYamenViewModel::isOpenKey() const {
  const Switches& switches = userModel::data();
  return (switches.*contestOf(area.activeType).oneKey).isOn();
}

// The argument is ignored. With 14 unlocked servants the answer is false, with 15 it is true.
bool NewAreaYamenViewModel::getIsOpen(int) const {
  int owned = 0;
  for (const auto& [id, servant] : userModel::data().servants) owned += servant.isLock ? 0 : 1;
  return owned >= openingServants;
}

// Also notes the contest's end in `area.activeTimeIEnd`, which the recent-target calls pass on, so
// it has to run before them. Without a record the earlier end stays.
std::optional<ActivityTime> NewAreaYamenViewModel::getRankActiveConfig() {
  std::optional<ActivityTime> time = ActivityTime::first(9, area.activeType);
  if (time) area.activeTimeIEnd = time->iEnd;
  return time;
}

// Compares before it overwrites `joinTime`: once the formatted date differs from that of the last
// join, the last challenge is cleared. Nothing is returned.
void NewAreaYamenViewModel::getLastchallengeTime() {
  const int64_t now = timelib::getCurTime();
  if (timelib::formatDate(area.joinTime) != timelib::formatDate(now)) data.lastChallenge = {};
  area.joinTime = now;
}

// Uses the same section and end time as `saveStorageDataNumber`; changing one without the other
// would part the saved targets from the ones read.
std::vector<yamen::RecentTarget> NewAreaYamenViewModel::getStorageDataNumber(yamen::SearchMode list) {
  return yamen::recentTargets(sectionOf(area.activeType, list), area.activeTimeIEnd);
}

void NewAreaYamenViewModel::saveStorageDataNumber(int64_t userID, const std::string& name,
                                                  yamen::SearchMode list, std::optional<int64_t> areaTypeOf) {
  yamen::saveRecentTarget(sectionOf(area.activeType, list), area.activeTimeIEnd, {userID, name, areaTypeOf});
}

}  // namespace newAreaYamen
