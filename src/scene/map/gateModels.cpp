// The places on the map that other screens only ask whether they are open.
#include "data/serverData.hpp"
#include "gamelib/player/gates.hpp"
#include "model/queries.hpp"

namespace {

class PrisonModel : public PrisonViewModel {
 public:
  // The prisoner's own map is not enough: if it is map 3, the prison opens at stage 4.
  bool getIsOpen(int) const override { return userModel::data().stage() > getFirstPrisonerMap(); }

  int getFirstPrisonerMap() const override {
    // The first match in table order wins, not the lowest mapID. Without any match the 0 below
    // opens the prison from stage 1.
    for (const Value& row : serverData::table("map")) {
      if (row["prisonerID"].asInt() > 0) return row["mapID"].asInt();
    }
    return 0;
  }
};

class YamenModel : public ViewModel {
 public:
  bool getIsOpen(int) const override { return userModel::getUnLockServant().size() >= servantsNeeded; }

 private:
  static constexpr size_t servantsNeeded = 15;
};

class TavernModel : public ViewModel {
 public:
  bool getIsOpen(int) const override { return userModel::data().officeLV >= userModel::data().feastOfficeLv; }
};

const RegisteredModel<PrisonModel> prison{"map.prisonerView"};
const RegisteredModel<YamenModel> yamen{"map.yamenView"};
// Both tavern views share one rule, so a change to TavernModel moves both.
const RegisteredModel<TavernModel> tavern{"map.feastView"};
const RegisteredModel<TavernModel> newTavern{"map.newFeastView"};

}  // namespace
