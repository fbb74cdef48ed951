#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gamelib/portraits/playerFigure.hpp"

// Looking a player up by server and player number, and the figure of the one found.
namespace playerSearch {

// A whole number from 1 and below the player-number bound; none for anything else, "12.5" and "0" included.
std::optional<int64_t> playerNumber(std::string_view text);

struct BarOptions {
  std::vector<int64_t> areas;  // to choose from
  int64_t area = 0;            // chosen first
  std::string emptyText = "玩家编号不能为空！";
  std::string wrongText = "请输入正确的玩家编号！";
  Fn<void(int64_t area, int64_t userID)> onSearch;
};

// "区服：" with a drop-down of the servers, the number field and "查询"; centred on its origin.
Node createSearchBar(const BarOptions& options);

// The found player's whole figure in a 668 x 750 window, with the worn title or the office stamp over it.
Node createFoundFigure(const PlayerLook& look);

}  // namespace playerSearch
