/*
 * Builds the sentences of visit notices and score lines from one table of templates. `tStr` looks
 * up a key and `formatStr` fills the numbered places, while the functions after them choose the
 * key from the fight type, the outcome and the one-key flag. Since keys are put together at run
 * time, a renamed entry is not caught by the compiler but ends as a logged error and an empty
 * text.
 */
#include "scene/shared/yamen/noticeTexts.hpp"

#include <map>

#include "util/logging.hpp"
#include "util/mathlib.hpp"
#include "util/text.hpp"

namespace yamen {
namespace {

// `std::less<>` lets `find` take a `string_view` without building a string. The table is made on
// the first call and kept, so references into it stay valid.
const std::map<std::string, std::string, std::less<>>& texts() {
  static const std::map<std::string, std::string, std::less<>> table{
      {"connector_3", "{1}（{2}-{3}{4}）"},
      {"brackets_1", "{1}（{2}）"},
      {"brackets_2", "{1}（{2}，{3}）"},
      {"brackets_10", "({1} , {2})"},
      {"brackets_12", "【{1}】{2}（{3}）"},
      {"brackets_15", "【{1}】{2}（{3}，{4}）"},
      {"userid_3", "（编号：{1}）"},
      {"userid_5", "{1} (编号：{2})"},
      {"userid_7", "{1} (ID：{2})"},
      {"createVisit_1", "对战信息：衙门分数 +{1}"},
      {"createVisit_2", "对战信息：衙门分数 -{1}"},
      {"createVisit_3", "{1}(损失双倍分数)"},
      {"createVisit_4", "对战信息：活动分数 +{1}"},
      {"createVisit_5", "对战信息：活动分数 -{1}"},
      {"createVisit_6", "对战信息：{1}血量 +{2}"},
      {"createVisit_7", "对战信息：{1}血量 -{2}"},
      {"createVisit_8", "对战信息：承受伤害 +{1}"},
      {"challengeInfo_1", "上榜条件：击败≥{1}名门客"},
      {"challengeInfo_2", "属下门客 {1} 击败 <text color = '6cff00'>{2}</text> {3} 名门客。"},
      {"challengeInfo_2onekey", "属下门客 {1} 一键击败 <text color = '6cff00'>{2}</text> {3} 名门客。"},
      {"challengeInfo_3", "属下门客 {1} 追捕 <text color = '6cff00'>{2}</text> {3} 名门客，扣分翻倍！"},
      {"challengeInfo_3onekey",
       "属下门客 {1} 一键追捕 <text color = '6cff00'>{2}</text> {3} 名门客，扣分翻倍！"},
      {"challengeInfo_4", "属下门客 {1} 全歼 <text color = '6cff00'>{2}</text> {3} 名门客。"},
      {"challengeInfo_4onekey", "属下门客 {1} 一键全歼 <text color = '6cff00'>{2}</text> {3} 名门客。"},
      {"challengeInfo_5", "属下门客 {1} 追捕全歼 <text color = '6cff00'>{2}</text> {3} 名门客，扣分翻倍！"},
      {"challengeInfo_5onekey",
       "属下门客 {1} 一键追捕全歼 <text color = '6cff00'>{2}</text> {3} 名门客，扣分翻倍！"},
      {"challengeInfo_10", "属下门客 {1} 追捕 <text color = '6cff00'>{2}</text> {3} 名门客，造成伤害翻倍！"},
      {"challengeInfo_10onekey",
       "属下门客 {1} 一键追捕 <text color = '6cff00'>{2}</text> {3} 名门客，造成伤害翻倍！"},
      {"challengeInfo_11",
       "属下门客 {1} 追捕全歼 <text color = '6cff00'>{2}</text> {3} 名门客，造成伤害翻倍！"},
      {"challengeInfo_11onekey",
       "属下门客 {1} 一键追捕全歼 <text color = '6cff00'>{2}</text> {3} 名门客，造成伤害翻倍！"},
      {"challengeInfo_6",
       "<text color = '{4}'>{1}</text>连续击杀 <text color = '{5}'>{2}</text><text color = 'FFF1DF'> "
       "{3}次</text>"},
      {"challengeInfo_12",
       "<text color = '{4}'>{1}({6})</text>连续击杀 <text color = '{5}'>{2}</text><text color = 'FFF1DF'> "
       "{3}次</text>"},
      {"challengeInfo_7", "完成了{1}连杀！"},
      {"challengeInfo_8", "{1}<text color = 'DF320A'>{2}</text>"},
      {"challengeInfo_9", "完成了{1}连杀"},
      {"visitInfo_1", "属下门客 {1} 前来{2}，全歼了 {4} <text color = '{5}'>{3}</text>名门客"},
      {"visitInfo_1onekey", "属下门客 {1} 前来{2}，一键全歼了 {4} <text color = '{5}'>{3}</text>名门客"},
      {"visitInfo_2", "属下门客 {1} 前来{2}，被 {3} 数落而回"},
      {"visitInfo_2onekey", "属下门客 {1} 前来{2}，被 {3} 数落而回，一键战斗失败"},
      {"visitInfo_3", "属下门客 {1} 前来{2}，战胜了 {4} <text color = '{5}'>{3}</text>名门客"},
      {"visitInfo_3onekey", "属下门客 {1} 前来{2}，一键战胜了{4} <text color = '{5}'>{3}</text>名门客"},
      {"visitInfo_4", "属下门客 {1} 前来{2} <text color = '6cff00'>{3}</text>，被派往援助的 {4} 拒之门外"},
      {"visitInfo_5",
       "属下门客 {1} 前来{2} <text color = '6cff00'>{3}</text>，被派往援助的 {4} 拦截，受到伤害{5}"},
      {"visitInfo_6", "属下门客 {1} 前来{2}，被 <text color = '6cff00'>{3}</text> 门客 {4} 拒之门外"},
      {"visitInfo_7",
       "属下门客 {1} 前来{2}，被 <text color = '6cff00'>{3}</text> 门客 {4} 拦截，受到伤害{5}"},
  };
  return table;
}

// The longest streak that is still left unmentioned; the tail starts at 3.
constexpr int streakShown = 2;

}  // namespace

const std::string& tStr(std::string_view key) {
  // Static, because the function returns a reference and an unknown key needs something lasting to
  // refer to.
  static const std::string none;
  const auto found = texts().find(key);
  if (found != texts().end()) return found->second;
  logging::error("yamen", "no notice text ", key);
  return none;
}

// Numbers in a template name the position of a value, not its order in the sentence: `visitInfo_1`
// shows {4} before {3}. Values must therefore be passed in numbered order.
std::string formatStr(std::string_view key, std::initializer_list<markup::Arg> values) {
  return markup::fill(tStr(key), std::span(values.begin(), values.size()));
}

// Pass true only for keys that have such a twin in the table. `visitInfo_1` to `visitInfo_3` do,
// but `visitInfo_4` does not and would come out empty.
std::string keyFor(std::string_view key, bool isOneKey) { return concat(key, isOneKey ? "onekey" : ""); }

// Both kinds of arrest share one word, and a type not listed gives an empty one, which leaves a
// gap in the sentence around it.
std::string visitWord(yamen::FightType type) {
  switch (type) {
    case yamen::FightType::arrest:
    case yamen::FightType::extraArrest: return "挑衅";
    case yamen::FightType::revenge: return "复仇";
    case yamen::FightType::challenge: return "挑战";
    case yamen::FightType::chase: return "追捕";
    default: return "";
  }
}

// A streak of 3 gives "完成了3连杀！", a streak of 2 nothing.
std::string streakTail(int streak) {
  return streak > streakShown ? formatStr("challengeInfo_7", {concat(streak)}) : "";
}

std::string noticeSentence(const yamen::NoticeRow& row, const std::string& servantName) {
  const bool isChase = row.fightType == yamen::FightType::chase;
  // Picks templates 2 to 5: 2 for a plain win, two more when all were beaten, one more for a
  // chase. A one-key chase that beat all gives 4 + 1 = 5 and so `challengeInfo_5onekey`.
  const int kind = (row.isAllBeaten ? 4 : 2) + (isChase ? 1 : 0);
  return formatStr(keyFor(concat("challengeInfo_", kind), row.isOneKey),
                   {servantName, row.beatenName, concat(row.beaten)});
}

std::string noticeText(const yamen::NoticeRow& row, const std::string& servantName) {
  return formatStr("challengeInfo_8",
                   {markup::Rich{noticeSentence(row, servantName)}, markup::Rich{streakTail(row.streak)}});
}

std::string scoreLine(int64_t change, bool isChase) {
  // The templates carry the sign themselves, so they get the magnitude. Zero counts as a gain and
  // reads "+0".
  const std::string line =
      formatStr(change >= 0 ? "createVisit_1" : "createVisit_2", {concat(mathlib::magnitude(change))});
  // Only a loss in a chase gets the note on doubled points: -20 reads "对战信息：衙门分数 -20(损失双倍分数)",
  // while a gain in a chase stays as it is.
  return change < 0 && isChase ? formatStr("createVisit_3", {markup::Rich{line}}) : line;
}

}  // namespace yamen
