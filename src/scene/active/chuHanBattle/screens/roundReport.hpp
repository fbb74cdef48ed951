#pragma once

#include <optional>

#include "gamelib/dialogs/popup.hpp"
#include "scene/active/chuHanBattle/model/chuHanBattleViewModel.hpp"

namespace chuHanBattle {

enum class ReportReason { entry = 1, roundEnd = 2 };
enum class Contest { undecided = 0, won = 1, lost = 2 };

Contest contestOf(const ChuHanBattleViewModel& model);

// Each elimination and the result are reported once; a round's end is reported even with nobody out.
bool isReportDue(ReportReason reason, Contest contest, bool hasSeenResult, size_t newlyOut);

// "10000+" is nobody's rank.
std::string shownRank(const Rank& rank);

// Records what it reports, shown or not.
std::optional<Popup> showRoundReport(Node area, ChuHanBattleViewModel& model, ReportReason reason);

}  // namespace chuHanBattle
