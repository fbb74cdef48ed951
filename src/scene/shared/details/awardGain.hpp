#pragma once

#include "gamelib/dialogs/popup.hpp"
#include "model/award.hpp"

namespace details {

// What the celebration of a claimed award says the player won.
enum class GainKind {
  areaSide = 1,       // value 1 the winning server, 2 the losing one
  place = 2,          // the player's place
  areaPlace = 3,      // the server's place
  alliancePlace = 4,  // the alliance's place
  allianceNamed = 5,  // the alliance's place by the activity's own name for it
  tier = 6,           // the tier reached
};

std::string gainCaption(GainKind kind, int value, std::string_view placeName = {});

// The award celebration over the details dialog. Without awards nothing opens.
Popup showAwardGain(Node over, const Awards& awards, GainKind kind, int value,
                    std::string_view placeName = {});

}  // namespace details
