/*
 * Claims a rank reward and shows the result: the request's reply refreshes the screen, a stamp is
 * struck, and a congratulation follows it.
 */
#include "gamelib/awards/awardBox.hpp"
#include "gamelib/awards/rankRewardView.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "scene/shared/boss/rankParts.hpp"
#include "scene/shared/claimStamp/claimStamp.hpp"
#include "tools/gMusic.hpp"
#include "util/stringUtil.hpp"

namespace boss {

void claimAndStamp(const ClaimOptions& options) {
  gMusic::playEffect("button");
  // The reply comes after this function may have returned, so the callback holds its own copy of
  // the options.
  options.model->reqClaim(options.kind, options.screen.whileAlive([options](const Awards& awards) {
    gMusic::playEffect("up_bgm");
    options.rebuildStrip();
    options.afterClaim();
    const Image stamp = options.stampHolder.add(newImage("assets/image/tip/tip22.png")).at(options.stampAt);
    // Stays hidden until `strike` takes it over.
    stamp.hide();
    // The rank is read once the reply is in and passed on with the awards, so the congratulation
    // has both at hand.
    const Rank rank = options.model->ownRank(options.kind);
    claimStamp::strike(options.screen, stamp,
                       [screen = options.screen, awards, rank, pattern = options.congratulation,
                        congratulate = options.congratulate] {
                         // An event's own congratulation replaces the standard popup.
                         if (congratulate) return void(congratulate(screen, awards, rank));
                         showCongratulation(screen, awards, rank, pattern);
                       });
  }));
}

Popup showCongratulation(Node screen, const Awards& awards, const Rank& rank, const std::string& pattern) {
  // The rank's text fills the place left for it in `pattern`.
  const Popup popup = gNewUI::createGetAwardView(
      {.parent = screen, .tAward = awards, .text = stringUtil::format(pattern, rank.text())});
  holdFlag(popup, PlayerFlag::isPlay, false);
  return popup;
}

Popup showFramedCongratulation(Node screen, const Awards& awards, const Rank& rank) {
  return gUI::showRankRewardView(awards, {.rank = rank.text("0"), .parent = screen, .hasDetailTaps = true});
}

}  // namespace boss
