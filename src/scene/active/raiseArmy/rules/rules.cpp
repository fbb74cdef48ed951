#include "scene/active/raiseArmy/rules/rules.hpp"

#include <cstdlib>

#include "gamelib/texts/areaNames.hpp"
#include "util/mathlib.hpp"
#include "util/tablelib.hpp"
#include "util/text.hpp"

namespace raiseArmy {
namespace {

// Adjacent swaps: the order of servers of equal power is not transitive, so a general sort could differ.
template <class Row, class Before>
void bubble(std::vector<Row>& rows, Before isBefore) {
  for (size_t end = rows.size(); end > 1; --end) {
    for (size_t at = 1; at < end; ++at) {
      if (isBefore(rows[at], rows[at - 1])) std::swap(rows[at], rows[at - 1]);
    }
  }
}

bool isOwn(const PersonalRankRow& row, const PersonalRankRow& own) { return row.key == own.key; }

}  // namespace

// In 64 bits: a damaged answer may give places and lengths at either end of an int.
Reach attackReach(int range, int rankLength, const Rank& own, const Rank& target) {
  const auto near = [range](int64_t a, int64_t b) {
    return std::abs(a - b) <= range ? Reach::within : Reach::outside;
  };
  if (!own.isNumber()) {
    if (!target.isNumber()) return Reach::within;
    return int64_t{rankLength} - target.place() <= range ? Reach::within : Reach::outside;
  }
  if (!target.isNumber()) return int64_t{rankLength} - own.place() <= range ? Reach::within : Reach::outside;
  return near(target.place(), own.place());
}

void orderAreas(std::vector<AreaRankRow>& rows) {
  bubble(rows, [](const AreaRankRow& a, const AreaRankRow& b) {
    if (a.power != b.power) return a.power > b.power;
    return a.orderKey && b.orderKey && *a.orderKey < *b.orderKey;
  });
}

void orderPersonal(std::vector<PersonalRankRow>& rows) {
  tablelib::bubbleSort(rows,
                       [](const PersonalRankRow& a, const PersonalRankRow& b) { return a.power > b.power; });
}

std::vector<PersonalRankRow> mainPersonalRows(std::vector<PersonalRankRow>& ranks, const OwnStanding& own) {
  const size_t count = std::min<size_t>(ranks.size(), own.isParticipant ? 3 : 5);
  std::vector<PersonalRankRow> rows;
  bool hasOwn = false;
  for (size_t at = 0; at < count; ++at) {
    ranks[at].place = Rank(int(at) + 1);
    rows.push_back(ranks[at]);
    hasOwn = hasOwn || isOwn(ranks[at], own.row);
  }
  if (!own.isParticipant || rows.empty() || hasOwn) return rows;
  PersonalRankRow mine = own.row;
  if (!mine.place.isNumber()) mine.place = Rank::outside();
  if (rows.size() < 3) {
    rows.push_back(mine);
  } else {
    rows.back() = mine;
  }
  return rows;
}

std::vector<AreaRankRow> mainAreaRows(std::vector<AreaRankRow>& ranks, const AreaRankRow& own,
                                      bool isParticipant) {
  const size_t limit = isParticipant ? 3 : 5, count = std::min(ranks.size(), limit);
  std::vector<AreaRankRow> rows;
  bool hasOwn = false;
  for (size_t at = 0; at < count; ++at) {
    ranks[at].place = Rank(int(at) + 1);
    ranks[at].orderKey = at + 1;
    rows.push_back(ranks[at]);
    hasOwn = hasOwn || ranks[at].area == own.area;
  }
  if (rows.empty() || hasOwn) return rows;
  if (rows.size() < limit) {
    rows.push_back(own);
  } else {
    rows.back() = own;
  }
  return rows;
}

std::vector<RuleRow> ruleRows(int smallType, const std::string& statName, const std::string& specialName,
                              int attackRank) {
  std::vector<std::string> activity = {
      concat("活动期间大人", statName, "的增长可领取为军饷，军饷可随机招募将领。"),
      "兵、马、相、士、车、帅可增加大人的军力；炮不加军力，只用于进攻，可随机俘获其他玩家的一名将领及其军力"
      "。",
      "活动结束时按总军力排名，名列前茅者可获得排名奖励。",
      "军饷、军力、六类将领与炮只在本次活动中有效，活动结束后清空。",
  };
  if (smallType == 243) activity.push_back("通过新纳红颜获得的魅力不计入增长。");
  const std::vector<std::string> battle = {
      "炮可攻击其他玩家，不能攻击自己或本服玩家。",
      "被击倒的将领，其军力由被攻击者立即失去。",
      "只拥有炮的玩家无法被攻击。",
      "炮有可能未击中任何将领，此时对方不损失任何将领。",
      concat("炮或", specialName, "可攻击排名在大人前后", attackRank, "名以内的玩家。"),
      concat("超出该范围的玩家只能使用", specialName, "攻击。"),
      concat(specialName, "通用于四个主题的活动，活动结束时不会清空。"),
  };
  std::vector<RuleRow> rows;
  const auto add = [&rows](const std::vector<std::string>& texts, const char* label) {
    for (size_t at = 0; at < texts.size(); ++at) {
      rows.push_back({at == 0 ? label : std::string(13, ' '), concat(int(at) + 1, ".", texts[at])});
    }
  };
  add(activity, "活动规则: ");
  add(battle, "战斗规则: ");
  return rows;
}

std::pair<std::string, std::string> spectatorHint(int kind, int64_t winner) {
  switch (kind) {
    case 1:
      if (winner == -999) return {"活动已结束！本区无人参与活动", "无法领取奖励"};
      return {concat("活动已结束！恭喜 ", gFunc::getPlatString(winner), " 取得胜利！"),
              "请参赛区服所有玩家领取奖励哦~"};
    case 2: return {"大人暂无资格参与活动", "但可领取区服奖励，请大人为参赛者呐喊助威吧~"};
    case 3: return {"活动已结束", "活动结算中，大人请稍后进入~"};
    default: return {};
  }
}

int64_t packsLeft(const GiftPack& pack, int bought) { return mathlib::subtracted(pack.buyLimit, bought); }

void sortGifts(std::vector<GiftPack>& packs, const Fn<int(int giftID)>& bought) {
  const auto isSoldOut = [&bought](const GiftPack& pack) {
    return pack.buyLimit != -1 && packsLeft(pack, bought(pack.giftID)) == 0;
  };
  tablelib::bubbleSort(packs,
                       [&](const GiftPack& a, const GiftPack& b) { return !isSoldOut(a) && isSoldOut(b); });
}

std::vector<GeneralCount> expandRecruits(const std::vector<GeneralCount>& rows) {
  // No recruit brings more; a damaged count must not fill the memory.
  constexpr size_t mostPieces = 50;
  std::vector<GeneralCount> pieces;
  for (const GeneralCount& row : rows) {
    for (int64_t n = 0; n < row.count && pieces.size() < mostPieces; ++n) pieces.push_back({row.id, 1});
  }
  return pieces;
}

}  // namespace raiseArmy
