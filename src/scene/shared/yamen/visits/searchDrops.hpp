#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/display/node.hpp"

// The two drop-downs of a player search: the servers to search on, and the searches made before.
namespace searchDrops {

struct ServerList {
  double rowHeight = 50;
  size_t shownRows = 6;     // beyond them the list keeps this height and scrolls
  double fullHeight = 325;  // that height
};

// Fills `holder` with one choice a server; a choice hides the holder and names the server.
void buildServers(Node holder, const std::vector<int64_t>& areas, const ServerList& look,
                  Fn<void(int64_t)> onPick);

struct SavedSearch {
  int64_t userID = 0;
  std::string name;
  std::optional<int64_t> areaType;
};

struct SavedList {
  double width = 0, rowHeight = 80;
  Fn<double(size_t entries)> height;  // of the whole drop-down
  std::string numberText = "(编号：{1})";
  std::string rowBuilder = "createHistoryRow";  // "createStackedHistoryRow" puts the number under the name
};

// Fills `holder` with the saved searches, newest first; a choice hides the holder.
void buildSaved(Node holder, const std::vector<SavedSearch>& saved, const SavedList& look,
                Fn<void(const SavedSearch&)> onPick);

}  // namespace searchDrops
