#pragma once

#include <map>

#include "scene/shared/contest/contestConfig.hpp"
#include "scene/shared/contest/contestRows.hpp"
#include "scene/shared/phaseStrip/phaseStrip.hpp"

// The screens of the cross-server contests hold no data and send no request: they drive the model they are
// given.
namespace contest {

constexpr int64_t noOutNumber = -999999;

// The player's `isPlayer`.
constexpr int participant = 1, spectator = 2;

// What `rankState` answers.
namespace claimState {
constexpr int claimed = 0, claimable = 1, notEligible = 2;
}

enum class HintKind { claiming = 1, running = 2, settling = 3 };

// The pieces of one row; the second stands out.
using HintLine = std::vector<std::string>;

struct ContestData {
  struct AwardState {
    std::map<int, int> states;  // by award kind; 0 is unclaimed
    int voucherID = 0;

    bool isUnclaimed(int kind) const { return states.contains(kind) && states.at(kind) == 0; }
  };
  struct OwnAlliance {
    int64_t id = 0;  // 0: none
    std::string name;
  };

  // Every list is in rank order.
  std::vector<RankRow> rankList;
  std::vector<AreaScore> score;
  OwnScore myScore;
  int showRankMax = 6;
  std::map<int, AwardState> awardState;  // by small type
  Mvp mvp;                               // the first player of the winning server

  OwnAlliance myAllianceInfo;
  AllianceGroup myAlliRank;  // the MVP comes first once there is one
  bool isMvpGet = false;
  std::map<int64_t, Vote> mvpVoteData;  // by candidate
  std::optional<std::string> firstMvp;  // who has claimed the top tier's MVP award

  // The list last asked for.
  std::vector<AreaPlayer> detailScore;
  AllianceGroup alliDatail;
  OwnScore tMyData;
  std::vector<RankRow> tPlayerData;

  // The screens' own, kept from one to the next.
  int64_t outNumber = 0;  // a score at or below it is out of the contest
  bool isFirstEnterKuaFu = true, isShowDetails = true;
  bool isRefresh = false;  // the award tabs have reloaded once since the settlement
};

// A request finds its contest's `areaID` itself. `done` runs once `data` is up to date, and never after a
// failure; wrap it in `whileAlive`.
class ContestModel : public phaseStrip::AwardState {
 public:
  using Claimed = Fn<void(const Awards& reward)>;

  ContestData data;
  // The server that the contest treats as the player's own.
  int64_t areaType = 0;

  // All zeros for a contest that is not scheduled.
  virtual ActivityTime getRankActiveConfig(int activeType) const = 0;
  virtual bool isAlliActive(int activeType) const = 0;
  virtual bool isNewSummit(int activeType) const = 0;
  // The own server's place in `data.score`; 0 when it is not there.
  virtual int getAreaRank() const = 0;
  virtual AwardTiers getAwardTiers(int activeType, int awardType) const = 0;
  virtual std::vector<HintLine> getTextHint(int activeType, HintKind kind) const = 0;
  // The short rules come first. Also puts the voucher's name into the player's `areaPropName`.
  virtual std::vector<std::string> getActiveDetailsText(int activeType) const = 0;
  // Sets the player's `isPlayer`: 1 for one who holds the voucher, else 2.
  virtual void getIsCanJoin(int activeType) const = 0;

  // Takes the answer that lists every cross-server event with its award states and voucher.
  virtual void mapEntered(const Value& reply) = 0;
  // `onFailed` runs once the error of a failed request has been shown.
  virtual void reqEnterMultiRank(int activeType, Callback done, Callback onFailed = {}) = 0;
  // Fills `tMyData` and `tPlayerData`.
  virtual void reqRankList(int activeType, Callback done) = 0;
  // Fills `detailScore` with the players of that server.
  virtual void reqMultiDetailRank(int activeType, int64_t area, Callback done) = 0;
  // Fills `alliDatail`.
  virtual void reqGatAlliDetail(int activeType, const RankRow& alliance, Callback done) = 0;
  // Fills `rankList` with alliances, `myAlliRank` and the votes.
  virtual void reqGetAlliRankList(int activeType, int64_t allianceID, Callback done) = 0;
  // Refreshes `myScore`, `isMvpGet`, `firstMvp` and the state of the alliance award.
  virtual void reqAwardList(int activeType, int64_t allianceID,
                            Fn<void(const std::optional<std::string>& myMvpName)> done) = 0;

  // The player has been credited by the time `done` runs.
  virtual void reqGetAtListAward(int activeType, int awardType, Claimed done) = 0;
  virtual void reqGetAlliAward(int activeType, Claimed done) = 0;

  virtual void reqAllianceVote(int activeType, int64_t allianceID, Voted done) = 0;
  virtual void reqVote(int activeType, int64_t allianceID, int64_t mvpUserID, Voted done) = 0;
};

// A fresh model of the contests, as the list's scene registers it; null where none is registered.
std::shared_ptr<ContestModel> newModel();
// For a contest's screen opened without a model handed over: a fresh one, with the list's entry and the
// contest's own in, as the list would have left it; `entered` hears null where there is no model.
void enterAlone(int activeType, Fn<void(std::shared_ptr<ContestModel>)> entered);
// The leader of the model's rank list; empty when there is none.
std::string getWinName(const ContestModel& model);

}  // namespace contest
