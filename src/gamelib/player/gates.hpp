#pragma once

#include "gamelib/navigation/viewModel.hpp"

// What the gate of the prison asks of "map.prisonerView".
class PrisonViewModel : public ViewModel {
 public:
  // The stage whose boss is the first prisoner.
  virtual int getFirstPrisonerMap() const = 0;
};

namespace userModel {

// Whether the feature behind a mission's go-to button is open; a toast says why not.
bool isCanGoto(int missionType);

}  // namespace userModel
