/*
 * Lets a player into an activity or gives the refusal text, by rank bound first and by office
 * where no bound applies.
 */
#include "scene/shared/phaseStrip/entryLock.hpp"

#include "model/queries.hpp"
#include "model/userModel.hpp"
#include "scene/shared/phaseStrip/texts.hpp"
#include "util/stringUtil.hpp"

namespace phaseStrip {

std::optional<EntryLock> entryLock(int rankLimitIndex, int neededOffice) {
  const PlayerData& player = userModel::data();
  const auto found = player.rankLimit.find(rankLimitIndex);
  // A stored rank of 0 counts as no bound, so the office check still runs.
  if (found != player.rankLimit.end() && found->second.rank > 0) {
    if (found->second.isMet) return std::nullopt;
    // Without a VIP bound the text has just {1}.
    const char* text = player.rankLimitVip > 0 ? tStr::rankLimt_5 : tStr::rankLimt_6;
    return EntryLock{stringUtil::format(text, found->second.rank, player.rankLimitVip)};
  }
  if (player.officeLV >= neededOffice) return std::nullopt;
  return EntryLock{stringUtil::format("解锁条件：官品达到{1}", userModel::getOfficeName(neededOffice)), true};
}

}  // namespace phaseStrip
