#pragma once

#include <optional>

#include "scene/active/show/rules/rows.hpp"

namespace show {

// Who may support: 1 everyone, 2 within the rank limit, 3 the rank decides below the VIP level, 4 the VIP
// level lifts the limit.
int shiliFlag(int rankLimit, int vipLimit, int vipLV);
// For kinds 1 and 4 no rank is asked.
constexpr bool needsRank(int flag) { return flag == 2 || flag == 3; }

// A restricted player qualifies only within the rank limit; 0 or less is not ranked.
constexpr bool canSupport(int flag, int64_t powerRank, int rankLimit) {
  return !needsRank(flag) || (powerRank >= 1 && powerRank <= rankLimit);
}
// What the next support adds: five-fold spends at most five of what is held.
int64_t nextSupportScore(int64_t propScore, int64_t held, bool isFiveFold);

// A store card picks its prop, unless none is held and there is a page to get more.
enum class StoreAction { pick, buy, obtain };
StoreAction storeAction(int64_t held, const std::string& goToCode);

OpenPlaces openPlaces(const std::vector<PlaceAward>& rows);

// The own row first, built when missing and the own entrant stands in the place; then by chance.
void sortSupport(std::vector<EntrantRow>& rows, int64_t totalAttribute, int64_t totalSupport, PlayerKey own,
                 const std::optional<EntrantRow>& builtOwn);
// The own rows come first, in reverse of their order.
std::vector<ReceivedSupport> sortMyMessage(const std::vector<ReceivedSupport>& rows, PlayerKey own);
// The latest first, once each, at most ten.
void setSelectSupport(std::vector<SearchedPlayer>& recent, SearchedPlayer found);
constexpr size_t recentLimit = 10;
// Every support award once, by id.
Awards getRewardFormat(const std::vector<SupportProp>& props);

// The next line of a list of `length` (1 based): a fresh draw differs from the last line where it can,
// and a given pick wins.
int pickLine(int length, int remembered, int draw, std::optional<int> pick);

}  // namespace show
