#pragma once

#include "gamelib/dialogs/rules.hpp"

namespace contest {

struct RuleLinkOptions {
  std::string text;  // the short rules
  RuleTexts rules;   // what the link opens
  double width = 540;
  double underline = 2;
};

// The wrapped text with "详细规则" behind its last line, or under it when that line is too full. The origin
// is the top-left corner, and the link is the field "link".
Node createRulesWithLink(const RuleLinkOptions& options);

}  // namespace contest
