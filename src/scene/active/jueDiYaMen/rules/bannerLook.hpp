#pragma once

#include <string>

#include "scene/active/jueDiYaMen/rules/rules.hpp"

// What the elimination banner says in each phase. Pure.
namespace jueDiYaMen {

struct BannerLook {
  std::string status;  // markup; empty for no status line
  std::string label;   // before the seconds
  bool showsSeconds = true;
  bool isRaised = false;  // the count alone, in the middle of the banner
};

// `isToday`: the elimination falls on the server's present day, which writes its hour alone.
BannerLook bannerLook(const WeedTime& weed, bool isToday);

}  // namespace jueDiYaMen
