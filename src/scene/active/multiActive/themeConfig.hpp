#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/award.hpp"

namespace multiActive {

// Cross-server themes have ids in this open range.
constexpr bool isCrossServerID(int activeID) { return activeID > 1000 && activeID < 1500; }
constexpr int localTimes = 8, crossServerTimes = 9;

// What a use plays: a rain of the item's light, the light popping in and shrinking away, or rising away.
enum class UseAnimation { rain = 1, shrink = 2, rise = 3 };

struct ThemeRow {
  int activeID = 0;
  std::string activityUrl;
  int64_t activityVer = 0;
  std::vector<std::string> noticeTxt;  // [0] notice, [1] score, [3] closing banner
  int64_t maxBlood = 0;
  std::vector<int> timeState;  // the hours of the rows
  std::string buttionTxt;
  UseAnimation animation = UseAnimation::rain;
  Value rewardID;

  static ThemeRow from(const Value& row);
  std::string notice(size_t index) const { return index < noticeTxt.size() ? noticeTxt[index] : ""; }
};

struct ItemRow {
  int propID = 0;
  int64_t maxNum = 0;  // 0: no limit
  int64_t integral = 0;

  static ItemRow from(const Value& row);
};

struct ExchangeRow {
  int exchangeID = 0;
  Award exchangeFormat;
  int64_t limitTimes = 0;
  int64_t integral = 0;

  static ExchangeRow from(const Value& row);
};

// Bought with gold or silver, claimed at a recharge total, or a way to a page that sells the item; any other
// number is a place that `gotoOther` opens.
enum class PackType { gold = 1, recharge = 2, silver = 3, goShop = 4, goRecharge = 5 };

struct PackRow {
  int packID = 0;
  std::string name;
  Awards rewardFormat;
  int64_t limitTimes = -1;  // per day; -1 for none
  int64_t price = 0;
  PackType packType{};

  static PackRow from(const Value& row);
  bool isBought() const { return packType == PackType::gold || packType == PackType::silver; }
};

// Both ends of the range count. Alliance tiers hold one list for position 1 and one for the others.
struct Tier {
  int64_t min = 0, max = 0;
  Awards personal;
  std::array<Awards, 2> slots;

  bool holds(int64_t rank) const { return min <= rank && rank <= max; }
};

std::vector<Tier> personalTiers(const Value& rankDetail);
// Local alliance tiers: `rewardFormat` is the pair of slots, each a one-element list around its awards.
std::vector<Tier> pairedTiers(const Value& rankDetail);
// Cross-server alliance tiers: one row per position, merged by range in the order ranges first appear.
std::vector<Tier> mergedTiers(const Value& rankDetail);

// One table set: local themes read the first names, cross-server ones the second.
struct Tables {
  const char* themes;
  const char* items;
  const char* exchange;
  const char* packs;
  bool isKeyedByGroup;  // exchange and packs by `areaID` in place of the activity id

  static const Tables& of(bool isCrossServer);
};

std::optional<ThemeRow> themeRow(int activeID, bool isCrossServer);
std::vector<ItemRow> itemRows(int activeID, bool isCrossServer);
std::vector<ExchangeRow> exchangeRows(int activeID, int64_t areaID, bool isCrossServer);
std::vector<PackRow> packRows(int activeID, int64_t areaID, bool isCrossServer);

}  // namespace multiActive
