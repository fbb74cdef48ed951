/*
 * Builds the campaign's wording from rows already parsed and from the configuration, and orders
 * weighted rewards for display. Nothing here changes the model: lists to be sorted are taken by
 * value, so the caller's copy keeps its order. A notice's numbers have no fixed meaning, so each
 * kind picks its own positions out of them.
 */
#include "scene/active/whiteReligion/model/texts.hpp"

#include <algorithm>
#include <map>

#include "gamelib/texts/areaNames.hpp"
#include "gamelib/texts/awardTexts.hpp"
#include "model/prop.hpp"
#include "model/servantTexts.hpp"
#include "util/mathlib.hpp"
#include "util/stringUtil.hpp"
#include "util/tablelib.hpp"

namespace whiteReligion {
namespace {

constexpr const char* green = "6cff00";

std::string servantName(const Notice& notice) {
  return notice.numbers.empty() ? "" : servantModel::getName(mathlib::wholeOf<int>(notice.numbers[0]));
}

// Positions count from 0. A notice with too few numbers reads as 0 instead of running past the
// end.
double numberAt(const Notice& notice, size_t at) {
  return at < notice.numbers.size() ? notice.numbers[at] : 0;
}

}  // namespace

std::string powerChange(double percent) {
  // A negative number brings its own minus, so only the plus is written here; 0 shows as +0.
  return (percent >= 0 ? "战力+" : "战力") + numberText(percent) + "%";
}

std::vector<markup::Piece> noticeText(const Notice& notice, const Config& config, bool isArea) {
  using Kind = Notice::Kind;
  const std::string server = isArea ? "（" + gFunc::getPlatString(notice.area) + "）" : "";
  // Looked up before the kind is known. For gain and mysteryBuy the first number is a servant's
  // id, and those cases leave `npc` unused.
  const std::string npc = config.npcName(mathlib::wholeOf<int>(numberAt(notice, 0)));
  const auto one = [](std::string text) { return std::vector<markup::Piece>{{.text = std::move(text)}}; };
  switch (notice.kind) {
    case Kind::npcKilled: return one(stringUtil::format("{1}{2} 成功将 {3} 击杀", notice.name, server, npc));
    case Kind::bossKilled:
      return one(stringUtil::format("{1}{2} 携众人之力成功将白莲教 {3} 击杀", notice.name, server, npc));
    case Kind::routeCleared:
      return one(stringUtil::format("{1}{2}一路过关斩将终于来到 {3} 面前，获得路线通关奖励", notice.name,
                                    server, npc));
    case Kind::dug:
      // Two pieces, so that only the awards are coloured.
      return {{.text = stringUtil::format("{1}{2} 通过宝藏地窖挖掘获得 ", notice.name, server)},
              {.text = gFunc::getAwardToFullStr(notice.awards, "×"), .color = markup::parseColor(green)}};
    case Kind::gain:
      return one(stringUtil::format("{1}{2}属下门客 {3} 触发意外事件，{4}", notice.name, server,
                                    servantName(notice), powerChange(numberAt(notice, 1))));
    case Kind::mysteryBuy: {
      // The second number is the offer's kind: 1 is power, with the percentage in the third; any
      // other reads as one more fight a day.
      const std::string gain =
          numberAt(notice, 1) == 1 ? "战力+" + numberText(numberAt(notice, 2)) + "%" : "每日恢复出战次数+1";
      return one(stringUtil::format("{1}{2} 在 {3} 获得了{4}{5}", notice.name, server, "神秘商店",
                                    servantName(notice), gain));
    }
  }
  // Reached when the server sends a number outside Kind, since Notice::from casts it unchecked.
  return {};
}

RuleTexts ruleTexts() {
  return {{"", "1.每位大人只能选择一条路线，选择后不可更换。"},
          {"", "2.选择路线后只能沿相连的据点前进，不可后退，直至路线尽头的白莲教主。"},
          {"", "3.到达路线尽头面见白莲教主，即可获得路线通关奖励。"},
          {"", "4.每个据点的事件只能遭遇一次，放弃的据点不可再次遭遇。"},
          {"", "5.对白莲教众造成伤害或将其击杀可获得活动积分，积分可在活动商店兑换道具。"},
          {"", "6.战斗以外的事件不获得积分，事件带来的增益与减益持续到活动结束。"},
          {"", "7.活动结束后按积分总数排名，积分相同者先达到者在前，并发放排名奖励。"}};
}

std::string npcChat(int npcID) {
  // Static, so the table is built once, on the first call.
  static const std::map<int, std::string> lines{
      {1001, "无生老母在上，尔等官兵休想过此关！"},
      {1002, "此路是我白莲圣地，擅入者格杀勿论！"},
      {1003, "小小门客，也敢来送死？"},
      {2001, "护法在此，叫你有来无回！"},
      {2002, "圣教大业岂容尔等阻挠，受死吧！"},
      {2003, "再往前一步，便叫你血溅当场！"},
      {3001, "真空家乡，无生父母！本座今日便送你上路！"},
  };
  const auto found = lines.find(npcID);
  return found == lines.end() ? "" : found->second;
}

std::string getMuchAwardName(std::vector<WeightedProp> rows) {
  // Sorted lightest first and then read backwards, so the tie rule is reversed too. Props 5 and 3
  // at weight 10 and prop 7 at weight 20 sort as 5, 3, 7 and are named as 7, 3, 5.
  tablelib::bubbleSort(rows, [](const WeightedProp& a, const WeightedProp& b) {
    return a.weight != b.weight ? a.weight < b.weight : a.propID > b.propID;
  });
  std::vector<std::string> names;
  for (auto row = rows.rbegin(); row != rows.rend(); ++row)
    names.push_back(propModel::getPropName(row->propID));
  return stringUtil::join(names, "、");
}

std::vector<WeightedProp> getBoxAward(std::vector<WeightedProp> rows) {
  tablelib::bubbleSort(rows, [](const WeightedProp& a, const WeightedProp& b) {
    return a.weight != b.weight ? a.weight > b.weight : a.propID < b.propID;
  });
  return rows;
}

// The result points into `config.stories`, so it must not be kept once that configuration is
// replaced, as setType does. If an NPC has several stories, the first counts.
const StoryRow* getPoltProps(const Config& config, int npcID) {
  const auto found = std::ranges::find(config.stories, npcID, &StoryRow::npcID);
  return found == config.stories.end() ? nullptr : &*found;
}

}  // namespace whiteReligion
