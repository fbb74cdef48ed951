#pragma once

#include <string>

#include "platform/display/node.hpp"

namespace country {

class OfficialPage;
struct LookedUpPlayer;

struct CardOptions {
  int mbID = 0;         // the post to appoint to; 0 offers the post choice
  bool isOK = false;    // appoints straight to `mbID`
  int sceneIndex = 0;   // the back-key index beneath
  Callback onComplete;  // after an appointment from the card has been proclaimed
};

// Finds a player for an empty seat of `post`, by server and number or among the members.
void showAppointSearch(OfficialPage& page, int post);
// The player last looked up, with the monarch's "任命".
void showCandidateCard(OfficialPage& page, const CardOptions& options);
void showPostChoice(OfficialPage& page, const LookedUpPlayer& candidate);
Node createAppointConfirmText(const std::string& verb, const std::string& userName, const std::string& post);

}  // namespace country
