#pragma once

#include "server/newAreaYamen/visits.hpp"

// What a yamen visit costs, in every contest that borrows the yamen's visits.
namespace server::yamen {

// A contest's refusals, in its own words.
struct VisitWords {
  const char* spent = "今日出使次数已用完";
  const char* cooling = "门客正在休整，请稍后再来";
  const char* noExtra = "暂不可额外出使";
  const char* servantSent = "该门客今日已出使";
  const char* unknownKind = "出使类型有误";
};

// Spends one of the day's arrests, an extra arrest once those are gone, or for a revenge, a challenge or a
// chase its ticket, each servant once a day; refuses a kind it does not know and whatever is spent or
// cooling.
void payForVisit(Call& call, Contest& contest, FightType type, int servantID, const VisitWords& words = {});

}  // namespace server::yamen
