#pragma once

#include "scene/shared/contest/contestModel.hpp"

namespace contest {

struct DetailsOptions {
  std::shared_ptr<ContestModel> model;
  int smallType = 0;
  int isPlayer = 2;  // 1 holds the voucher
  int areaRank = 0;  // 0: the own server is not listed
  Callback onClose;
  int64_t outNumber = noOutNumber;
  int64_t allianceID = 0;
};

// An empty group for the caller to insert; the dialog is built in it when the award list has arrived.
Node createActiveDetails(const DetailsOptions& options);

struct ResultOptions {
  std::shared_ptr<const ContestModel> model;  // whose own server faces the other; the player's without one
  int activeType = 2;
  std::vector<AreaScore> data;  // in rank order
  bool isEnd = false;
  bool isPlay = false;  // the sides slide in and collide
  ActivityTime tItemConfig;
};

// The board of two servers, in canvas places, for the caller to insert.
Node createResultAnimation(const ResultOptions& options);

}  // namespace contest
