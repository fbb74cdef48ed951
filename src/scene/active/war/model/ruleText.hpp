#pragma once

#include <string>

#include "gamelib/dialogs/rules.hpp"

namespace war {

// `getTxtRule`: the voucher's name and whether the MVP rows show.
RuleTexts txtRule(const std::string& voucher, int finalists, bool isOpenMvpVote, bool isTuned);

}  // namespace war
