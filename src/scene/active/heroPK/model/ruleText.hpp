#pragma once

#include <string>

#include "gamelib/dialogs/rules.hpp"
#include "scene/active/heroPK/rules/config.hpp"

namespace heroPK {

// The headings and rules of the rule panel.
RuleTexts ruleRows(const Config& config);

// The description under "活动规则：".
std::string description(const Config& config);

}  // namespace heroPK
