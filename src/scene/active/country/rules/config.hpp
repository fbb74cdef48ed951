#pragma once

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "scene/active/country/rules/rows.hpp"
#include "util/mathlib.hpp"

namespace country {

constexpr int activeTypeNum = 501, activeTypeNum2 = 1;
constexpr int foundingProp = 788;
constexpr int memberCapKind = 4, firstServantKind = 5;
constexpr int edictKinds = 4;
inline constexpr const char* defaultFiefName = "大清帝国";
inline constexpr const char* defaultFiefCaption = "全服玩家默认领地";

struct TaskKind {
  Value format;  // {1, resource id} or {2, prop id}
  int64_t issueFloor = 0;
  std::vector<int64_t> progress;

  static TaskKind from(const Value& row) {
    return {row["tFormat"], row["issueFloor"].integer(), row["tProgress"].integers()};
  }
};

// The fief tables of the configuration store, read once.
struct Config {
  Value base = Value::list();     // `countryBaseConfig`, by position
  Value welfare = Value::list();  // `countryConfig`, rows by kind
  std::vector<PostRow> posts;
  std::map<int, TaskKind> tasks;
  std::map<int, int> servantKinds;  // welfare kind -> servant id
  std::string declarationTxt = "赶快交钱";
  int64_t nameLen = 4, passwordLen = 6, manifestoLen = 40;
  std::string commonerName = "平民";

  static Config load();
  static Config from(const Value& base, const Value& welfare, const Value& posts, const Value& tasks);

  int64_t at(int position) const { return base[position].integer(); }
  // The settings given in hours may hold a fraction: 0.5 is half an hour.
  double hoursAt(int position) const { return base[position].number(); }
  int64_t secondsOfHours(int position) const {
    return mathlib::wholeOf(std::round(hoursAt(position) * 3600));
  }
  int64_t maxIssues() const { return at(10); }
  double hoursPerIssue() const { return hoursAt(11); }
  int64_t postNameLen() const { return base[16].integer(8); }
  const Value& levelsOf(int kind) const { return welfare[kind]["tWelfareConsume"]; }
  bool isServantKind(int kind) const { return servantKinds.contains(kind); }
};

}  // namespace country
