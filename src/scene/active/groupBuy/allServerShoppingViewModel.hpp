#pragma once

#include "gamelib/purchase/giftPack.hpp"
#include "scene/shared/packs/crossSaleModel.hpp"

namespace groupBuy {

struct Tier {
  int64_t threshold = 0;  // of buyers; also the tier's key
  Awards awards;

  static Tier from(const Value& row) { return {row[1].integer(), Award::listFrom(row[2])}; }
};

// What a change touches, for the parts of the screen that redraw alone.
enum class Topic {
  joined,  // the answers fetched anew after a purchase: the count, the chests and the lower part
  claims,  // the chests
};

// What the count-down line counts to: the end of play, the preview's line too, then the end of claiming,
// through the settlement; nothing once claiming is over.
enum class Countdown { play, claiming, over };

class AllServerShoppingViewModel : public packs::CrossSaleModel {
 public:
  static constexpr int tierCount = 6;

  AllServerShoppingViewModel();
  void mapAnswers(const Value& reply, const Value& config) override;

  NoticeGoto getIsNoticeGoto(int) const override { return getIsOpen(); }
  Countdown countdownAt(int64_t now) const;
  bool isGetAward(int64_t threshold) const;
  // The tier of a chest, counted from 1; none past the last.
  const Tier* tierAt(int number) const;
  // A chest is earned once the player has joined and the buyers reach it, and opened once claimed too. The
  // chests show the purchase only with the answers fetched after it, as the count and the bar do.
  bool isEarned(const Tier& tier) const;
  bool isOpened(const Tier& tier) const;
  // An earned chest that waits for its claim.
  bool isLit(const Tier& tier) const;
  // The first unclaimed tier, counted from 1; 1 when all are claimed.
  int getToY() const;
  // How far the buyers have come, in tiers: 2.5 is half-way from the second to the third.
  double progress() const;
  int purchasesLeft() const;
  // The order is verified: the player has joined, whatever the shared service has heard of it yet.
  void join();
  // The answers anew, for the buyers that the purchase added.
  void reqRejoin();
  // The tier counts as claimed only once its stamp has landed, with `markClaimed`.
  void reqAward(int64_t level, Fn<void(const Awards&)> done);
  void markClaimed(int64_t level);

  int64_t joinNums = 0;
  bool isBuyGift = false;
  std::vector<int64_t> tGetAward;
  GiftPack tGiftConfig;
  std::vector<Tier> tiers;  // at most `tierCount`

 private:
  bool hasJoined_ = false;
  bool hasAnsweredJoined_ = false;  // `isBuyGift` as the last answers left it
};

}  // namespace groupBuy
