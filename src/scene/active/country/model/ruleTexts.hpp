/*
 * Declares the function that turns a configuration into displayable fief rules.
 */
#pragma once

#include "gamelib/dialogs/rules.hpp"
#include "scene/active/country/rules/config.hpp"

namespace country {

RuleTexts ruleExtract(const Config& config);

}  // namespace country
