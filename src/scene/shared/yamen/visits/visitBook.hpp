#pragma once

#include <optional>

#include "model/rank.hpp"
#include "scene/shared/yamen/records.hpp"
#include "util/fn.hpp"

// What the visits dialog and the number search ask of an activity, beside the bound yamen model.
namespace yamen {

// A player found by number.
struct SearchTarget {
  std::string name;
  int honorID = 0, figureID = 0, officeLv = 0;
  int64_t power = 0;
  int servantCount = 0;
  int64_t score = 0;  // in the alliance contest, the score gained
  Rank place;
  int64_t areaType = 0;
  int fashionID = 0;
  std::string allianceName;
};

// A player searched before, newest first.
struct RecentTarget {
  int64_t userID = 0;
  std::string name;
  std::optional<int64_t> areaType;
};

enum class SearchMode { chase = 1, protect = 2 };

class VisitBook {
 public:
  virtual ~VisitBook() = default;

  // Latest first.
  virtual const std::vector<DefendRow>& getDefendListTimes() = 0;
  virtual const std::vector<EnemyRow>& getEnemyListTimes() = 0;
  virtual std::string getVisitTime(int64_t time) const = 0;
  // Alliance lines in the rows and on the card.
  virtual bool isAllianceYamen() const = 0;

  // The servers that a chase may search, ascending; the first is the one searched by default.
  virtual std::vector<int64_t> areaList() const = 0;
  virtual bool showsServerPicker() const = 0;
  virtual void reqEnemy(int64_t goalUserID, int64_t goalAreaType, SearchMode mode, Callback done) = 0;
  // The player that the last search found.
  virtual std::optional<SearchTarget> chaseInfo() const = 0;
  virtual std::vector<RecentTarget> getStorageDataNumber(SearchMode mode) = 0;
  virtual void savaStorageDataNumber(const RecentTarget& target, SearchMode mode) = 0;
};

}  // namespace yamen
