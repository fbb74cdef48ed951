/*
 * Builds the markup lines for query rows, the detail popup and battle reports from rows already
 * parsed. Each function picks colour and wording from flags such as the own server or the reach,
 * then lets markup::format fill the numbered places. An unranked player goes through rankWord, so
 * that each rank line reads the same for them. Nothing is kept between calls.
 */
#include "scene/active/raiseArmy/rules/queryTexts.hpp"

#include "gamelib/texts/areaNames.hpp"
#include "tools/markup.hpp"

namespace raiseArmy {
namespace {

// Everything but Reach::within is worded as out of range.
bool isWithin(Reach reach) { return reach == Reach::within; }

}  // namespace

std::string rankWord(const Rank& rank) { return rank.numberOr("未进榜"); }

// The arguments fill the places in order: {1} the colour, {2} the name, {3} the server's name.
// Changing the text means keeping that order.
std::string targetName(const std::string& name, int64_t area, bool isOwnArea) {
  return markup::format("<text size = 24 color = '{1}' isFull = 1>{2}（{3}）</text>",
                        isOwnArea ? "8CEBFF" : "FFA000", name, gFunc::getPlatString(area));
}

// The two variants differ in colour and in the range note; the rank is the only value filled in.
std::string targetRank(const Rank& rank, Reach reach) {
  return markup::format(isWithin(reach)
                            ? "活动排名:<text size = 24 color = '2dbf00' isFull = 1>{1}（攻击范围内）</text>"
                            : "活动排名:<text size = 24 color = 'DF320A' isFull = 1>{1}（攻击范围外）</text>",
                        rankWord(rank));
}

std::string targetPower(int64_t power) {
  return markup::format("军力:<text size = 24 color = '2dbf00' isFull = 1>{1}</text>", power);
}

// For the own server one colour serves labels and values alike, and the rank carries no range
// note, as there is no attack to offer. For another server the rank takes its colour from the
// reach, so `value` colours only the power.
DetailLines detailLines(const QueryInfo& info, const std::string& number, bool isOwnArea, Reach reach) {
  const char* label = isOwnArea ? "8cebff" : "fffef6";
  const char* value = isOwnArea ? "8cebff" : "6cff00";
  std::string rank;
  if (isOwnArea) {
    rank = markup::format(
        "<text size = 22 color = '{1}' isFull = 1>活动排名:</text><text size = 22 color = '{2}' isFull = "
        "1>{3}</text>",
        label, value, rankWord(info.rank));
  } else {
    rank = markup::format(isWithin(reach)
                              ? "<text size = 22 color = '{1}' isFull = 1>活动排名:</text><text size "
                                "= 22 color = '2dbf00' isFull = 1>{2}（攻击范围内）</text>"
                              : "<text size = 22 color = '{1}' isFull = 1>活动排名:</text><text size "
                                "= 22 color = 'DF320A' isFull = 1>{2}（攻击范围外）</text>",
                          label, rankWord(info.rank));
  }
  // The brackets hold the number as it was typed, where targetName puts the server; the popup
  // shows the server in a field of its own.
  return {
      markup::format("<text size = 20 color = '{1}' isFull = 1>{2}（{3}）</text>", label, info.name, number),
      rank,
      markup::format("<text size = 22 color = '{1}' isFull = 1>军力:</text><text size = 22 color = '{2}' "
                     "isFull = 1>{3}</text>",
                     label, value, info.power)};
}

DefenceLines defenceLines(const DefendRow& row, const std::map<int, General>& generals,
                          const std::string& specialName) {
  // Only the special weapon is named by the caller, so specialName is not used for an ordinary
  // cannon.
  const std::string weapon = row.isSpecial ? concat("【", specialName, "】") : std::string("炮");
  const auto general = generals.find(row.generalID);
  // Id 0 marks a miss. An id the table does not know is told as a miss too, since neither its name
  // nor its power could be given; both report a loss of 0.
  if (row.generalID == 0 || general == generals.end()) {
    return {markup::format("气势汹汹，携{1}进攻，奈何准心偏离，<text size = 24 color = '6cff00'>{2}</text>",
                           weapon, "未击中我方将领。"),
            markup::format("<text size = 24 color = '6cff00' isFull = 1>损失军力×{1}</text>", 0)};
  }
  // A hit takes one piece, so the loss shown is the general's power per piece: a general of power
  // 300 reads ×300.
  return {markup::format("来势汹汹,使用{1}击杀<text size = 24 color = 'DF320A'>我方将领：{2}×1</text>",
                         weapon, general->second.name),
          markup::format("<text size = 24 color = 'DF320A' isFull = 1>损失军力×{1}</text>",
                         general->second.power)};
}

// Here the label stands inside the coloured span as well, while targetRank colours only the place
// and its note.
std::string enemyRank(const Rank& rank, Reach reach) {
  return markup::format(isWithin(reach)
                            ? "<text size = 24 color = '2dbf00' isFull = 1>活动排名:{1}（攻击范围内）</text>"
                            : "<text size = 24 color = 'DF320A' isFull = 1>活动排名:{1}（攻击范围外）</text>",
                        rankWord(rank));
}

}  // namespace raiseArmy
