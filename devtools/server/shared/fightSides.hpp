#pragma once

#include "model/allianceFight/records.hpp"
#include "util/value.hpp"

// The sides that the stand-in sends for an alliance battle, read back by position to resolve it: {area,
// alliance id, name, level, members}. The leader's look is for the playback only.
namespace server {

// A member row: {user id, position, nickname, servant, power, card list, skin}.
allianceFight::Side tournamentSide(const Value& side);
// A member row: {user id, position, nickname, servants {servant, power, skin, card list}}.
allianceFight::Side territorySide(const Value& side, double moraleAdd);

}  // namespace server
