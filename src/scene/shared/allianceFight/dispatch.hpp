#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/display/node.hpp"
#include "util/fn.hpp"

// Sending a servant to an alliance battle and playing a strategy card for it: the line-up of one battle,
// the servant picker and the card panel. Each servant fights once in the whole event.
namespace allianceFight {

// The servant as the requests describe him.
struct ServantChoice {
  int servantID = 0;  // 0 withdraws
  int servantSkinID = 0;
  int servantLV = 0;
  double forceAptitude = 0;
  int64_t force = 0;

  // From the player's own servant of that id.
  static ServantChoice of(int servantID);
};

// The servant's state in the battle in view.
enum class CheckType : int {
  noRow = 0,      // the player sent nobody
  ambush = 1,     // the player's ambush servant
  sent = 2,       // the player's, no card played: may be withdrawn
  other = 3,      // the player sent another
  sentFixed = 4,  // the player's, with a card played
};

struct LineUpRow {
  std::string nickName;
  bool isOwn = false;
  int servantID = 0;
  int64_t power = 0;
  int planID = 0;
  int ambushServantID = 0;
  int64_t ambushPower = 0;
};

struct LineUpGroup {
  int positionID = 4;  // 1 leader, 2 deputy, 3 elite, 4 member
  double bonus = 0;    // percent
  std::vector<LineUpRow> rows;
};

struct DispatchView {
  int memberCount = 0;
  int64_t totalPower = 0;
  int allianceLV = 0;
  std::vector<LineUpGroup> groups;  // the non-empty ones, in position order
  int myJoinServantID = 0;
  bool hasOwnRow = false;
  int ownPlanID = 0;
};

// A card on offer, with its prop.
struct PlanOffer {
  int planID = 0;
  std::string name;
  int propID = 0;
  std::string effect;
};

class DispatchModel {
 public:
  virtual ~DispatchModel() = default;

  virtual int getCheckType(int servantID) const = 0;
  // The servants spent in other battles.
  virtual std::set<int> getHadFightServantDic() const = 0;
  // Fresh servants, then spent ones, each by power; `upDown` 1 ascending.
  virtual std::vector<int> getServantOrder(int upDown) const = 0;
  virtual DispatchView dispatchView() const = 0;
  virtual std::vector<PlanOffer> planOffers() const = 0;
  // 0 descending, 1 ascending; kept for the event.
  virtual int& pickerOrder() = 0;
  // `done` only from the acknowledgement.
  virtual void reqCheckServant(const ServantChoice& choice, int round, Callback done) = 0;
  virtual void reqUsePlan(int round, int planID, const ServantChoice& ambush, Callback done) = 0;
};

struct LineUpArgs {
  Node gParent;  // the panel goes over it
  int index = 0;
  int warID = 0;         // sent as `round`
  int64_t lockTime = 0;  // no action from this second on
  Fn<void(int index)> onComplete;
};

// The battle's line-up with its dispatch and card buttons. The caller has loaded the line-up.
void openLineUp(DispatchModel& model, const LineUpArgs& args);

}  // namespace allianceFight
