#pragma once

#include <functional>
#include <optional>

#include "gamelib/navigation/activityTime.hpp"
#include "model/awardTier.hpp"
#include "model/boss/rules.hpp"
#include "scene/active/areaRootDemon/rows.hpp"
#include "util/counts.hpp"

// What the event reckons; nothing here draws.
namespace areaRootDemon {

// The not-killed tab: by the place of each kind, then as the server sent them; kinds placed outside 1 to 10
// are left out. `descending` reverses the whole list.
std::vector<Intel> getAllianceOrder(const std::vector<Intel>& rows, bool descending,
                                    const std::function<int(int npcID)>& placeOf);
// The killed tab: the larger order key first.
void getKillList(std::vector<Intel>& rows);

// The events rank servers alike.
using boss::ServerScore;
using boss::sortServers;

// "分数+50、积分+50、X×2" for a kill's three entries, "X×2" for a chest, "" for none.
std::string takenAwardText(const Awards& awards, const std::function<std::string(int propID)>& nameOf);
// The ticker's line for one notice.
std::string noticeText(const Notice& notice, const std::string& npcName, const std::string& areaLabel,
                       const std::function<std::string(int propID)>& nameOf);

// The empress's HP left in percent, as the info plate shows it: "" once she is dead.
std::string empressShare(double percent);

// A day holds at most twenty charms, however many an answer counts.
inline int64_t charmsFrom(const Value& cell) { return std::clamp<int64_t>(cell.integer(), 0, 20); }

// The first second after `now` at which the day's window may change, the next day's hours included: a watch
// on its edges in place of a check every second.
std::optional<int64_t> nextWindowChange(const ActivityTime& time, int64_t now);

// Explores bought today make the next dearer.
inline int64_t explorePrice(int64_t boughtToday) { return (boughtToday + 1) * 10; }

}  // namespace areaRootDemon
