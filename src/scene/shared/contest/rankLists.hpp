#pragma once

#include "scene/shared/contest/contestModel.hpp"

// The full lists of a contest. Each opens inside `group` and shows what the model holds at that moment.
namespace contest {

struct AreaListOptions {
  std::shared_ptr<ContestModel> model;
  int activeType = 0;
  std::vector<AreaScore> scoreList;  // in the order to show
  Node group;
};

// A line opens that server's players.
Node allAreaRank(const AreaListOptions& options);
// The servers of an alliance contest.
Node newAllAreaRank(const AreaListOptions& options);
// After `reqMultiDetailRank`.
Node areaDetailRank(ContestModel& model, Node group);
// After `reqGetAlliRankList`.
Node newAlliRank(std::shared_ptr<ContestModel> model, int activeType, Node group);
// After `reqGatAlliDetail`.
Node alliDetail(const ContestModel& model, int activeType, const std::string& alliName, Node group);
// After `reqRankList`.
Node createRankView(const ContestModel& model, int activeType, Node group);

}  // namespace contest
