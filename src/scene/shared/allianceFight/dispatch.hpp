#pragma once

#include <array>
#include <set>

#include "model/allianceFight/records.hpp"
#include "platform/display/node.hpp"

// Sending servants to a round of an alliance war and using a plan on it: the line-up of the player's
// alliance, the servant picker and the plan list. Both wars share the picker and the plan rows.
namespace allianceFight {

// One row of the round's line-up (`joinList`).
struct JoinRow {
  int64_t userID = 0;
  int positionID = 4;
  std::string nickName;
  int servantID = 0;
  int64_t power = 0;
  int planID = 0;  // 0 none
  int64_t planTime = 0;
  int ambushServantID = 0;  // 0 none
  int64_t ambushPower = 0;
  int64_t orderKey = 0;

  // [1] user, [2] position, [3] nickname, [4] servant, [5] power, [6] plan {id, time, ambush servant, its
  // power}, [7] order key.
  static JoinRow from(const Value& row);
};

// How a servant stands to the player's row of the round.
enum class CheckType : int { noRow = 0, ambush = 1, sentWithoutPlan = 2, other = 3, sentWithPlan = 4 };

// What the servant's stats send with a dispatch.
struct ServantStats {
  int servantID = 0;
  int servantSkinID = 0;
  int servantLV = 0;
  double forceAptitude = 0;
  int64_t force = 0;

  // Of the player's servant; all 0 for none.
  static ServantStats of(int servantID);
};

// A plan that the plan list offers: a row of the card table whose `isShow` is 1.
struct PlanOffer {
  int planID = 0;
  int propID = 0;
};

// What the tournament's line-up panel asks of its model. Requests call `done` only from their answer.
class DispatchModel {
 public:
  virtual ~DispatchModel() = default;

  virtual const std::vector<JoinRow>& joinRows() const = 0;
  // The rows in four lists by position, the player's own first in its list.
  virtual std::array<std::vector<JoinRow>, 4> joinList() const = 0;
  // 0 without a row of the player's.
  virtual int myJoinIndex() const = 0;
  virtual void clearMyJoinIndex() = 0;
  virtual int myJoinServantID() const = 0;
  virtual int64_t totalFightValue() const = 0;
  virtual int myAllianceLV() const = 0;
  virtual double getAllianceAdd(int allianceLV, int positionID) const = 0;
  // The start of the round at that position less the dispatch lead.
  virtual int64_t lockTime(int keyWarId) const = 0;
  virtual CheckType getCheckType(int servantID) const = 0;
  // 0 power descending, 1 ascending; free servants first.
  virtual int upDown() const = 0;
  virtual void setUpDown(int upDown) = 0;
  virtual std::vector<int> getServantOrder(int upDown) const = 0;
  // Servants sent in other rounds.
  virtual std::set<int> getHadFightServantDic() const = 0;
  virtual std::vector<PlanOffer> planOffers() const = 0;

  // `servant.servantID` 0 withdraws.
  virtual void reqCheckServant(const ServantStats& servant, int round, Callback done) = 0;
  // `ambush` is the servant behind plan 1, else all 0.
  virtual void reqUsePlan(int round, int planID, const ServantStats& ambush, int propID, Callback done) = 0;
};

struct LineUpArgs {
  Node parent;  // the match panel
  int index = 0;
  int warID = 0;
  int keyWarId = 0;
  Fn<void(int index)> onComplete;
};

// The round's line-up of the player's alliance, after `reqCheckJoin` has loaded it.
void openLineUp(DispatchModel& model, const LineUpArgs& args);

// --- Shared with the territory war.

// The right side of a picker row: a state in red, or a button.
struct PickerCell {
  std::string text;
  std::string button;  // a caption; empty for a state
  Callback onTap;
  int style = 2;  // of the common button: 2 to act, 3 to take back
};

struct PickerOptions {
  Node parent;
  int backIndex = 7;
  std::vector<int> servants;  // in order
  Fn<PickerCell(int servantID, Callback close)> cell;
  Fn<int()> upDown;
  Fn<void(int upDown)> onSort;  // the picker is rebuilt after it
  std::vector<std::string> notes;
  Fn<std::string(int servantID)> extraLine;  // rich text under the stats; empty for none
};

// Lives until it is closed; `onSort` rebuilds it with the servants that `reorder` gives.
Node openServantPicker(PickerOptions options, Fn<std::vector<int>()> reorder);

struct PlanListOptions {
  Node parent;
  int backIndex = 7;
  std::string title = "assets/image/scene/war/title/title18.png";
  std::string layout = "createPlanList";  // its header and notes
  std::vector<PlanOffer> plans;
  // Gets the plan and the panel's close.
  Fn<void(const PlanOffer& plan, Callback close)> onUse;
};

Node openPlanList(const PlanListOptions& options);

}  // namespace allianceFight
