#pragma once

#include "gamelib/purchase/giftPack.hpp"
#include "scene/shared/packs/crossSaleModel.hpp"

namespace groupBuy {

struct Tier {
  int64_t threshold = 0;  // of buyers; also the tier's key
  Awards awards;

  static Tier from(const Value& row) { return {row[1].integer(), Award::listFrom(row[2])}; }
};

class AllServerShoppingViewModel : public packs::CrossSaleModel {
 public:
  static constexpr int tierCount = 6;

  AllServerShoppingViewModel();
  void mapAnswers(const Value& reply, const Value& config) override;

  NoticeGoto getIsNoticeGoto(int) const override { return getIsOpen(); }
  bool isGetAward(int64_t threshold) const;
  // The first unclaimed tier, counted from 1; 1 when all are claimed.
  int getToY() const;
  // How far the buyers have come, in tiers: 2.5 is half-way from the second to the third.
  double progress() const;
  int purchasesLeft() const;
  // Leaves `tGetAward` to the screen, which adds the tier when its stamp has landed.
  void reqAward(int64_t level, Fn<void(const Awards&)> done);

  int64_t joinNums = 0;
  bool isBuyGift = false;
  std::vector<int64_t> tGetAward;
  GiftPack tGiftConfig;
  std::vector<Tier> tiers;  // at most `tierCount`
};

}  // namespace groupBuy
