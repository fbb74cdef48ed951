#pragma once

#include <set>

#include "gamelib/navigation/viewModel.hpp"
#include "scene/active/limitWelfare/offers.hpp"

namespace limitWelfare {

class LimitWelfareViewModel : public ViewModel {
 public:
  void reqEnter(const SceneParams&, Reply enter) override;
  bool getIsOpen(int which = 0) const override;
  NoticeGoto getIsNoticeGoto(int tab) const override;

  // Into the player record too; then the offers as they stand.
  void mapEntered(const Value& reply) override;
  // Of the weekly or the monthly tab: a reset, a free pack or a new offer. A reset counts once.
  bool takeNews(Tab tab) const;
  // Takes the news of both, which their tabs' dots show until they are opened.
  void takeTabNews();
  // Its news are read; from now on its dot shows whether a free pack is left in it.
  void openTab(Tab tab);
  bool hasDot(Tab tab) const;
  void reqBuyUseGold(const Offer& offer, Callback done);

  Offers offers;

 private:
  struct Period {
    int64_t timeReset = 0;
    bool hasFreePack = false;
  };

  Period week_, month_;
  std::set<Tab> withNews_, opened_;
};

}  // namespace limitWelfare
