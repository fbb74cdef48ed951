#pragma once

#include <optional>

#include "scene/shared/yamen/records.hpp"
#include "util/fn.hpp"

// What the visits dialog and the number search ask of an activity, beside the bound yamen model.
namespace yamen {

enum class SearchMode { chase = 1, protect = 2 };

// How a contest words the visits dialog; the cross-server yamen's by default.
struct VisitWording {
  bool hasProtect = true;   // while the switch allows it
  bool isByNumber = false;  // names with the player number alone, and enemies by alliance and score
  std::string defenceNote;  // under the defence messages
  std::string chaseNote;    // over the chase search
  const char* gainKey = "createVisit_1";
  const char* lossKey = "createVisit_2";
};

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
  // Newest first.
  virtual std::vector<RecentTarget> getStorageDataNumber(SearchMode mode) = 0;
  virtual void savaStorageDataNumber(const RecentTarget& target, SearchMode mode) = 0;

  // Where a contest has rules of its own: a refusal's text, empty to go on.
  virtual std::string refusesSearch(int64_t /*goalUserID*/) const { return {}; }
  virtual std::string refusesChase() const { return {}; }
  virtual bool canRevenge(const EnemyRow& /*row*/) const { return true; }
  virtual VisitWording wording() const { return {}; }
};

}  // namespace yamen
