/*
 * Makes contest models from the registered list model and prepares one for a screen opened on its
 * own.
 */
#include "scene/shared/contest/contestModel.hpp"

#include "gamelib/navigation/viewModel.hpp"

namespace contest {
namespace {

std::shared_ptr<ViewModel> newListModel() { return gFunc::getModel("active.multiNewListRankView"); }

}  // namespace

std::shared_ptr<ContestModel> newModel() { return std::dynamic_pointer_cast<ContestModel>(newListModel()); }

// The contest's entry is requested only after the list's has been answered. `entered` runs at once
// with null if there is no model, but not at all if the contest's entry fails.
void enterAlone(int activeType, Fn<void(std::shared_ptr<ContestModel>)> entered) {
  const std::shared_ptr<ViewModel> list = newListModel();
  const std::shared_ptr<ContestModel> contest = std::dynamic_pointer_cast<ContestModel>(list);
  if (!contest) return entered(nullptr);
  list->reqEnter({}, [contest, activeType, entered](const Value&) {
    contest->reqEnterMultiRank(activeType, [contest, entered] { entered(contest); });
  });
}

std::string getWinName(const ContestModel& model) {
  return model.data.rankList.empty() ? "" : model.data.rankList.front().name;
}

}  // namespace contest
