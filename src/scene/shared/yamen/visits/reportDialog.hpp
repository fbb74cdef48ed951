#pragma once

#include <optional>

#include "gamelib/dialogs/backKey.hpp"
#include "scene/shared/yamen/court.hpp"

// The servant's report: before a visit it asks leave to go, after one it tells how it went.
namespace yamen {

// What the servant asks leave for before a visit.
enum class ReportAsk { arrest, sendServant };
// The hall he stands in.
enum class ReportHall { yamen, lastStand };

struct SelectOptions {
  int index = 0;  // the reporting servant
  bool isFightEnd = false;
  std::optional<int64_t> enemyAreaType;  // puts the server's label before the enemy's name
  Callback btnListener1;                 // "1.准奏" before a visit
  Callback btnListener2;                 // the one answer after a visit
  ReportAsk txtType = ReportAsk::arrest;
  ReportHall imgBgType = ReportHall::yamen;
  double txtWidth = 650;
  int curSceneLv2 = backIndex::next;  // the dialog's back-key index
};

// In the court's group.
Node createSelect(const Court& court, const SelectOptions& options);

}  // namespace yamen
