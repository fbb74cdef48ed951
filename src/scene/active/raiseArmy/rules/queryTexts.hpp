#pragma once

#include <map>
#include <string>

#include "scene/active/raiseArmy/rules/rows.hpp"
#include "scene/active/raiseArmy/rules/rules.hpp"

// The lines of the query rows, the player detail and the battle reports, as markup.
namespace raiseArmy {

// The place, or "未进榜".
std::string rankWord(const Rank& rank);

// A recommended target: "{name}（{server}）" in the own server's colour or another's.
std::string targetName(const std::string& name, int64_t area, bool isOwnArea);
std::string targetRank(const Rank& rank, Reach reach);
std::string targetPower(int64_t power);

// The detail popup, whose own server's player shows no range.
struct DetailLines {
  std::string name, rank, power;
};
DetailLines detailLines(const QueryInfo& info, const std::string& number, bool isOwnArea, Reach reach);

// A defence message: what hit or missed, and what it cost.
struct DefenceLines {
  std::string up, down;
};
DefenceLines defenceLines(const DefendRow& row, const std::map<int, General>& generals,
                          const std::string& specialName);

std::string enemyRank(const Rank& rank, Reach reach);

}  // namespace raiseArmy
