#pragma once

#include "gamelib/dialogs/popup.hpp"
#include "gamelib/portraits/playerFigure.hpp"
#include "util/value.hpp"

// An alliance member's request to be coached in the library pavilion.
struct CoachInvitation {
  int64_t userID = 0;
  std::string nickName;
  PlayerLook look;
  int position = 0;
  int64_t time = 0;

  // From the member's row.
  static CoachInvitation from(const Value& row);
  // The player's own first, then the latest.
  static std::vector<CoachInvitation> ofToday();
};

// Today's coachings left: the limit less those done, in int64_t, where no damaged count overflows.
int64_t coachingsLeft();

namespace gUI {

// Today's invitations, from the members as last fetched. `onComplete` runs when the list closes.
Popup getSutraMsg(Node g, Callback onComplete = {});

}  // namespace gUI
