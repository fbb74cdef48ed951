/*
 * Turns the versioned configuration record into a Config and answers lookups on it. Config::from
 * reads the tables and at once derives what the lookups need: the bonus by identity, the running
 * student capacity by cottage level and the range of initial learning. The lookups change nothing
 * and return a fallback where no row fits. academyRules needs a finished Config, since it writes
 * those derived values into the rule texts.
 */
#include "scene/active/yingtianAc/model/config.hpp"

#include <algorithm>

#include "gamelib/navigation/activityTime.hpp"
#include "util/counts.hpp"
#include "util/mathlib.hpp"
#include "util/stringUtil.hpp"

namespace yingtianAc {
namespace {

constexpr const char* indent = "\u3000\u3000";

// A fraction is kept: 90 seconds give 1.5.
double minutes(int64_t seconds) { return static_cast<double>(seconds) / 60; }

}  // namespace

BaseSettings BaseSettings::from(const Value& base) {
  // Caps and periods held as the charges are, so that a regrowth's sums cannot overflow.
  const auto period = [](const Value& cell) { return ActivityTime::secondsFrom(cell); };
  // The values follow the declaration order of BaseSettings, so a field moved there must move here
  // too. Cell 2 is not read.
  return {base[1].integer(), countFrom(base[3]), period(base[4]), countFrom(base[5]),
          period(base[6]),   countFrom(base[7]), period(base[8]), base[9].integer()};
}

Config Config::from(const Value& record) {
  Config config;
  config.verNo = record["verNo"];
  config.personAward = record["rankReward"][1][2].rows<RankTier>();
  config.evaluateAward = record["achieveReward"].rows<Evaluation>();
  config.extraAddConfig = record["identityReward"].rows<IdentityRow>();
  // Of rows that repeat an identity, the last one sets the bonus.
  for (const IdentityRow& row : config.extraAddConfig) config.tAddScore[row.identityID] = row.bonus;
  config.baseConfig = BaseSettings::from(record["base"]);
  config.teacherHouse = record["coachHouseLv"].rows<TeacherLevel>();
  config.cottage = record["teacherHouseLv"].rows<CottageLevel>();
  int64_t capacity = 0;
  // Each row gives only what its level adds, so the capacity is a running sum in row order:
  // additions of 10, 5 and 5 give levels 1 to 3 capacities of 10, 15 and 20.
  for (const CottageLevel& row : config.cottage) {
    capacity = mathlib::added(capacity, row.added);
    config.configNum[row.level] = capacity;
  }
  for (const Value& row : record["trialNpc"]) config.trialNpc[row[1].asInt()] = row[2].text();
  config.talentConfig = record["talent"].rows<Talent>();
  // minmax must not be called on an empty range; without talents both bounds stay 0.
  if (!config.talentConfig.empty()) {
    const auto [least, most] = std::ranges::minmax(config.talentConfig, {}, &Talent::initial);
    config.initMinKonw = least.initial, config.initMaxKnow = most.initial;
  }
  config.missionConfig = record["task"].rows<missions::Task>();
  return config;
}

int64_t Config::getTotalNum(int cottageLevel) const {
  const auto found = configNum.find(cottageLevel);
  return found == configNum.end() ? 0 : found->second;
}

std::string Config::getTalent(int64_t value, TalentBy mode) const {
  // The first match wins, so of two talents with the same initial learning the earlier row gives
  // the name.
  const auto found = std::ranges::find_if(talentConfig, [&](const Talent& talent) {
    return (mode == TalentBy::id ? talent.id : talent.initial) == value;
  });
  return found == talentConfig.end() ? "无" : found->name;
}

std::string Config::getEvaluaName(int64_t prestige) const {
  const Evaluation* best = nullptr;
  // The rows need no order. With needs of 0, 100 and 100, a prestige of 150 ends on the third row,
  // as >= lets a later equal one replace the best so far.
  for (const Evaluation& row : evaluateAward)
    if (row.need <= prestige && (!best || row.need >= best->need)) best = &row;
  return best ? best->name : "默默无闻";
}

int Config::identityOf(int64_t learning) const {
  int identity = 0;
  // Takes the highest ID among the rows reached, whatever their order: with identities 1, 2 and 3
  // at 0, 100 and 300, a learning of 150 gives 2.
  for (const IdentityRow& row : extraAddConfig)
    if (row.learning <= learning) identity = std::max(identity, row.identityID);
  return identity;
}

int64_t Config::bonusOf(int identityID) const {
  const auto found = tAddScore.find(identityID);
  return found == tAddScore.end() ? 0 : found->second;
}

const TeacherLevel* Config::teacherLevel(int level) const {
  // The pointer leads into teacherHouse, so it must not be kept across a new mapAnswers, which
  // replaces the whole configuration.
  return level >= 1 && level <= static_cast<int>(teacherHouse.size()) ? &teacherHouse[level - 1] : nullptr;
}

RuleTexts academyRules(const Config& config) {
  const BaseSettings& base = config.baseConfig;
  // The level caps in the texts are row counts, so adding a row raises the cap shown.
  const auto teacherLevels = static_cast<int64_t>(config.teacherHouse.size());
  const auto cottageLevels = static_cast<int64_t>(config.cottage.size());
  using stringUtil::format;
  // Placeholders go by number, not by position: the lines on regained charges show {2} before {1},
  // yet pass the period first and the cap second.
  return {
      {"1.", "通过管理应天书院，处理随机事件，提升书院名誉"},
      {"2.", "每次活动结束后，清除剩余行动力"},
      {"3.", "活动结束时根据名誉值排名领取排名奖励，活动中达成对应的评价可领取评价奖励"},
      {"4.", "应天书院的每次操作都将消耗行动力，通过完成活跃任务和使用道具可获得行动力"},
      {"5.", format("应天书院中的学生的学识等同于书院名誉值，初始学生的学识为{1}~{2}", config.initMinKonw,
                    config.initMaxKnow)},
      {"6.", "学生根据学识获得对应身份，身份将提供额外名誉值"},
      {"7.", format("书院中每{1}分钟获得1次随机事件次数，处理事件的结果，可能导致获得收益或造成损失",
                    minutes(base.eventPeriod))},
      {"8.教官宅功能：", ""},
      {indent, "1.每升1级提升学生开课和出游的效果"},
      {indent, "2.升级教官宅需要消耗1点行动力"},
      {indent, format("3.教官宅等级上限为{1}级", teacherLevels)},
      {"9.庐舍：", ""},
      {indent, "1.每升1级可增加学生数量"},
      {indent, "2.升级庐舍需要消耗1点行动力"},
      {indent, format("3.庐舍等级上限为{1}级", cottageLevels)},
      {"10.状元门：", ""},
      {indent,
       format("1.可以选择{1}名学生出游，根据教官宅效果，{1}名学生获得随机学识", base.studentsPerOuting)},
      {indent, "2.每次出游需要消耗1点行动力，消耗1次出游次数"},
      {indent, format("3.出游次数上限{2}次，每{1}分钟恢复1次", minutes(base.outingPeriod), base.outingCap)},
      {"11.前讲堂：", ""},
      {indent, "1.可以进行开课，根据教官宅效果,所有学生获得随机学识"},
      {indent, "2.每次开课需要消耗1点行动力，消耗1次开课次数"},
      {indent, format("3.开课次数上限{2}次，每{1}分钟恢复1次", minutes(base.classPeriod), base.classCap)},
  };
}

}  // namespace yingtianAc
