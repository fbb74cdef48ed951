/*
 * Orders the shared pool's rows, words its awards and notices, and finds when the event's window
 * next changes. The functions keep no state: prop names, places and the time come in as arguments,
 * so the results follow from the input and the time tables alone.
 */
#include "scene/active/areaRootDemon/rules.hpp"

#include <array>

#include "gamelib/navigation/serverTimer.hpp"
#include "scene/active/areaRootDemon/config.hpp"
#include "tools/timelib.hpp"
#include "util/numlib.hpp"
#include "util/stringUtil.hpp"
#include "util/tablelib.hpp"
#include "util/text.hpp"

namespace areaRootDemon {
namespace {

constexpr int places = 10;

std::string propLine(const Award& award, const std::function<std::string(int)>& nameOf) {
  return nameOf(award.id) + "×" + numberText(award.amount);
}

}  // namespace

// One pass for each place keeps rows of equal place in the server's order. With places A 1, B 2, C
// 1 the list is A, C, B; descending, it is B, C, A.
std::vector<Intel> getAllianceOrder(const std::vector<Intel>& rows, bool descending,
                                    const std::function<int(int)>& placeOf) {
  std::vector<Intel> ordered;
  for (int place = 1; place <= places; ++place) {
    for (const Intel& row : rows) {
      if (placeOf(row.npcID) == place) ordered.push_back(row);
    }
  }
  return descending ? tablelib::reverse(ordered) : ordered;
}

void getKillList(std::vector<Intel>& rows) {
  tablelib::bubbleSort(rows, [](const Intel& a, const Intel& b) { return a.orderKey > b.orderKey; });
}

std::string takenAwardText(const Awards& awards, const std::function<std::string(int)>& nameOf) {
  if (awards.empty()) return "";
  // Any other count than three is worded by its first entry alone.
  if (awards.size() != 3) return propLine(awards[0], nameOf);
  // The first amount is told twice, as score and as points; the second entry is not read.
  const std::string score = numberText(awards[0].amount);
  return "分数+" + score + "、积分+" + score + "、" + propLine(awards[2], nameOf);
}

std::string noticeText(const Notice& notice, const std::string& npcName, const std::string& areaLabel,
                       const std::function<std::string(int)>& nameOf) {
  std::string items;
  for (const Award& award : notice.awards) {
    // Entries of this kind are no props and have no name to look up; a kill's score is told apart
    // below.
    if (award.kind != Award::Kind::player) items += " " + propLine(award, nameOf);
  }
  const std::string who = notice.name + "（" + areaLabel + "） ";
  if (!isEnemy(notice.npcID)) return who + "打开" + npcName + ",获得" + items;
  const int64_t score = notice.awards.empty() ? 0 : notice.awards.front().amount;
  return who + "成功击杀" + npcName + ",获得分数+" + numberText(score) + "," + items;
}

std::string empressShare(double percent) {
  if (percent <= 0) return "";
  // A living empress never reads 0%: 0.004 would shorten to 0 and is shown as 0.01.
  const double shown = std::max(numlib::numPointTwo(percent), 0.01);
  return "（" + numberText(shown) + "%）";
}

// The window opens on the first second of the hours and shuts after their last, and after the run's; the
// next day's hours begin at midnight.
std::optional<int64_t> nextWindowChange(const ActivityTime& time, int64_t now) {
  const int64_t overAfter = time.settledAt(), midnight = timelib::get24Sec(now);
  // The midnight is taken from the tested second, not from `now`, so a second on the next day is
  // judged by that day's hours.
  const auto statusAt = [&time, overAfter](int64_t second) {
    return boss::windowStatus(second, timelib::get24Sec(second), overAfter, time.pStart, time.pEnd).status;
  };
  // `midnight` is the end of the current day. With hours from 10 to 22 the edges are midnight less
  // 14 hours, 10:00:00, and midnight less 2 hours plus one second, 22:00:01.
  std::array<int64_t, 4> seconds{midnight - (24 - int64_t{time.pStart}) * timelib::hour,
                                 midnight - (24 - int64_t{time.pEnd}) * timelib::hour + 1, overAfter + 1,
                                 midnight};
  return gFunc::firstChange(seconds, now, statusAt);
}

}  // namespace areaRootDemon
