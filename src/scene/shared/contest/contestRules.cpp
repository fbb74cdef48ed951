/*
 * Puts together the numbered rule texts of a contest. The small type is looked up in a table that
 * gives its field and measure, and these two choose the opening sentences and the groups of rules
 * that follow. Numbers are added at the very end, so groups can be left out or added without gaps.
 */
#include "scene/shared/contest/contestRules.hpp"

#include "data/clientData.hpp"
#include "data/serverData.hpp"
#include "model/userModel.hpp"
#include "scene/shared/contest/contestModel.hpp"
#include "util/stringUtil.hpp"
#include "util/tablelib.hpp"

namespace contest {
namespace {

using Rows = std::vector<std::string>;

// The order matters: `race` and `multiArea` are told from the others by being less than `summit`.
enum class Field { race, multiArea, summit, alliance };
enum class Measure { power, intimacy, yamen, aptitude };

struct Contest {
  Field field;
  Measure measure;
  const char* theme;
  int smallType;
  int classicSmallID = 0;  // the small type it ran under before; 0 for none
};

using enum Field;
using enum Measure;

constexpr Contest contests[] = {
    {race, power, "区服势力冲榜", 231, 1},
    {race, intimacy, "区服亲密冲榜", 232, 2},
    {race, yamen, "区服衙门冲榜", 233, 3},
    {race, aptitude, "区服资质冲榜", 234, 11},
    {multiArea, power, "多区跨服势力争霸赛", 211, 201},
    {multiArea, intimacy, "多区跨服亲密争霸赛", 212, 202},
    {multiArea, yamen, "多区跨服衙门争霸赛", 409, 203},
    {multiArea, aptitude, "多区跨服资质争霸赛", 214, 204},
    {summit, power, "势力巅峰战", 221},
    {summit, intimacy, "亲密巅峰战", 222},
    {summit, yamen, "衙门巅峰战", 223},
    {summit, aptitude, "资质巅峰战", 224},
    {alliance, power, "联盟势力争霸", 440},
    {alliance, intimacy, "联盟亲密争霸", 441},
    {alliance, aptitude, "联盟资质争霸", 442},
    {alliance, yamen, "联盟衙门争霸", 443},
};

// Finds a contest by its present or its former type, so 201 and 211 give the same row. The test
// for a positive type keeps 0 from matching a row whose `classicSmallID` is 0, the first of which
// is a summit contest.
const Contest* findContest(int smallType) {
  for (const Contest& contest : contests) {
    if (smallType > 0 && (contest.smallType == smallType || contest.classicSmallID == smallType))
      return &contest;
  }
  return nullptr;
}

const char* scoreWord(const Contest& contest) {
  switch (contest.measure) {
    case power: return "势力";
    case intimacy: return "亲密";
    case aptitude: return "门客资质";
    case yamen: return contest.field < summit ? "活动分数" : "衙门分数";
  }
  return "";
}

// {1} is the voucher, {2} the score and {3} what is ranked in an alliance contest.
const char* entryRule(const Contest& contest) {
  if (contest.field == alliance) {
    return contest.measure == yamen
               ? "拥有【{1}】的玩家可通过衙门论战参与活动，{3}对{2}涨幅进行排名，活动结束后按排名发放奖励。"
               : "拥有【{1}】的玩家可参与活动，{3}对{2}涨幅进行排名，活动结束后按排名发放奖励。";
  }
  if (contest.field == summit && contest.measure == yamen)
    return "拥有【{1}】的玩家以{2}进行比拼，活动结束时，排名靠前的玩家可获得活动分数及排名奖励。";
  if (contest.field == summit && contest.measure == aptitude)
    return "拥有【{1}】的玩家以{2}涨幅进行比拼，活动结束时，排名靠前的玩家可获得活动分数及排名奖励。";
  // Also reached by the summit contests of power and intimacy. The caller passes three values to
  // every template, and those without {3} have no use for the last.
  return "拥有【{1}】的玩家代表本区服参赛，按各区服参赛玩家的{2}涨幅进行排名，活动结束后发放排名奖励。";
}

Rows arrestRules() {
  const PlayerData& player = userModel::data();
  return {stringUtil::format("VIP{1}可解锁一键缉拿。", player.oneKeyNeedVIP),
          stringUtil::format("衙门冲榜结束前{1}小时，一键缉拿暂停使用。", player.oneKeyLimitTime),
          "大人可自行选择自动购买哪一档加成。", "所需资源不足时，本轮不购买加成，直接开始战斗。",
          "出战门客血量为100%且所选档位为血量加成时，不购买加成，直接开始战斗。"};
}

// The rules for a yamen contest: the five on arrests, then one for a summit contest if the
// configuration allows, or one for an alliance contest that has a score limit. `noOutNumber`
// stands for no limit, so 0 is still printed as one.
Rows yamenRules(Field field, int64_t outNumber) {
  Rows rows = arrestRules();
  if (field == summit && serverData::table("sutraConfig")[2][1] != 1) {
    rows.push_back(userModel::data().isOpenProtect.isOn()
                       ? "同区服的玩家之间可以互相挑战，但只能保护本区服的玩家。"
                       : "同区服的玩家之间可以互相挑战。");
  }
  if (field == alliance && outNumber != noOutNumber)
    rows.push_back(stringUtil::format("活动分数低于{1}分的玩家视为淘汰，无法继续参与活动。", outNumber));
  return rows;
}

}  // namespace

Rows aptitudeRules() {
  Rows rows{"活动期间新获得门客的初始资质不计入涨幅。"};
  if (userModel::data().isOpenWifeBook.isOn()) rows.push_back("活动期间通过红颜助阵获得的资质计入涨幅。");
  return rows;
}

RuleTexts numberedRules(const Rows& rows) {
  RuleTexts numbered;
  // The size is read before the row is added, so the first gets 1.
  for (const std::string& row : rows) numbered.push_back({.text = concat(numbered.size() + 1, ".", row)});
  return numbered;
}

std::string contestTheme(int smallType) {
  const Contest* contest = findContest(smallType);
  return contest ? contest->theme : "";
}

Rows mvpRules() {
  if (!userModel::data().isOpenMvpVote.isOn()) return {};
  const Value& texts = clientData::table("tStrMVp");
  // The table holds two pairs of texts, at 1 and 2 and at 3 and 4; the tuning switch picks the
  // second pair.
  const int first = userModel::data().openMvpVoteTuning.isOn() ? 3 : 1;
  return {texts[first].text(), texts[first + 1].text()};
}

// The voucher's name is read from the player's `areaPropName`, which must therefore be set
// beforehand. Type 203, for example, finds the contest of 409: two opening rows, the one on server
// awards and five on arrests, numbered 1 to 8. An unknown type gives no rules.
RuleTexts contestRules(int smallType, bool hasServerAwards, int64_t outNumber) {
  const Contest* contest = findContest(smallType);
  if (!contest) return {};
  Rows rows{stringUtil::format(entryRule(*contest), userModel::data().areaPropName, scoreWord(*contest),
                               hasServerAwards ? "分别以联盟和区服为单位" : "以联盟为单位"),
            concat(contest->measure == yamen ? "分数" : "涨幅", "相同时，先达到者排名靠前。")};
  if (contest->field < summit) rows.push_back("活动结束后，参赛区服的所有玩家均可领取区服奖励。");
  if (contest->measure == yamen) rows = tablelib::combineArray(rows, yamenRules(contest->field, outNumber));
  if (contest->measure == aptitude) rows = tablelib::combineArray(rows, aptitudeRules());
  if (contest->field == alliance) rows = tablelib::combineArray(rows, mvpRules());
  return numberedRules(rows);
}

}  // namespace contest
