#pragma once

#include "gamelib/purchase/giftPack.hpp"
#include "scene/shared/packs/crossSaleModel.hpp"

namespace luckyBuy {

struct Buyer {
  std::string nickName;
  int64_t area = 0;

  static Buyer from(const Value& row) { return {row[1].text(), row[2].integer()}; }
  bool isPlayer() const;
};

enum class DrawState { notDrawn = 0, lost = 1, won = 2, claimed = 3 };

struct Round {
  int id = 0;
  int64_t participants = 0;
  bool isBought = false;
  DrawState drawState = DrawState::notDrawn;
  std::vector<Buyer> winners;  // the player first

  static Round from(const Value& row);
};

struct PrizeCount {
  int64_t prizes = 0;
  int64_t threshold = 0;  // participants beyond it add the next prizes

  bool operator==(const PrizeCount&) const = default;
};

struct RoundConfig {
  int id = 0;
  int64_t start = 0, end = 0;  // it runs while start < now <= end
  Awards grandPrize;
  int giftID = 0;
  int64_t basePrizes = 0, threshold = 0, step = 0, extraPrizes = 0;

  static RoundConfig from(const Value& row);
  PrizeCount getAwardNum(int64_t participants) const;
};

// What a change touches, for the parts of the screen that redraw alone.
enum class Topic {
  draws,      // the answers fetched anew once a round's draw time has passed
  prizes,     // a prize claimed
  purchases,  // a round's pack bought
};

class LuckyBuyViewModel : public packs::CrossSaleModel {
 public:
  LuckyBuyViewModel();
  void mapAnswers(const Value& reply, const Value& config) override;

  NoticeGoto getIsNoticeGoto(int) const override;
  // Between two rounds it is the one that has just ended.
  int getCurRound() const;
  // Null, or nothing, for an unknown id. Good until the next refresh.
  Round* round(int roundID);
  const RoundConfig* config(int roundID) const;
  std::optional<GiftPack> packOf(const RoundConfig& config) const;
  int64_t drawTime(const RoundConfig& config) const;

  // The order is verified: the round counts the player before its service answers anew.
  void markBought(int roundID);
  void reqDraw(Callback done);
  void reqGetAward(int roundID, Fn<void(const Awards&)> done);
  // Keeps, for the entry's dot, the draws to come and the prizes that wait.
  void saveRedData();
  bool hasPrizeWaiting(int roundID) const;

  std::vector<Round> roundInfo;
  std::vector<Buyer> tNotice;
  std::vector<RoundConfig> tConfig;
};

}  // namespace luckyBuy
