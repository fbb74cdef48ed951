#pragma once

#include <map>

#include "model/award.hpp"
#include "scene/shared/boss/shopModel.hpp"

// The dig's tables, as the server configures them.
namespace areaImperial {

// The player value of the power charm, the first award of shop row 1.
constexpr int charmValueID = 23, charmBuyID = 1, restorePropID = 71;

// A guardian (`maxBlood` above 0) or a chest.
struct Content {
  std::string npcName;
  int64_t maxBlood = 0, struckScore = 0;
  Awards struckAward;
  int userProp = 0;  // a chest's key

  bool isGuardian() const { return maxBlood > 0; }
};

struct Tables {
  std::map<int, Content> contents;
  std::vector<boss::PackRow> shop;  // in the table's order
  std::vector<boss::ExchangeRow> exchange;

  static Tables read();
  // An empty chest for an id that the table lacks.
  const Content& content(int id) const;
};

const Tables& tables();

}  // namespace areaImperial
