/*
 * Holds the show's rules as functions that keep no state and send no request: who may support,
 * which places are open, how lists are ordered and what a store card does. Whatever they need
 * comes in as arguments. sortSupport and setSelectSupport change the vector they are given, while
 * the other list functions return a new result.
 */
#include "scene/active/show/model/rules.hpp"

#include <algorithm>
#include <array>
#include <ranges>

#include "scene/active/show/model/config.hpp"
#include "scene/active/show/rules/chance.hpp"
#include "scene/active/show/rules/kinds.hpp"
#include "util/mathlib.hpp"

namespace show {

// The limits are tested in order, and one of 0 or less counts as unset. With a rank limit set and
// a VIP limit of 5, level 4 gives 3 and level 5 gives 4.
int shiliFlag(int rankLimit, int vipLimit, int vipLV) {
  if (rankLimit <= 0) return 1;
  if (vipLimit <= 0) return 2;
  return vipLV < vipLimit ? 3 : 4;
}

OpenPlaces openPlaces(const std::vector<PlaceAward>& rows) {
  OpenPlaces places;
  // Walks from the last row to the first, so open is in reverse order of the record, and for a
  // repeated id the number of the earliest row stays.
  for (const PlaceAward& row : rows | std::views::reverse) {
    // The not-chosen row is no place to enter, yet its number is still recorded in chooseNum.
    if (row.chosen != 0 && row.placeID != notChosenID) places.open.push_back(row);
    if (row.chosen != 0) places.chooseNum[row.placeID] = row.chosen;
  }
  if (places.open.size() == 1) places.singleID = places.open.front().placeID;
  return places;
}

void sortSupport(std::vector<EntrantRow>& rows, int64_t totalAttribute, int64_t totalSupport, PlayerKey own,
                 const std::optional<EntrantRow>& builtOwn) {
  const auto isOwn = [own](const EntrantRow& row) { return row.key() == own; };
  // The built row is added only if the answer lacks the own one, so the player does not appear
  // twice.
  if (builtOwn && std::ranges::none_of(rows, isOwn)) rows.push_back(*builtOwn);
  const auto weight = [&](const EntrantRow& row) {
    return share(row.attribute, totalAttribute) + share(row.support, totalSupport);
  };
  std::ranges::sort(rows, [&](const EntrantRow& a, const EntrantRow& b) {
    // The comparisons run from strongest to weakest: own row, weight, attribute, then user id and
    // server. The last pair settles full ties, as std::ranges::sort does not keep the order of
    // equal rows.
    if (isOwn(a) != isOwn(b)) return isOwn(a);
    if (const double wa = weight(a), wb = weight(b); wa != wb) return wa > wb;
    if (a.attribute != b.attribute) return a.attribute > b.attribute;
    return std::pair{a.userID, a.server} < std::pair{b.userID, b.server};
  });
}

std::vector<ReceivedSupport> sortMyMessage(const std::vector<ReceivedSupport>& rows, PlayerKey own) {
  std::vector<ReceivedSupport> ownRows, others;
  for (const ReceivedSupport& row : rows) (row.key() == own ? ownRows : others).push_back(row);
  // With own rows A and B and a foreign row C, the order A, C, B becomes B, A, C; foreign rows
  // keep their order.
  std::ranges::reverse(ownRows);
  ownRows.insert(ownRows.end(), others.begin(), others.end());
  return ownRows;
}

void setSelectSupport(std::vector<SearchedPlayer>& recent, SearchedPlayer found) {
  // The old entry goes before the new one is inserted, so a repeated search moves to the front
  // with fresh data. This must also precede the move of found, which the test reads.
  std::erase_if(recent, [&](const SearchedPlayer& row) {
    return row.server == found.server && row.userID == found.userID;
  });
  recent.insert(recent.begin(), std::move(found));
  if (recent.size() > recentLimit) recent.resize(recentLimit);
}

Awards getRewardFormat(const std::vector<SupportProp>& props) {
  Awards seen;
  for (const SupportProp& prop : props)
    for (const Awards& group : prop.groups)
      for (const Award& award : group)
        if (std::ranges::none_of(seen, [&](const Award& kept) {
              // The amount is not compared: the same award in another quantity counts as seen, and
              // the first one met is kept.
              return kept.kind == award.kind && kept.id == award.id && kept.subID == award.subID;
            }))
          seen.push_back(award);
  // Equal ids in a fixed order all the same, so the preview does not shuffle.
  std::ranges::sort(seen, {},
                    [](const Award& award) { return std::tuple{award.id, award.kind, award.subID}; });
  return seen;
}

int pickLine(int length, int remembered, int draw, std::optional<int> pick) {
  if (pick && *pick >= 1 && *pick <= length) return *pick;
  // In a list of 5, drawing 3 again gives 4 and drawing 5 again gives 4, so the result stays in
  // range. Lists of one or two lines may repeat.
  if (length > 2 && draw == remembered) return draw == length ? draw - 1 : draw + 1;
  return draw;
}

int64_t nextSupportScore(int64_t propScore, int64_t held, bool isFiveFold) {
  if (held <= 0) return 0;
  // Holding 3 props scales the score by 3, holding 8 scales it by 5.
  return isFiveFold ? mathlib::scaled(propScore, std::min<int64_t>(fiveFold, held)) : propScore;
}

StoreAction storeAction(int64_t held, const std::string& goToCode) {
  static constexpr std::array<std::string_view, 5> purchaseCodes{"2001", "2002", "6001", "6002", "6003"};
  // A held prop, or one without a code, is simply picked. Otherwise a listed code leads to buying
  // and any other code to obtaining.
  if (held > 0 || goToCode.empty()) return StoreAction::pick;
  return std::ranges::find(purchaseCodes, goToCode) != purchaseCodes.end() ? StoreAction::buy
                                                                           : StoreAction::obtain;
}

}  // namespace show
