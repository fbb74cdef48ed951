#pragma once

#include "scene/shared/chat/session.hpp"

// What the player has chosen not to see: coaching invitations and applications for a banquet seat.
namespace chat {

bool isCoachingOpen();
bool isCoachFilterOffered(const Transport& transport);
bool isCoachFilterOn();
void setCoachFilter(bool isOn);
bool isApplyFilterOn();
void setApplyFilter(bool isOn);

bool isHiddenInvitation(const Transport& transport, const chat::Message& message);
bool isHiddenApplication(const chat::Message& message);

}  // namespace chat
