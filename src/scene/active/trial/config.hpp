#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/award.hpp"
#include "model/rank.hpp"
#include "scene/shared/missions/missionBook.hpp"

namespace trial {

struct RankTier {
  int first = 0, last = 0;
  Awards awards;

  static RankTier from(const Value& row);
};

// An evaluation award, known by its reputation threshold, its grade.
struct GradeTier {
  int64_t grade = 0;
  Awards awards;

  static GradeTier from(const Value& row);
};

struct Band {
  int64_t threshold = 0;
  std::string label;

  static Band from(const Value& row) { return {row[1].integer(), row[2].text()}; }
};

struct Speaker {
  int id = 0;
  std::string name;

  static Speaker from(const Value& row) { return {row[1].asInt(), row[2].text()}; }
};

struct Config {
  Value verNo;
  std::vector<RankTier> reward;
  std::vector<GradeTier> personReward;  // ascending by grade
  int64_t secondsPerCharge = 10800, chargeCap = 5;
  std::vector<missions::Task> tasks;
  std::vector<Band> comment;  // ascending by threshold
  std::vector<Speaker> npc;

  static Config from(const Value& record);
  // The last place that earns a rank award; 0 without tiers.
  int lastRewardedPlace() const { return reward.empty() ? 0 : reward.back().last; }
};

// The evaluation that a reputation earns: the highest band it reaches, else the first.
std::string evaluationOf(const std::vector<Band>& bands, int64_t reputation);

}  // namespace trial
