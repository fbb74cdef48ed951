#pragma once

#include <map>
#include <string>
#include <vector>

#include "gamelib/dialogs/rules.hpp"
#include "model/award.hpp"
#include "scene/shared/missions/missionBook.hpp"

// The academy's configuration, as the versioned activity configuration gives it.
namespace yingtianAc {

constexpr int activeType1 = 1, activeType2 = 16;

struct RankTier {
  int first = 0, last = 0;
  Awards awards;

  static RankTier from(const Value& row) { return {row[1].asInt(), row[2].asInt(), Award::listFrom(row[3])}; }
};

// An evaluation: its name, and the award that reaching its prestige once unlocks.
struct Evaluation {
  int achieveID = 0;
  std::string name;
  int64_t need = 0;
  Awards awards;

  static Evaluation from(const Value& row) {
    return {row[1].asInt(), row[2].text(), row[3].integer(), Award::listFrom(row[4])};
  }
};

// 1 童生 up to 7 状元.
struct IdentityRow {
  int identityID = 0;
  int64_t learning = 0, bonus = 0;

  static IdentityRow from(const Value& row) { return {row[1].asInt(), row[2].integer(), row[3].integer()}; }
};

// The learning that one student may gain at an instructor-house level.
struct TeacherLevel {
  int64_t classMin = 0, classMax = 0, outingMin = 0, outingMax = 0;

  static TeacherLevel from(const Value& row) {
    return {row[2].integer(), row[3].integer(), row[4].integer(), row[5].integer()};
  }
};

struct CottageLevel {
  int level = 0;
  int64_t added = 0;  // students

  static CottageLevel from(const Value& row) { return {row[1].asInt(), row[2].integer()}; }
};

struct Talent {
  int id = 0;
  std::string name;
  int64_t initial = 0;  // learning

  static Talent from(const Value& row) { return {row[1].asInt(), row[2].text(), row[3].integer()}; }
};

// The settings list `base`.
struct BaseSettings {
  int64_t actionShown = 0;  // after the slash of the picker's action-point line
  int64_t eventCap = 0, eventPeriod = 0, classCap = 0, classPeriod = 0, outingCap = 0, outingPeriod = 0;
  int64_t studentsPerOuting = 0;

  static BaseSettings from(const Value& base);
};

enum class TalentBy { id = 1, initialLearning = 2 };

struct Config {
  Value verNo;
  std::vector<RankTier> personAward;
  std::vector<Evaluation> evaluateAward;
  std::vector<IdentityRow> extraAddConfig;
  std::map<int, int64_t> tAddScore;  // identity to its prestige bonus
  BaseSettings baseConfig;
  std::vector<TeacherLevel> teacherHouse;  // level n at n - 1
  std::vector<CottageLevel> cottage;
  std::map<int, int64_t> configNum;  // cottage level to student capacity
  std::map<int, std::string> trialNpc;
  std::vector<Talent> talentConfig;
  int64_t initMinKonw = 0, initMaxKnow = 0;
  std::vector<missions::Task> missionConfig;

  static Config from(const Value& record);

  // 0 for a level without a row.
  int64_t getTotalNum(int cottageLevel) const;
  std::string getTalent(int64_t value, TalentBy mode = TalentBy::id) const;
  // The latest of the highest thresholds reached; "默默无闻" below all.
  std::string getEvaluaName(int64_t prestige) const;
  // The highest identity whose learning is reached; 0 for none.
  int identityOf(int64_t learning) const;
  int64_t bonusOf(int identityID) const;
  // The last place that still earns a rank award; 0 without tiers.
  int lastRewardedPlace() const { return personAward.empty() ? 0 : personAward.back().last; }
  // Null past the last level.
  const TeacherLevel* teacherLevel(int level) const;
};

// The detailed rules, filled from the configuration.
RuleTexts academyRules(const Config& config);

}  // namespace yingtianAc
