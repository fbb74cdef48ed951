// The events on the map, and the alliance mass: the entry bar only asks whether they are open.
#include "gamelib/navigation/activityTime.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "model/userModel.hpp"
#include "tools/timelib.hpp"

namespace {

// Asked with a small type, where the big type has several.
template <int bigType>
class EventModel : public ViewModel {
 public:
  bool getIsOpen(int which) const override {
    const auto run = ActivityTime::last(bigType, which == 0 ? 1 : which);
    return run && run->iStart <= timelib::getCurTime() && timelib::getCurTime() <= run->iEnd;
  }
};

class AllianceMassModel : public ViewModel {
 public:
  bool getIsOpen(int) const override { return userModel::data().alliance.allianceID > 0; }
};

const RegisteredModel<EventModel<12>> demonEmpress{"map.rootDemonView"};
const RegisteredModel<EventModel<15>> mausoleum{"map.imperialView"};
const RegisteredModel<EventModel<16>> horseRace{"map.horseRaceView"};
const RegisteredModel<EventModel<17>> ring{"map.ringView"};
const RegisteredModel<EventModel<9>> crossServerRing{"map.newRingView"};
const RegisteredModel<AllianceMassModel> allianceMass{"home.allianceMassView"};

}  // namespace
