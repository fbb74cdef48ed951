#pragma once

#include "gamelib/dialogs/rules.hpp"

namespace contest {

// Empty for a type that is no contest.
std::string contestTheme(int smallType);

// The numbered rows behind "详细规则". They name the voucher that is in the player's `areaPropName`.
RuleTexts contestRules(int smallType, bool hasServerAwards, int64_t outNumber);

// What counts as a growth of aptitude, unnumbered.
std::vector<std::string> aptitudeRules();
RuleTexts numberedRules(const std::vector<std::string>& rows);

// The two rules of the MVP vote, unnumbered; none while voting is off.
std::vector<std::string> mvpRules();

}  // namespace contest
