#pragma once

#include <string>
#include <utility>
#include <vector>

#include "gamelib/purchase/giftPack.hpp"
#include "scene/active/raiseArmy/rules/rows.hpp"
#include "util/fn.hpp"

namespace raiseArmy {

enum class Reach { within = 1, outside = 2 };

// `range` places on either side of the own place; an unranked player stands at the end of the list.
Reach attackReach(int range, int rankLength, const Rank& own, const Rank& target);

// Army power descending; of equal power, two rows with order keys by the smaller key. Stable.
void orderAreas(std::vector<AreaRankRow>& rows);
void orderPersonal(std::vector<PersonalRankRow>& rows);

struct OwnStanding {
  PersonalRankRow row;  // its place as the server gave it
  bool isParticipant = false;
};
// The main screen's top rows with the player's own in the last one when he is not among them.
std::vector<PersonalRankRow> mainPersonalRows(std::vector<PersonalRankRow>& ranks, const OwnStanding& own);
std::vector<AreaRankRow> mainAreaRows(std::vector<AreaRankRow>& ranks, const AreaRankRow& own,
                                      bool isParticipant);

struct RuleRow {
  std::string label, text;
};
std::vector<RuleRow> ruleRows(int smallType, const std::string& statName, const std::string& specialName,
                              int attackRank);

// Kind 1 after settlement, 2 running, 3 settling; `winner` -999 when no server ranks.
std::pair<std::string, std::string> spectatorHint(int kind, int64_t winner);

// The pack's limit less the times bought. A damaged count may lie anywhere in int's range, so the two meet in
// int64_t, where no difference of them overflows.
int64_t packsLeft(const GiftPack& pack, int bought);

// Packs that can still be bought first; each group keeps its order.
void sortGifts(std::vector<GiftPack>& packs, const Fn<int(int giftID)>& bought);

// One {id, 1} per recruited piece, in answer order.
std::vector<GeneralCount> expandRecruits(const std::vector<GeneralCount>& rows);

}  // namespace raiseArmy
