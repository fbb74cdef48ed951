/*
 * Shows the reward view in the dress of a ranking prize, with a congratulation line built from the
 * rank, and holds a player flag for that pop-up.
 */
#include "gamelib/awards/rankRewardView.hpp"

#include "gamelib/dialogs/heldFlag.hpp"

// The rank is inserted as text: "3" gives "恭喜大人夺得排行第3名", and "10000+" works as well. The
// parentheses are needed, since + binds more tightly than the conditional.
std::string gUI::rankRewardLine(const std::string& rank, bool isServerRank) {
  return (isServerRank ? "恭喜大人所在区服获得第" : "恭喜大人夺得排行第") + rank + "名";
}

Popup gUI::showRankRewardView(const Awards& awards, const RankRewardOptions& options) {
  const Popup popup = showRewardView(awards, {.sCongra = rankRewardLine(options.rank, options.isServerRank),
                                              .congraColor = Color::hex(0xFFFCB2),
                                              .congraSize = 26,
                                              .title = "assets/image/title/title50.png",
                                              .banner = "assets/image/box/box18.png",
                                              .rise = 150,
                                              .maskAlpha = 0.7,
                                              .hasDetailTaps = options.hasDetailTaps,
                                              .parent = options.parent,
                                              .backIndex = options.backIndex,
                                              .onClose = options.onClose});
  // Comes after the view is opened, because the flag is held on behalf of that pop-up.
  holdFlag(popup, PlayerFlag::isPlay, false);
  return popup;
}
