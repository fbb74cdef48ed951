#pragma once

#include <optional>

#include "gamelib/navigation/activityTime.hpp"
#include "scene/active/war/exchangeModel.hpp"
#include "scene/active/war/rewardRules.hpp"
#include "scene/shared/contest/contestRows.hpp"
#include "scene/shared/phaseStrip/phaseStrip.hpp"

// What the rewards screen reads and asks of the tournament model, stage by stage.
namespace war {

constexpr int activeType = 404;

// A tier of `warAllianceAward`[stage].`reward1`: its `reward2` entry of `position` 1 is section A, the other
// section B.
struct StageTier {
  int min = 0, max = 0;
  Awards sectionA, sectionB;

  static StageTier from(const Value& row);
};
std::vector<StageTier> stageTiersOf(const Value& warAllianceAward, Stage stage);

// A row of the promotion or the final rank list.
struct AllianceRankRow {
  int64_t area = 0;
  std::string name;
  int64_t popularity = 0, wins = 0;
  int64_t allianceID = 0;

  // [1] server, [2] name, [3] popularity, [4] wins, [5] alliance id.
  static AllianceRankRow from(const Value& row);
};

class RewardModel : public ExchangeModel, public multiTimeUI::AwardState {
 public:
  using Voted = Fn<void(const multiUI::VoteData&)>;

  // "010008_GC": keeps the award list for `reward()`, marks the stage claimed and pays it.
  virtual void reqOnceAward(Stage stage, Callback done) = 0;
  // "010003_GC": the stages' ranks and the MVP.
  virtual void listRanking(Callback done) = 0;
  // "010004_GC" with `warType` 2: the final rank list.
  virtual void reqFinalRankList(Callback done) = 0;
  // "010018_GC" and "010019_GC".
  virtual void reqAllianceVote(Voted done) = 0;
  virtual void reqVote(int64_t mvpUserID, Voted done) = 0;

  // `setTimeConfig`[stage].
  virtual ActivityTime stageTime(Stage stage) const = 0;
  virtual const ActivityTime& activeTimeConfig() const = 0;
  // `myAlliancsecondeRank` and `myAllianceRankThefinal`.
  virtual Rank stageRank(Stage stage) const = 0;
  virtual std::vector<StageTier> stageTiers(Stage stage) const = 0;
  // The promotion list as the store keeps it, the final list as last fetched; none when absent.
  virtual std::optional<std::vector<AllianceRankRow>> rankRows(Stage stage) const = 0;
  // `redInfo`[2][stage] is 1.
  virtual bool isAwardReady(Stage stage) const = 0;
  // The award list of the last claim, `tReward`.
  virtual const Awards& reward() const = 0;

  // Holds the voucher.
  virtual bool isPlayer() const = 0;
  // The player's alliance takes part (`playTou`), its name and wins (`isName`, `current`).
  virtual bool playTou() const = 0;
  virtual std::string isName() const = 0;
  virtual int64_t current() const = 0;
  // The MVP: decided, named (`myAllMvp`), and the claimer of the champion's section (`firstMvp`[3]).
  virtual bool isMvpGet() const = 0;
  virtual std::string myAllMvp() const = 0;
  virtual std::optional<std::string> firstMvp() const = 0;
};

}  // namespace war
