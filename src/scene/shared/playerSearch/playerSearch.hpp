#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gamelib/portraits/playerFigure.hpp"

// Looking a player up by server and player number, and the figure of the one found.
namespace playerSearch {

// A whole number from 1 and below the player-number bound; none for anything else, "12.5" and "0" included.
std::optional<int64_t> playerNumber(std::string_view text);

// A player looked up before, offered again under the number field.
struct Recent {
  int64_t area = 0, userID = 0;
  std::string name;
};

struct BarOptions {
  std::vector<int64_t> areas;  // to choose from
  int64_t area = 0;            // chosen first
  bool hasAreas = true;        // without, the number field takes the place of the server picker
  double areaRowHeight = 50;
  double areaListHeight = 0;    // the most the server list shrinks to fit; 0 keeps the layout's
  size_t areaListFullFrom = 0;  // from so many servers on the list is that high whatever they fill
  bool slidesAreas = false;     // the list drops in and out, fading, instead of popping
  std::string searchLabel = "玩家查询";
  std::string holder = "请输入玩家编号";
  std::string emptyText = "玩家编号不能为空！";
  std::string wrongText = "请输入正确的玩家编号！";
  Callback onQuery;  // each tap of "查询", before the number is checked
  Fn<void(int64_t area, int64_t userID)> onSearch;
};

class SearchBar : public Handle<SearchBar> {
 public:
  // Newest first; none hides their drop-down.
  void setRecent(const std::vector<Recent>& recent) const;
  // For a tap beside the bar.
  void closeDropDowns() const;
};

// "区服：" with a drop-down of the servers, the number field and "查询"; centred on its origin.
SearchBar createSearchBar(const BarOptions& options);

// The found player's whole figure in a 668 x 750 window, with the worn title or the office stamp over it.
Node createFoundFigure(const PlayerLook& look);

}  // namespace playerSearch
