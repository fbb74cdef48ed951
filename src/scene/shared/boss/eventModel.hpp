#pragma once

#include <array>
#include <string>

#include "gamelib/navigation/viewModel.hpp"
#include "scene/shared/boss/fightModel.hpp"
#include "scene/shared/boss/rankModel.hpp"
#include "scene/shared/boss/shopModel.hpp"

namespace boss {

// What tells one event of the family from another, to the part of its model that they share.
struct EventTable {
  int activeType = 0;
  std::string mainCode;   // the event's own entry, which only a participant sends
  std::string claimCode;  // a rank award's claim
  // The player is named by `userID`, not by the channel's `guid`.
  bool isByUserID = false;
  // The own entry says that the player joins.
  bool sendsCanJoin = false;
  // The fief welfare counts in a servant's power.
  bool hasFiefBonus = false;
  // A run without a start of play keeps the entry shut.
  bool needsPlayStart = false;
};

// The changes that the events' screens hear alike.
enum class EventTopic {
  awards,  // the own ranks and the rank button's dot
};

// The model of an event where the servers fight a shared enemy: its run and day's window, the entry's claims
// and voucher, the award tiers and claims, and the shop's and fights' counts. The event maps its own answers.
class EventModel : public ViewModel, public RankModel, public FightModel, public ShopModel {
 public:
  explicit EventModel(EventTable table);

  // From the start of play through the end of claiming.
  bool getIsOpen(int which = 0) const override;
  // The entry's answer, then for a participant the event's own entry.
  void reqEnter(const SceneParams& params, Reply enter) override;
  // The same two answers, as an opening without the requests brings them.
  void mapEntered(const Value& enterData) override;
  // The event's row of the entry: its claims and voucher; the area, the run and the award tiers.
  virtual void mapEntry(const Value& answer);
  virtual void mapMain(const Value& answer) = 0;

  WindowStatus getTimeStatus() const;
  // From the second after `aEnd`: play no longer opens.
  bool isPlayOver() const;
  bool isPlayer() const;
  int getRed() const;
  std::vector<int64_t> areaList() const;

  int64_t getBuyPropNum(int buyID) const { return counts_.boughtOf(buyID); }
  int64_t getExchangeNum(int exchangeID) const { return counts_.exchangedOf(exchangeID); }

  // The rank screens. Kinds: `RankKind::server` is 1 in `rankID` and `rewardType`, 2 in the award state.
  int activeType() const override { return event_.activeType; }
  const ActivityTime& timeConfig() const override { return time; }
  bool isSpectator() const override { return !isPlayer(); }
  const AwardTiers& tiers(RankKind kind) const override;
  void reqClaim(RankKind kind, Fn<void(const Awards&)> done) override;
  int rankState(int activeType, int awardType, const Rank& rank) const override;
  int checkInRankByRankType(int activeType, int awardType, const Rank& rank) const override;

  // The fight panel.
  const Fight& fight() const override { return fight_; }
  std::vector<ServantTurn> servantOrder() const override;
  int64_t shownPower(int servantID) const override;
  double charmPercent() const override { return double(qiangHuaTimes) * charmStep(); }
  bool mayAct() const override { return getTimeStatus().status == Window::open; }

  // The shop.
  int64_t bought(int packID) const override { return getBuyPropNum(packID); }
  bool mayBuy() const override { return mayAct(); }
  int64_t charmsToday() const override { return qiangHuaTimes; }
  int64_t exchanged(int exchangeID) const override { return getExchangeNum(exchangeID); }

  int64_t areaType = 0;  // the player's own server
  int64_t areaID = 0;
  ActivityTime time;
  int64_t qiangHuaTimes = 0;  // charms bought today
  int isExistRed = 0;
  Awards tReward;  // of the last claim

 protected:
  RequestScope scope() const override;
  // A -7 answer is a refusal too: its message shows and nothing changes.
  void ask(const std::string& code, const Value& fields, Reply onReply, Callback onRefused = {},
           std::optional<RequestScope> scope = {});
  // Once the own ranks are in: the dot is read again and announced.
  void ranksTaken();

  const EventTable event_;
  int voucherID_ = 0;
  Fight fight_;
  std::vector<ServantDay> servantDays_;
  ShopCounts counts_;

 private:
  std::array<bool, 2> claimed_{};  // server, personal
  AwardTiers personalTiers_, serverTiers_;
};

}  // namespace boss
