#pragma once

#include "gamelib/navigation/viewModel.hpp"
#include "model/award.hpp"

namespace flashSale {

struct FlashPack {
  int64_t start = 0, end = 0, stock = 0;
  std::string title;
  int64_t gold = 0;
  Awards contents;

  static FlashPack from(const Value& row);
};

// The sale has no server side yet: nothing is sent, the packs are built in, and it is never open.
class LimitSecondsKillViewModel : public ViewModel {
 public:
  void reqEnter(const SceneParams&, Reply enter) override;
  // Whatever the entry brings, the packs are the built-in ones.
  void mapEntered(const Value& reply) override;

  bool checkLimitSecondsKillRebateOpen() const;
  // The sale's first and last day, without their year.
  std::string getDateStr() const;
  // Packs count from 1.
  bool getIsBuy(int index) const { return buyConfig_[index] == 1; }
  void reqBuyAward(int index, Callback done);

  std::vector<FlashPack> giftBagConfig;

 private:
  int64_t firstDay_ = 0, lastDay_ = 0;
  Value buyConfig_;
};

}  // namespace flashSale
