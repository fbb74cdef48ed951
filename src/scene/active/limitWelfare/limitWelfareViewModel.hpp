#pragma once

#include "gamelib/navigation/viewModel.hpp"
#include "scene/active/limitWelfare/offers.hpp"

namespace limitWelfare {

// What a change touches, for the parts of the screen that redraw alone.
enum class Topic {
  goldPurchases,  // whether a free pack is left to take
};

class LimitWelfareViewModel : public ViewModel {
 public:
  void reqEnter(const SceneParams&, Reply enter) override;
  bool getIsOpen(int which = 0) const override;
  NoticeGoto getIsNoticeGoto(int tab) const override;

  // Into the player record too; then the offers as they stand.
  void mapEntered(const Value& reply) override;
  // Of the weekly or the monthly tab: a reset, a free pack or a new offer. A reset counts once.
  bool takeNews(Tab tab) const;
  void reqBuyUseGold(const Offer& offer, Callback done);

  Offers offers;

 private:
  struct Period {
    int64_t timeReset = 0;
    bool hasFreePack = false;
  };

  Period week_, month_;
};

}  // namespace limitWelfare
