#pragma once

#include "gamelib/dialogs/popup.hpp"
#include "scene/active/navigateTrade/model/navigateTradeViewModel.hpp"

namespace navigateTrade {

enum class RankKind { alliance = 1, personal = 2 };

// The page of a rank list, over all that the scene's view holds; a snapshot of the model and the answer.
Popup openRankList(Node view, const NavigateTradeViewModel& model, RankKind kind, const Value& reply);

}  // namespace navigateTrade
