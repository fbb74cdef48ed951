#pragma once

#include "gamelib/navigation/entryQueries.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "scene/shared/contest/contestModel.hpp"

// The list of cross-server contests, and the model behind the screens of each.
class MultiNewListRankViewModel : public ViewModel, public contest::ContestModel, public entryBar::OpenRuns {
 public:
  struct Tier {
    int index = 0;  // from 1; 0 outside every tier
    Awards reward;
  };

  MultiNewListRankViewModel();

  bool getIsOpen(int = 0) const override { return !getOpenActive().empty(); }
  std::vector<ActivityTime> getOpenActive() const override;
  ActivityTime getRankActiveConfig(int activeType) const override;
  bool isAlliActive(int activeType) const override;
  bool isNewSummit(int activeType) const override;
  int getAreaRank() const override;
  void getIsCanJoin(int activeType) const override;

  AwardTiers getAwardTiers(int activeType, int awardType) const override;
  // Personal and alliance awards go by the own rank, whatever `rank` says.
  Tier getMyRankTypeAndAward(int activeType, int awardType, const Rank& rank) const;
  int rankState(int activeType, int awardType, const Rank& rank) const override;
  int checkInRankByRankType(int activeType, int awardType, const Rank& rank) const override;
  // The kind of the first award that is unclaimed since the contest ended, server or personal; else 0.
  int getIsShowRed(const ActivityTime& time) const;

  // A row's status: play, the settlement and claiming each keep their last second.
  static std::string statusLine(const ActivityTime& time, int64_t now);
  std::vector<contest::HintLine> getTextHint(int activeType, contest::HintKind kind) const override;
  std::vector<std::string> getActiveDetailsText(int activeType) const override;

  void reqEnter(const SceneParams&, Reply enter) override;
  // Takes the answer that lists every cross-server event with its award states and voucher; the summit hands
  // its own over through the contest kit.
  void mapEntered(const Value& reply) override;
  // The request that comes before a contest's screen: the first two-server races have their own.
  void reqEnterContest(int activeType, Callback done);
  void reqEnterMultiRank(int activeType, Callback done, Callback onFailed = {}) override;
  void reqAreaRank(int activeType, Callback done);
  void reqRankList(int activeType, Callback done) override;
  void reqMultiDetailRank(int activeType, int64_t area, Callback done) override;
  void reqAwardList(int activeType, int64_t allianceID,
                    Fn<void(const std::optional<std::string>&)> done) override;
  void reqGetAtListAward(int activeType, int awardType, Claimed done) override;

  void reqGatAlliDetail(int activeType, const contest::RankRow& alliance, Callback done) override;
  void reqGetAlliRankList(int activeType, int64_t allianceID, Callback done) override;
  void reqGetAlliAward(int activeType, Claimed done) override;
  void reqAllianceVote(int activeType, int64_t allianceID, contest::Voted done) override;
  void reqVote(int activeType, int64_t allianceID, int64_t mvpUserID, contest::Voted done) override;

 private:
  int voucherID(int activeType) const;
  bool isUnclaimed(int activeType, int awardType) const;
  void markClaimed(int activeType, int awardType);

  // What a request for one of the contests carries.
  RequestScope scopeOf(int activeType) const;
  RequestScope contestScope(int activeType) const;
  Value groupField(int activeType) const;
  void takeScores(const Value& rows);
  void takeStandings(const Value& reply);
  void takeMvpState(const Value& reply);

  // `favourite` heads the members while nobody has a vote.
  void requestVotes(const std::string& code, int activeType, const Value& fields, contest::Voted done,
                    std::optional<int64_t> favourite = {});
  void checkVoteData(int activeType, std::vector<contest::Vote> votes);
  void setMvpInfo(int64_t userID);

  bool isAlliAwardUnclaimed_ = true;
};
