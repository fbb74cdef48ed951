/*
 * Works out what the place screen shows: its entrant rows and ranks, the chatter's course and
 * bubbles, the rule and warning texts, and the chance a child would have on joining. The functions
 * keep no state. pinOwnRow and shownRank belong together: the first puts a low-ranked own entrant
 * fifth in a full list, the second prints that entrant's real rank there.
 */
#include "scene/active/show/rules/placeRules.hpp"

#include <algorithm>

#include "util/mathlib.hpp"
#include "util/stringUtil.hpp"

namespace show {
namespace {

const std::string supportGain = "使用声援道具可提升参选子嗣声援分数，并获得随机道具奖励";

// The index never reaches limit but goes back to restart: {6, 4} plays up to 5, then 4, 5, 4, 5.
struct Wrap {
  int limit, restart;
};

Wrap wrapOf(int rankType, int placeID) {
  const bool isSons = rankType == sons.code();
  if (placeID == 1) return isSons ? Wrap{6, 4} : Wrap{5, 3};
  if (placeID <= 3 || isSons) return {6, 4};
  return {10, 3};
}

}  // namespace

void pinOwnRow(std::vector<EntrantRow>& rows, int ownRank, const EntrantRow& own) {
  if (ownRank <= topRowCount) return;
  // Erasing the own key first keeps the entrant from standing twice, also when the list was pinned
  // before.
  std::erase_if(rows, [&](const EntrantRow& row) { return row.key() == own.key(); });
  if (rows.size() >= topRowCount) rows.resize(topRowCount - 1);
  rows.push_back(own);
}

int shownRank(int position, int ownRank) {
  return position == topRowCount && ownRank > topRowCount ? ownRank : position;
}

int nextChatterLine(int rankType, int placeID, int index) {
  const Wrap wrap = wrapOf(rankType, placeID);
  return index + 1 >= wrap.limit ? wrap.restart : index + 1;
}

BubbleSpot bubbleSpot(int placeID, Speaker speaker) {
  constexpr BubbleSpot spots[4][3] = {{{150, 510}, {200, 510}, {550, 900}},
                                      {{180, 510}, {380, 670}, {430, 530}},
                                      {{150, 530}, {380, 670}, {450, 550}},
                                      {{180, 510}, {380, 670}, {510, 570}}};
  // Clamping keeps unknown ids inside the table: place 7 takes the fourth row.
  return spots[std::clamp(placeID, 1, 4) - 1][std::clamp(static_cast<int>(speaker), 1, 3) - 1];
}

bool isBubbleMirrored(int placeID, Speaker speaker) {
  return placeID == 1 ? speaker == Speaker::host : static_cast<int>(speaker) == 2;
}

std::vector<std::string> placeRuleLines(const ShowKind& kind, const PlaceRuleContext& context) {
  std::vector<std::string> lines{
      "1.当前中选概率=基础概率+提升概率",
      stringUtil::format("2.基础概率=（参选子嗣属性/{1}子嗣总属性）/2", kind.placeName),
      stringUtil::format("3.提升概率=（参选子嗣声援分数/{1}子嗣总声援分数）/2", kind.placeName)};
  if (!context.hasDispatched) {
    lines.push_back(context.isSinglePlace
                        ? stringUtil::format("4.大人只能派遣1名{1}子嗣前往参选", kind.childSex)
                        : stringUtil::format("4.大人只能选择1个{1}且只能派遣1名{2}子嗣参选",
                                             kind.sex == 2 ? "妃位秀场" : "驸马称谓", kind.childSex));
    lines.push_back("5." + supportGain);
    return lines;
  }
  lines.push_back("4." + supportGain);
  // Flag 2 asks for the rank alone, a higher one for rank or VIP level; at 1 or below there is no
  // fifth line.
  if (!context.canSupport || context.supportFlag <= 1) return lines;
  lines.push_back(
      context.supportFlag == 2
          ? stringUtil::format("5.本区势力排名{1}名以内方可使用声援道具声援参选子嗣", context.rankLimit)
          : stringUtil::format("5.本区势力排名{1}名以内或VIP等级≥{2}时方可使用声援道具声援参选子嗣",
                               context.rankLimit, context.vipLimit));
  return lines;
}

// An attribute of 100 joining a total of 300 counts as 100 of 400.
Percentage expectedChance(int64_t attribute, int64_t totalAttribute, int64_t totalSupport) {
  return chanceOfShares(share(attribute, mathlib::added(totalAttribute, attribute)),
                        share(1, mathlib::added(totalSupport, 1)));
}

std::vector<std::string> dispatchWarnings(const ShowKind& kind, bool isSinglePlace) {
  if (isSinglePlace) return {"1.参选后子嗣无法取消、更改", "2.参选子嗣将无法联姻"};
  return {stringUtil::format("1.参选后无法派遣任何子嗣前往其他{1}参选", kind.placeName),
          "2.参选后子嗣无法取消、更改", "3.参选子嗣将无法联姻"};
}

int stepWinner(int index, int count, int direction) {
  if (count <= 0) return 1;
  // Adding count keeps a step back from going negative: from 1 of 3, (0 - 1 + 3) % 3 + 1 = 3.
  return (index - 1 + direction % count + count) % count + 1;
}

}  // namespace show
