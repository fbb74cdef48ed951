#pragma once

#include "platform/display/node.hpp"
#include "scene/shared/yamen/court.hpp"
#include "scene/shared/yamen/records.hpp"

// The intro of a servant who comes to protect the visited player, and the card after the last such duel.
namespace yamen {

// `done` runs once, when the intro ends or is skipped.
void protectFight(const Court& court, const yamen::ProtectIntro& tInfo, Callback done);
Node protectEndView(const Court& court, bool isWon, Callback onClose);

}  // namespace yamen
