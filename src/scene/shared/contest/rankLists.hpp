#pragma once

#include "scene/shared/contest/contestModel.hpp"

// The full lists of a contest. Each opens inside `group` and shows what the bound model holds at that moment.
namespace multiUI {

struct AreaListOptions {
  int activeType = 0;
  std::vector<AreaScore> scoreList;  // in the order to show
  Node group;
};

// A line opens that server's players.
Node allAreaRank(const AreaListOptions& options);
// The servers of an alliance contest.
Node newAllAreaRank(const AreaListOptions& options);
// After `reqMultiDetailRank`.
Node areaDetailRank(Node group);
// After `reqGetAlliRankList`.
Node newAlliRank(int activeType, Node group);
// After `reqGatAlliDetail`.
Node alliDetail(int activeType, const std::string& alliName, Node group);
// After `reqRankList`.
Node createRankView(int activeType, Node group);

}  // namespace multiUI
