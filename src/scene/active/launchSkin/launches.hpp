#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gamelib/navigation/activityTime.hpp"
#include "model/award.hpp"
#include "model/book.hpp"

namespace launchSkin {

// One skin of a launch, as the server lists it.
struct LaunchSkin {
  int skinID = 0;
  int64_t gotoCode = 0;  // 0: nowhere to get it
  int64_t targetID = 0;  // handed to the target page
  int64_t start = 0, end = 0;
  int64_t count = 0;         // fills the way-to-get template; 0 or less takes the plain text
  bool isAnnounced = false;  // shown without dates

  static LaunchSkin from(const Value& row);
};

// Open from `iStart` through `iEnd`, both included.
struct Launch {
  int activeID = 0;
  ActivityTime time;
  std::string title;
  int themeID = 0;
  std::vector<LaunchSkin> skins;

  static Launch from(const Value& row);
};

// The latest start among the sales running now, both ends excluded; 0 when none runs.
int64_t isNewOpen(const std::vector<LaunchSkin>& skins, int64_t now);

// Sales still to end by start then end, then the announced ones, then the ended ones.
std::vector<LaunchSkin> sortTime(const std::vector<LaunchSkin>& skins, int64_t now);

enum class SaleMark { none, running, ended };
SaleMark saleMark(const LaunchSkin& skin, int64_t now);
// The go button needs a running sale and a place to go.
bool canGo(const LaunchSkin& skin, int64_t now);

// Of a servant's skin: the first of its books that reaches the highest star; none for a skin of no books.
std::optional<BookConfig> bestBook(const Awards& effect);
// "解锁5星智力书籍", or "" for a skin of no books.
std::string servantEffectText(const Awards& effect);

// How to get the skin, from the row of `noticeGoto` that its code names.
std::string getStr(const LaunchSkin& skin, const Value& noticeGoto);

}  // namespace launchSkin
