#pragma once

#include <array>
#include <map>
#include <vector>

#include "server/newAreaYamen/visits.hpp"

// The coalition war as one player sees it: four groups of four servers, each group a coalition once it has
// taken a name, each server defending one city.
namespace server::unionClash {

constexpr const char* calendar = "unionClash";
constexpr int groups = 4, citiesPerGroup = 4, names = 6;
constexpr int64_t imperialHP = 900000, borderHP = 300000;

struct Place {
  int group = 0, city = 0;
};

struct Clash {
  int64_t iStart = 0;               // of the event this state belongs to
  std::array<int, groups> named{};  // the name (coalition id) each group took; 0 none yet
  std::array<std::array<int64_t, citiesPerGroup>, groups> hp{};
  int64_t output = 0, suffered = 0;
  std::map<int, bool> claimed;  // by rank type
  std::vector<Value> notices, defends, enemies, lamps;
  Value killInfo = Value::list();
  int64_t lastFoeArea = 0;  // of the running visit
  int lastFoePosition = 3;
};

// The asker's war, started afresh for each event.
Clash& clashOf(Call& call);
Place placeOf(int64_t area);
int64_t areaAt(Place place);
// The coalition id of a group; 0 until it is named.
int unionOf(const Clash& clash, int group);
int groupOf(const Clash& clash, int unionID);
int64_t& hpOf(Clash& clash, Place place);
// Who defends which office: a lord, a deputy or a member.
int positionOf(int64_t userID);
int64_t damageOf(int position, bool isChase);
Value configInfo();
Value bloodConfig();
Value unionInfo(const Clash& clash);
Value mappingRows(const Clash& clash);

}  // namespace server::unionClash
