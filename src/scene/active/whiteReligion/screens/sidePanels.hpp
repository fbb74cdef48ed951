#pragma once

#include "gamelib/dialogs/popup.hpp"
#include "scene/active/whiteReligion/screens/screens.hpp"
#include "scene/shared/boss/shopPanel.hpp"

namespace whiteReligion {

// The main view's exchange shop and rank pages; the pages ask for the award button's dot again as they
// close.
void showExchangeShop(const Screen& screen);
void showRankPages(const Screen& screen);
// The exchange of points alone, in the campaign's older box.
boss::ShopOptions exchangeShopOptions(Node root, std::shared_ptr<WhiteReligionViewModel> model);
// The servants' campaign bonuses and maluses.
void showBuffList(const Screen& screen);

struct RewardPopupOptions {
  Awards reward;
  std::string sCongra;
  Callback onComplete;  // once the popup has gone
};
// Awards just received, as the point screens show them.
Popup showRewardPopup(const Screen& screen, const RewardPopupOptions& options);

}  // namespace whiteReligion
