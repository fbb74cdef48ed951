#pragma once

#include <string>

// What the main store keeps for each player of an area.
namespace userModel {

// The area type, then the user id.
std::string areaPlayerKey();

// The opening fund's entry shows a red dot until the player has opened the fund in this area.
bool hasOpenedFund();
void markFundOpened();

}  // namespace userModel
