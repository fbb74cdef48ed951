#pragma once

#include <string>

#include "gamelib/dialogs/popup.hpp"
#include "model/award.hpp"

struct AwardBoxOptions {
  Node parent;
  Awards tAward;
  std::string text = "恭喜大人成功领取奖励";
  std::string titlePath = "assets/newImage/common/title/cn_title16.png";
  Callback onComplete;
};

namespace gNewUI {

// Only shows the awards: the caller has applied them. A tap beside the list closes it.
Popup createGetAwardView(const AwardBoxOptions& options);

}  // namespace gNewUI
