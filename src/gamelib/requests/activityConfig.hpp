#pragma once

#include <optional>

#include "gamelib/net/gNet.hpp"

// An activity's configuration: from the device while its version is the one that the entry answer names.
namespace gReq {

struct ConfigQuery {
  Value verNo;
  int rankType = 0;  // the big type
  std::optional<int> smallType;
  int64_t areaID = 0;  // of a cross-server activity
};

void reqConfigGC(const ConfigQuery& query, gNet::Handler listener);
void reqConfigLocal(const ConfigQuery& query, gNet::Handler listener);

}  // namespace gReq
