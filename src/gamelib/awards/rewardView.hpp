#pragma once

#include <optional>
#include <string>

#include "gamelib/dialogs/popup.hpp"
#include "model/award.hpp"

namespace gUI {

struct RewardViewOptions {
  enum class Height {
    extraRows,  // 320, and 150 for each row past the first
    allRows,    // 300 and 150 a row, at least 500
  };

  std::string sCongra = "恭喜大人获得以下道具";
  std::optional<Color> congraColor;
  double congraSize = 24;
  std::string title = "assets/image/tip/tip130.png";
  std::string banner;  // behind the line, when there is one
  std::string frame = "assets/image/image9/image100.png";
  Height height = Height::extraRows;
  double rise = 50;       // above the centre
  double narrowGap = 50;  // between the icons of a single row, which is centred
  double maskAlpha = 0.5;
  bool hasDetailTaps = false;
  bool holdsSound = false;  // the fanfare lasts until the view closes, not only its length
  Node parent;
  int backIndex = backIndex::next;
  Callback onClose;
};
// Awards just gained, four to a row under a banner; four or fewer are centred. A tap anywhere closes it.
Popup showRewardView(const Awards& awards, const RewardViewOptions& options = {});
// Of the frame, for that many awards.
double rewardViewHeight(size_t awards, RewardViewOptions::Height rule);

}  // namespace gUI
