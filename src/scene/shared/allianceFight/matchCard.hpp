#pragma once

#include <map>

#include "scene/shared/allianceFight/model.hpp"
#include "scene/shared/allianceFight/roundClock.hpp"

// The tournament's round result and match card: one alliance's schedule with its opponent and result in each
// round, ticking down to each lock, start and result, and asking again when a result falls due.
namespace allianceFight {

// One of the alliance's match records, keyed by warID.
struct MatchRecord {
  int warID = 0;
  std::string opponentName;
  int64_t opponentArea = 0;
  int result = 0;  // 1 won, 0 pending, -1 lost
  bool isBye = false;

  // [1] warID, [3] opponent's name, [4] its server, [5] result, [6] -999 for a bye.
  static MatchRecord from(const Value& row);
};

struct BattleInfoArgs {
  int64_t allianceAreaType = 0;
  WarStage warType = WarStage::promotion;
  int64_t allianceID = 0;
};

// What the card asks of the tournament model.
class MatchCardModel {
 public:
  virtual ~MatchCardModel() = default;

  // `timeTip`: the rounds in time order, with the rest row after the last promotion round.
  virtual const std::vector<RoundRow>& roundSchedule() const = 0;
  // Of the round at that position of the round list.
  virtual RoundTimes roundTimes(int position) const = 0;
  // The rounds whose result time has come.
  virtual int settledCount() const = 0;
  // The promotion until the last promotion round's result, then the knockout.
  virtual WarStage getWarType() const = 0;
  // `leftAllianceInfo`: [1] total power, [2] activity rank.
  virtual int64_t cardTotalPower() const = 0;
  virtual std::string cardRank() const = 0;
  // `rightAllianceInfo`.
  virtual const std::map<int, MatchRecord>& cardRecords() const = 0;
  // Calls `done` only from the acknowledgement.
  virtual void reqBattleInfo(const BattleInfoArgs& args, Callback done) = 0;
};

struct CardArgs {
  int64_t allianceID = 0;
  std::string allianceName;
  int64_t areaID = 0;
  int lastSceneIndex = 4;  // of the view that opens the card
  Callback refreshEnter;   // the main view's refresh, which the back key runs
};

// The records under consecutive warIDs from 1.
int recordCount(const std::map<int, MatchRecord>& records);
int winCount(const std::map<int, MatchRecord>& records);

// Opens the card over `parent`, once `reqBattleInfo` has answered for the same alliance.
Node createAllianceCard(Node parent, MatchCardModel& model, const CardArgs& args);

// A round without a battle to replay: a bye, or a side that fielded nobody.
void createRoundResult(Node parent, const Battle& battle, bool isWon = false, bool iByeDispatch = false);

}  // namespace allianceFight
