/*
 * Builds the short texts of the main screen from the model's state: a coloured status line, a
 * count-down, a phase name and the list of servers. The status line splits by phase first, then by
 * whether the player takes part, and an empty string means there is nothing to tell yet. Results
 * are held back until the model marks them as computed, so a rank alone doesn't announce a win or
 * a promotion. Building the status line can also change the model, since reporting a fall is
 * recorded there.
 */
#include "scene/active/heroPK/model/mainLines.hpp"

#include "gamelib/texts/areaNames.hpp"
#include "tools/timelib.hpp"
#include "util/stringUtil.hpp"

namespace heroPK {
namespace {

constexpr int shownServers = 4;

std::string green(const std::string& text) { return "<text color = '6CFF00'>" + text + "</text>"; }
std::string red(const std::string& text) { return "<text color = 'DF320A'>" + text + "</text>"; }

std::string preparationLine(const Base& base, int64_t powerRank) {
  // A rank of zero or below counts as unranked; with an `enlistRank()` of 100, rank 100 may enlist
  // and 101 may not.
  const bool mayEnlist = powerRank > 0 && powerRank <= base.enlistRank();
  if (!mayEnlist) return red(stringUtil::format("大人未满足势力榜前{1}，无法报名参赛", base.enlistRank()));
  if (base.freeRank() > 0)
    return green(stringUtil::format("大人势力榜前{1}，可报名参赛（前{2}名特权自动免费参赛）",
                                    base.enlistRank(), base.freeRank()));
  return green(stringUtil::format("大人势力榜前{1}，可报名参赛", base.enlistRank()));
}

std::string entrantLine(HeroPKViewModel& model) {
  const RaceInfo info = model.tNowRaceInfo;
  const int rank = model.ownRank();
  const Config& config = model.config;
  // Tested before the promotion branch, because rank 1 also lies within `nowPromotionRank` and
  // would otherwise be told of a promotion.
  if (rank == 1 && info.raceState >= Phase::settlement)
    return model.awardState[1].isSettled ? green("恭喜大人成为本次活动冠军") : "";
  if (info.raceState < Phase::rest) return "";
  if (rank > 0 && rank <= info.nowPromotionRank) {
    const int first = config.auditionNum + 1;
    // The first final round waits for the qualifier's award state, later ones for the round
    // before. With `auditionNum` 3, round 4 needs `awardState[0]` and round 5 needs 4 in
    // `calcusIndex`; rounds up to 3 announce nothing.
    const bool isAnnounced = info.nowRound == first
                                 ? model.awardState[0].isSettled
                                 : info.nowRound > first && model.calcusIndex.contains(info.nowRound - 1);
    return isAnnounced ? green(stringUtil::format("大人已成功晋级{1}强决赛", info.nowPromotionRank)) : "";
  }
  const Fall fall = model.getIsDie(rank);
  if (!fall.isDie) return "";
  // Noted only once the line is really returned, as this ends the re-entries that wait for the
  // count.
  model.noteFall();
  return red(stringUtil::format("大人在{1}中已被淘汰", fall.strRace));
}

}  // namespace

std::string statusLine(HeroPKViewModel& model, int64_t powerRank) {
  const Phase phase = model.getTimeStatusType().raceState;
  if (phase == Phase::preparation) return preparationLine(model.config.base, powerRank);
  if (model.isPlayer) return entrantLine(model);
  if (!model.baseMainInfo.hasWorshipped()) return red("大人备战日未进行膜拜或报名");
  return "";
}

std::string countdownLine(const RaceInfo& info, int64_t now) {
  // Counting is tested first and so overrides whatever the phase would show.
  const char* pattern = info.state == RaceState::counting      ? "统计倒计时：{1}"
                        : info.raceState == Phase::preparation ? "备战日倒计时：{1}"
                        : info.raceState >= Phase::settlement  ? "结束倒计时：{1}"
                                                               : "开战倒计时：{1}";
  return stringUtil::format(pattern, green(timelib::format(info.downTime - now)));
}

std::string phaseName(Phase phase) {
  switch (phase) {
    case Phase::preparation: return "备战日";
    case Phase::qualifier: return "晋级赛";
    case Phase::rest: return "休战日";
    default: return "决赛";
  }
}

std::pair<std::string, bool> serverLine(const std::vector<int64_t>& areas) {
  std::vector<std::string> names;
  for (const int64_t area : areas) {
    if (std::ssize(names) == shownServers) break;
    names.push_back(gFunc::getPlatString(area));
  }
  // Four areas are listed in full; five give four names, "..." and true.
  const bool isCut = std::ssize(areas) > shownServers;
  return {stringUtil::join(names, "、") + (isCut ? "..." : ""), isCut};
}

}  // namespace heroPK
