// The tournament's rules, as its settings word them.
#include "scene/active/heroPK/model/ruleText.hpp"

#include "util/stringUtil.hpp"

namespace heroPK {
namespace {

// An empty result lets the surrounding sentence close without the clause, so a setting of zero
// leaves no trace in the text.
std::string freeClause(const char* pattern, int64_t freeRank) {
  return freeRank > 0 ? stringUtil::format(pattern, freeRank) : "";
}

}  // namespace

RuleTexts ruleRows(const Config& config) {
  const Base& base = config.base;
  // Two whole sentences rather than an optional clause: without restores the row ends after the
  // dispatch count instead of offering zero restores.
  const std::string restores =
      base.restores() > 0
          ? stringUtil::format(
                "2.活动以派遣门客衙门战斗方式，活动期间（包括晋级赛和决赛）内每名门客有{1}次派遣次数和{2}"
                "次道具恢复次数",
                base.dispatches(), base.restores())
          : stringUtil::format(
                "2.活动以派遣门客衙门战斗方式，活动期间（包括晋级赛和决赛）内每名门客有{1}次派遣次数",
                base.dispatches());
  // Each row fills one of two fields: a rule carries a single space in the first and its text in
  // the second, a heading carries its text in the first and leaves the second empty.
  const auto rule = [](std::string text) { return RuleRow{" ", std::move(text)}; };
  const auto heading = [](std::string text) { return RuleRow{std::move(text), ""}; };
  // Rows appear in this order, and the leading numbers are part of the texts, so adding or
  // removing a rule means renumbering the rest of its section by hand.
  return {
      heading("玩法规则："),
      rule(stringUtil::format(
          "1.活动图标开启时本区势力排名前{1}名的玩家方可报名参赛{2}，活动将先以晋级赛选出胜场数前{3}"
          "名的玩家晋级参与决赛，决赛根据淘汰轮次决出冠军后活动结束，玩家领取相应排名奖励",
          base.enlistRank(), freeClause("（势力排名前{1}名玩家自动免费报名）", base.freeRank()),
          config.finalists())),
      rule(restores),
      rule("3.每场赛事进入开战倒计时后，玩家将无法对该场赛事进行门客派遣调整"),
      rule("4.玩家按晋级赛与决赛的总胜场数排名，胜场数相同时人气高者排名靠前"),
      rule("5.晋级赛中双方均未派遣门客时双方均判负；决赛中双方均未派遣门客时，晋级赛排名较高者获胜"),
      heading("备战日："),
      rule("1.活动首日为备战日，玩家可报名参赛或膜拜参赛玩家，每次膜拜可为被膜拜的参赛玩家增加1点人气"),
      rule("2.参赛玩家无法膜拜；已膜拜的玩家报名参赛后将返还膜拜所花元宝，并撤销当前的膜拜"),
      rule("3.参赛玩家可为每一场晋级赛派遣或撤回门客"),
      rule("4.未参赛的玩家可在备战日花费元宝膜拜一名参赛玩家，并随该玩家的胜场获得活动积分，积分可兑换奖励"),
      heading("晋级赛："),
      rule("1.晋级赛以胜场数计，每胜一场胜场数加一，并可领取该场胜利的活动积分"),
      rule("2.晋级赛结束至决赛首场开始前为休战日，晋级决赛的玩家可为每一场决赛派遣门客"),
      heading("决赛："),
      rule("1.决赛为多轮淘汰赛，胜者晋级下一轮"),
      rule("2.玩家可提前为每一轮决赛派遣门客，提前淘汰后其后各轮的派遣无效"),
      rule("3.决赛按淘汰轮次排名，决赛奖励依此排名发放"),
  };
}

// Takes its figures from the same settings as the rule rows, so both texts agree on ranks and
// finalists; the free clause is worded separately here.
std::string description(const Config& config) {
  const Base& base = config.base;
  return stringUtil::format(
      "备战日，本服势力排名前{1}的玩家方可报名参赛{2}；晋级赛，每名参赛人员匹配{3}场对战，最终胜场数前{4}"
      "名的玩家将晋级决赛；决赛，以淘汰制的形式决出最终胜者，并根据活动排名领取排名奖励。",
      base.enlistRank(), freeClause("（前{1}名特邀免费参赛）", base.freeRank()), config.auditionNum,
      config.finalists());
}

}  // namespace heroPK
